# Builds the Debian package from the build tree BUILD into WORK, checks it as
# Debian does (lintian: no error and no warning), unpacks it with dpkg-deb,
# checks its files as Debian asks (man pages gzip -9n, a valid desktop entry
# and AppStream file, no made-up Homepage) and runs what it holds:
# velmora-script on the golden script SCRIPT (its output must be SCRIPT's
# .expected) and velmora --version.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND cpack -G DEB -B ${WORK} --config ${BUILD}/CPackConfig.cmake
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${out}")
endif()
file(GLOB packages ${WORK}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${packages}")
endif()

# Debian's own checks of a package. Its notes (I:) are shown with a fault but
# are no fault themselves. Lintian warns on stderr when run as root, as a
# container's build often is: only its status counts.
find_program(LINTIAN lintian REQUIRED)
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-info ${packages}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lintian finds faults in the package (status ${status}):\n${out}${err}")
endif()

execute_process(COMMAND dpkg-deb -f ${packages} Depends OUTPUT_VARIABLE depends)
foreach(needed libqt6widgets6 libqt6svg6 libc6 libstdc\\+\\+6)
  if(NOT depends MATCHES "${needed}")
    message(FATAL_ERROR "Depends lacks ${needed}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -f ${packages} OUTPUT_VARIABLE control)
if(control MATCHES "Homepage|\\.invalid")
  message(FATAL_ERROR "the package names a home page that does not exist:\n${control}")
endif()

execute_process(COMMAND dpkg-deb -x ${packages} ${WORK}/root RESULT_VARIABLE status)
foreach(path bin/velmora bin/velmora-script share/applications/velmora.desktop
             share/icons/hicolor/scalable/apps/velmora.svg share/metainfo/io.github.velmora.simulator.metainfo.xml
             share/mime/packages/velmora.xml share/doc/velmora/copyright)
  if(NOT EXISTS ${WORK}/root/usr/${path})
    message(FATAL_ERROR "the package lacks /usr/${path}")
  endif()
endforeach()
# Man pages compressed with gzip -9n: no file name (flags 0), no time (0) and
# the best compression (extra flags 2) in the header.
foreach(page velmora.1 velmora-script.1)
  set(path ${WORK}/root/usr/share/man/man1/${page})
  if(EXISTS ${path} OR NOT EXISTS ${path}.gz)
    message(FATAL_ERROR "the package lacks /usr/share/man/man1/${page}.gz or holds it uncompressed")
  endif()
  file(READ ${path}.gz header LIMIT 10 HEX)
  if(NOT header MATCHES "^1f8b08000000000002")
    message(FATAL_ERROR "${page}.gz is not packed with gzip -9n: header ${header}")
  endif()
endforeach()

# The desktop entry and the AppStream file as the desktop's tools read them.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
foreach(check "${DESKTOP_FILE_VALIDATE}|share/applications/velmora.desktop"
              "${APPSTREAMCLI}|validate|--no-net|share/metainfo/io.github.velmora.simulator.metainfo.xml")
  string(REPLACE "|" ";" command "${check}")
  list(POP_BACK command file)
  execute_process(COMMAND ${command} ${WORK}/root/usr/${file} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0 OR out MATCHES "(^|\n)[EW]: |error|warning")
    message(FATAL_ERROR "${command} finds faults in /usr/${file}:\n${out}")
  endif()
endforeach()

file(READ ${WORK}/root/usr/share/applications/velmora.desktop entry)
if(NOT entry MATCHES "MimeType=application/x-velmora-scenario;")
  message(FATAL_ERROR "the desktop entry does not open scenarios")
endif()

get_filename_component(name ${SCRIPT} NAME_WE)
get_filename_component(dir ${SCRIPT} DIRECTORY)
execute_process(COMMAND ${WORK}/root/usr/bin/velmora-script ${SCRIPT}
                RESULT_VARIABLE status OUTPUT_VARIABLE out)
file(READ ${dir}/${name}.expected expected)
if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "the packaged velmora-script ran ${name} with status ${status}:\n${out}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                        ${WORK}/root/usr/bin/velmora --version
                RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "^velmora [0-9.]+\n$")
  message(FATAL_ERROR "the packaged velmora --version gave ${status}: ${out}")
endif()
