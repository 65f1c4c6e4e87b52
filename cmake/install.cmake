# What `cmake --install build [--prefix P]` puts in place (DESTDIR honoured):
# the two programs and, on Linux, what makes the editor a desktop application
# there: its desktop entry, the track file type, the icons, the AppStream
# metadata, the manual pages and the bash completion of quill. The files come
# from packaging/linux; those that carry the version or are drawn are made in
# <build>/packaging by the target `desktop_files` (part of the full build).
# Nothing is installed by a build without the editor (one without Qt).
if(NOT TARGET quillandrix OR NOT TARGET quill)
  return()
endif()
include(GNUInstallDirs)

# Installing (and so cpack) never builds: it takes what the build made, and
# fails on a file that was not built. scripts/package.sh builds the targets a
# package needs, not the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS quillandrix quill RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(NOT UNIX OR APPLE)
  return()
endif()

set(QUILL_APP_ID org.zentrovale.Quillandrix)
set(QUILL_PACKAGING_SOURCE ${PROJECT_SOURCE_DIR}/packaging/linux)
set(QUILL_PACKAGING_BINARY ${PROJECT_BINARY_DIR}/packaging)
# The window shows this icon too (the editor's resources), so the menu and
# the window agree.
set(QUILL_APP_SVG ${PROJECT_SOURCE_DIR}/src/ui/resources/icons/app.svg)
set(QUILL_ICON_SIZES 16 32 48 64 128 256)

configure_file(${QUILL_PACKAGING_SOURCE}/${QUILL_APP_ID}.metainfo.xml.in
               ${QUILL_PACKAGING_BINARY}/${QUILL_APP_ID}.metainfo.xml @ONLY)

# Manual pages, compressed as Debian keeps them (gzip -n: no time stamp).
find_program(QUILL_GZIP gzip)
set(QUILL_MAN_PAGES)
foreach(page quill quillandrix)
  configure_file(${QUILL_PACKAGING_SOURCE}/${page}.1.in ${QUILL_PACKAGING_BINARY}/${page}.1 @ONLY)
  if(QUILL_GZIP)
    add_custom_command(OUTPUT ${QUILL_PACKAGING_BINARY}/${page}.1.gz
                       COMMAND ${QUILL_GZIP} -9 -n -k -f ${QUILL_PACKAGING_BINARY}/${page}.1
                       DEPENDS ${QUILL_PACKAGING_BINARY}/${page}.1 VERBATIM)
    list(APPEND QUILL_MAN_PAGES ${QUILL_PACKAGING_BINARY}/${page}.1.gz)
  else()
    list(APPEND QUILL_MAN_PAGES ${QUILL_PACKAGING_BINARY}/${page}.1)
  endif()
endforeach()

# The icon at the theme's fixed sizes, drawn from the SVG by render_icon.
set(QUILL_ICON_PNGS)
if(TARGET Qt6::Svg)
  add_executable(render_icon EXCLUDE_FROM_ALL ${QUILL_PACKAGING_SOURCE}/render_icon.cpp)
  target_link_libraries(render_icon PRIVATE Qt6::Gui Qt6::Svg quill_warnings)
  foreach(size ${QUILL_ICON_SIZES})
    set(png ${QUILL_PACKAGING_BINARY}/icons/${size}x${size}/${QUILL_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILL_PACKAGING_BINARY}/icons/${size}x${size}
                       COMMAND render_icon ${QUILL_APP_SVG} ${size} ${png}
                       DEPENDS render_icon ${QUILL_APP_SVG} VERBATIM)
    list(APPEND QUILL_ICON_PNGS ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
else()
  message(STATUS "Qt SVG not found: only the scalable icon is installed")
endif()

# A build instrumented with sanitizers is for the tests and never installed:
# it leaves the files out of its full build.
if(QUILL_SANITIZE OR QUILL_BUILD_FUZZ)
  add_custom_target(desktop_files DEPENDS ${QUILL_MAN_PAGES} ${QUILL_ICON_PNGS})
else()
  add_custom_target(desktop_files ALL DEPENDS ${QUILL_MAN_PAGES} ${QUILL_ICON_PNGS})
endif()

install(FILES ${QUILL_PACKAGING_SOURCE}/${QUILL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUILL_PACKAGING_SOURCE}/${QUILL_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${QUILL_APP_ID}.xml)
install(FILES ${QUILL_APP_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QUILL_APP_ID}.svg)
install(FILES ${QUILL_PACKAGING_BINARY}/${QUILL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QUILL_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${QUILL_PACKAGING_SOURCE}/quill.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME quill)
