# Builds the Debian package from the build tree BUILD into WORK, unpacks it
# with dpkg-deb and runs what it holds: velmora-script on the golden script
# SCRIPT (its output must be SCRIPT's .expected) and velmora --version.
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

execute_process(COMMAND dpkg-deb -f ${packages} Depends OUTPUT_VARIABLE depends)
foreach(needed libqt6widgets6 libqt6svg6 libc6 libstdc\\+\\+6)
  if(NOT depends MATCHES "${needed}")
    message(FATAL_ERROR "Depends lacks ${needed}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -x ${packages} ${WORK}/root RESULT_VARIABLE status)
foreach(path bin/velmora bin/velmora-script share/applications/velmora.desktop
             share/icons/hicolor/scalable/apps/velmora.svg share/metainfo/velmora.metainfo.xml
             share/mime/packages/velmora.xml share/man/man1/velmora.1
             share/man/man1/velmora-script.1 share/doc/velmora/copyright)
  if(NOT EXISTS ${WORK}/root/usr/${path})
    message(FATAL_ERROR "the package lacks /usr/${path}")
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
