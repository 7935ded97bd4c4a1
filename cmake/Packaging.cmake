# `make package`: a Debian package of the desktop program and velmora-script,
# built by CPack from the install rules. Its dependencies come from the
# shared libraries the programs link (dpkg-shlibdeps), plus what Qt loads at
# run time: the SVG icon engine and Qt's Dutch texts.
include(GNUInstallDirs)

# The man pages go in gzip-compressed, without a name or a time stamp in the
# header (gzip -9n), so the package is the same on every build. velmora-script's
# page is written at build time (script/CMakeLists.txt).
find_program(GZIP gzip)
set(man_pages ${PROJECT_SOURCE_DIR}/docs/man/velmora.1 ${VELMORA_SCRIPT_MAN_PAGE})
foreach(page ${man_pages})
  get_filename_component(name ${page} NAME)
  if(GZIP)
    set(packed ${PROJECT_BINARY_DIR}/docs/man/${name}.gz)
    add_custom_command(OUTPUT ${packed}
      COMMAND sh -c "${GZIP} -9n -c \"$1\" > \"$2\"" gzip ${page} ${packed}
      DEPENDS ${page} VERBATIM)
    list(APPEND packed_pages ${packed})
    install(FILES ${packed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()
if(packed_pages)
  add_custom_target(velmora-man-pages ALL DEPENDS ${packed_pages})
  if(TARGET velmora-script-man)
    add_dependencies(velmora-man-pages velmora-script-man)
  endif()
endif()
# The copyright file in Debian's machine-readable form: the licence by name,
# its full text is the system's own /usr/share/common-licenses/GPL-3.
set(docs ${CMAKE_INSTALL_DATADIR}/doc/velmora)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/debian-copyright DESTINATION ${docs} RENAME copyright)

# Mail to the maintainer goes nowhere: the project has no mail host of its
# own, and a made-up address that looked real would send a user's report to a
# stranger. The host is the one of the AppStream id (io.github.velmora).
set(CPACK_PACKAGE_CONTACT "Velmora Simulator+ <noreply@velmora.github.io>")

# The changelog of a native package, written from the releases of the
# AppStream file and packed as the man pages are.
set(metainfo ${PROJECT_SOURCE_DIR}/desktop/io.github.velmora.simulator.metainfo.xml)
set(changelog ${PROJECT_BINARY_DIR}/docs/changelog)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -DMETAINFO=${metainfo} -DPACKAGE=velmora -DVERSION=${PROJECT_VERSION}
          -DMAINTAINER=${CPACK_PACKAGE_CONTACT} -DOUTPUT=${changelog}
          -P ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
  DEPENDS ${metainfo} ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
  COMMENT "Writing the package's changelog from the AppStream releases" VERBATIM)
if(GZIP)
  add_custom_command(OUTPUT ${changelog}.gz
    COMMAND sh -c "${GZIP} -9n -c \"$1\" > \"$2\"" gzip ${changelog} ${changelog}.gz
    DEPENDS ${changelog} VERBATIM)
  add_custom_target(velmora-changelog ALL DEPENDS ${changelog}.gz)
  install(FILES ${changelog}.gz DESTINATION ${docs})
else()
  add_custom_target(velmora-changelog ALL DEPENDS ${changelog})
  install(FILES ${changelog} DESTINATION ${docs})
endif()

# A stripped program keeps no compiler version strings (.comment) and no
# section .note, as Debian's own packages strip them; the build id stays. Only
# when stripping is asked for: the package (CPACK_STRIP_FILES) or
# `cmake --install --strip`.
set(packaged_programs "")
if(CMAKE_STRIP)
  list(APPEND packaged_programs velmora-script)
  if(TARGET velmora)
    list(APPEND packaged_programs velmora)
  endif()
endif()
foreach(program ${packaged_programs})
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${program}>\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora Simulator+")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Battle calculator for the browser war game Velmora")
set(CPACK_PACKAGE_DESCRIPTION
    "Type an attacking army and a defending stack, tick the rules of the game
world and see, clear by clear, how many full attacks the stack costs and
what each one kills. The window is in Dutch. velmora-script drives the
same window without a screen.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A tool for the players of a game, not a game: Debian's section "games" is
# for what one plays (from /usr/games), a calculator beside a game is a
# utility. The desktop entry still files it under Game, where players look.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
