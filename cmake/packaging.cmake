# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh)
# makes quillandrix_<version>_<arch>.deb from the install rules
# (cmake/install.cmake), under /usr. Its dependencies are read from the
# programs by dpkg-shlibdeps. The system's menu, file types and icon cache
# are brought up to date by the dpkg triggers of the packages that own them,
# so the package needs no scripts of its own.
if(NOT TARGET quillandrix OR NOT UNIX OR APPLE)
  return()
endif()

set(QUILL_PACKAGE_MAINTAINER "Zentrovale GP3 <quillandrix@zentrovale.invalid>"
    CACHE STRING "The Maintainer field of the Debian package: name <address>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillandrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zentrovale GP3")
set(CPACK_PACKAGE_CONTACT ${QUILL_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the circuit files of the racing game GP3")
# The long description, one line per line of the control file.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Quillandrix opens a GP3 track file, draws the circuit as a plan map and\n"
       "edits its sectors, pit lane, track commands, computer-car line, cameras,\n"
       "scenery, object shapes, bumps and textures, and saves a file the game loads.\n"
       "The command-line tool quill prints, builds, checks, compares and renders\n"
       "tracks for scripts and batch work.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform plugins (the X11 and Wayland connection) are a package of
# their own that the Qt libraries only recommend: without it the editor
# cannot open a window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
