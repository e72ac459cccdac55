# Korvane as an installed desktop program: the help file in share/korvane, the desktop entry, the
# icons and the rifle files' MIME type in their places, and a Debian package (cpack -G DEB). The
# program itself, korvane-cli and bullets.mdb are installed by src/app and src/bullet_data.
include(${CMAKE_CURRENT_LIST_DIR}/Help.cmake)

# An installed program looks for its data in ../share/korvane from its own folder.
install(FILES ${KORVANE_HELP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/korvane)
install(FILES ${CMAKE_SOURCE_DIR}/data/korvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/icons/korvane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Rifle files as a kind of their own (data/korvane-mime.xml), with an icon of their own named
# after the type, at the program icon's sizes.
install(FILES ${CMAKE_SOURCE_DIR}/data/korvane-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME korvane.xml)
set(KORVANE_RIFLE_ICON application-x-korvane-rifle)
install(FILES ${CMAKE_SOURCE_DIR}/data/icons/${KORVANE_RIFLE_ICON}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
foreach(size 48 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/data/icons/korvane-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME korvane.png)
  install(FILES ${CMAKE_SOURCE_DIR}/data/icons/${KORVANE_RIFLE_ICON}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes
          RENAME ${KORVANE_RIFLE_ICON}.png)
endforeach()

# What a software centre shows (AppStream), its releases made from the Debian changelog, so that a
# release is written down once, there. The address of the project's repository is where the
# screenshots are fetched from by whoever shows them.
set(KORVANE_APPSTREAM_ID io.github.korvane.korvane)
set(KORVANE_DESKTOP_ID korvane.desktop)
set(KORVANE_REPOSITORY https://github.com/korvane/korvane)
set(KORVANE_SCREENSHOTS https://raw.githubusercontent.com/korvane/korvane/main/docs/screenshots)
set(KORVANE_METAINFO ${CMAKE_BINARY_DIR}/data/${KORVANE_APPSTREAM_ID}.metainfo.xml)

# The <release> elements of an AppStream file, newest first, from a Debian changelog: each entry's
# version (without a Debian revision), its date and its items.
function(korvane_appstream_releases changelog out)
  file(STRINGS ${changelog} lines)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(releases "")
  set(versions "")
  set(items "")
  foreach(line IN LISTS lines)
    string(REPLACE "&" "&amp;" line "${line}")
    string(REPLACE "<" "&lt;" line "${line}")
    string(REPLACE ">" "&gt;" line "${line}")
    if(line MATCHES "^korvane \\(([^)-]+)(-[^)]*)?\\)")
      set(version ${CMAKE_MATCH_1})
      list(APPEND versions ${version})
    elseif(line MATCHES "^  \\* (.*)")
      if(items)
        string(APPEND items "</li>")
      endif()
      string(APPEND items "<li>${CMAKE_MATCH_1}")
    elseif(line MATCHES "^    +(.*)")
      string(APPEND items " ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ -- .*&gt;  [A-Za-z]+, ([0-9]+) ([A-Za-z]+) ([0-9]+) ")
      set(day ${CMAKE_MATCH_1})
      set(month_name ${CMAKE_MATCH_2})
      set(year ${CMAKE_MATCH_3})
      list(FIND months ${month_name} month)
      math(EXPR month "${month} + 1")
      foreach(part day month)
        string(LENGTH "${${part}}" digits)
        if(digits EQUAL 1)
          set(${part} 0${${part}})
        endif()
      endforeach()
      string(APPEND releases "    <release version=\"${version}\" date=\"${year}-${month}-${day}\">\n"
                             "      <description><ul>${items}</li></ul></description>\n    </release>\n")
      set(items "")
    endif()
  endforeach()
  list(GET versions 0 newest)
  if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "The Debian changelog's newest version is ${newest}, the project's ${PROJECT_VERSION}")
  endif()
  string(REGEX REPLACE "\n$" "" releases "${releases}")
  set(${out} "${releases}" PARENT_SCOPE)
endfunction()
korvane_appstream_releases(${CMAKE_CURRENT_LIST_DIR}/debian/changelog KORVANE_RELEASES)
configure_file(${CMAKE_SOURCE_DIR}/data/${KORVANE_APPSTREAM_ID}.metainfo.xml.in ${KORVANE_METAINFO} @ONLY)
install(FILES ${KORVANE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian's documentation files: the copyright and a compressed changelog.
set(KORVANE_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/debian/changelog.gz)
add_custom_command(
  OUTPUT ${KORVANE_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/debian/changelog ${CMAKE_BINARY_DIR}/debian/changelog
  COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/debian/changelog
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
  VERBATIM)
add_custom_target(korvane_changelog ALL DEPENDS ${KORVANE_CHANGELOG_GZ})

foreach(page korvane korvane-cli)
  set(gz ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(
    OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/man/${page}.1 ${CMAKE_BINARY_DIR}/man/${page}.1
    COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/man/${page}.1
    DEPENDS ${CMAKE_SOURCE_DIR}/data/man/${page}.1
    VERBATIM)
  list(APPEND KORVANE_MAN_PAGES ${gz})
endforeach()
add_custom_target(korvane_man_pages ALL DEPENDS ${KORVANE_MAN_PAGES})
install(FILES ${KORVANE_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${KORVANE_CHANGELOG_GZ}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korvane)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME korvane)

# Redraws the start-up picture and the icons (run by hand; the PNGs are committed).
find_package(Qt6 COMPONENTS Gui Svg)
if(TARGET Qt6::Gui AND TARGET Qt6::Svg)
  add_executable(korvane_draw_pictures EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/data/splash/drawpictures.cpp)
  target_link_libraries(korvane_draw_pictures PRIVATE Qt6::Gui Qt6::Svg)
endif()

set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VENDOR "Korvane developers")
set(CPACK_PACKAGE_CONTACT "Korvane developers <korvane@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian wants the long description in lines of at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Korvane computes a rifle bullet's trajectory table (time, velocity, energy,"
    "drop, distance from the line of sight, wind drift) and point-blank range,"
    "prints it, draws graphs of up to four trajectories, keeps an editable bullet"
    "database and computes a ballistic coefficient from two measured velocities."
    "Includes korvane-cli for scripts and range cards.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY korvane)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binaries link are found by dpkg-shlibdeps; what is loaded at run time (the
# SQLite driver, the X11 platform plug-in) and the metric-twin fonts the layouts are drawn with
# are declared here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6sql6 (>= 6.4), libqt6sql6-sqlite (>= 6.4), libqt6printsupport6 (>= 6.4), libqt6svg6 (>= 6.4), qt6-qpa-plugins (>= 6.4), fonts-liberation2, fontconfig")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The installed bullets.mdb is only the seed: each user's rows live in their own copy of it
# (~/.local/share/Korvane/bullets.mdb), so an upgrade may replace it freely.
include(CPack)
