# What is installed where, and the Debian package of `make package`.

include(GNUInstallDirs)
set(shared_dir ${CMAKE_INSTALL_DATADIR}/mindnook)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/mindnook)

install(TARGETS mindnook)

# The built data folder holds links, so each part is installed from where it really lies.
install(DIRECTORY data/ DESTINATION ${shared_dir} PATTERN audio EXCLUDE)
install(DIRECTORY ${DATA_DIR}/dictionaries ${DATA_DIR}/sounds DESTINATION ${shared_dir})
file(GLOB font_links ${DATA_DIR}/fonts/*)
foreach(link ${font_links})
  get_filename_component(name ${link} NAME)
  file(REAL_PATH ${link} font)
  install(FILES ${font} DESTINATION ${shared_dir}/fonts RENAME ${name})
endforeach()

install(FILES packaging/mindnook.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/mindnook.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# NOTICES.txt is the one list of the packages whose licences must come along.
install(FILES packaging/NOTICES.txt DESTINATION ${doc_dir})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/NOTICES.txt)
file(STRINGS packaging/NOTICES.txt notices REGEX "^  [a-z]")
foreach(notice ${notices})
  string(REGEX MATCH "[a-z0-9-]+" package ${notice})
  install(FILES /usr/share/doc/${package}/copyright DESTINATION ${doc_dir}/licences
          RENAME ${package}.txt)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mindnook)
set(CPACK_PACKAGE_CONTACT "The Mindnook developers")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, where that search cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libcurl4)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Word, math, memory and logic games for one player, with a scored assessment,
a number-games hub and arcade puzzles. Played by touch or with a mouse.")
include(CPack)
