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
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora Simulator+")
set(CPACK_PACKAGE_CONTACT "Velmora Simulator+ <velmora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Battle calculator for the browser war game Velmora")
set(CPACK_PACKAGE_DESCRIPTION
    "Type an attacking army and a defending stack, tick the rules of the game world and
see, clear by clear, how many full attacks the stack costs and what each one kills.
The window is in Dutch. velmora-script drives the same window without a screen.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
