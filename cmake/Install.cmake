# Installing and packaging: the program, its desktop entry, icon, AppStream metadata and manual
# page under the usual prefix layout, and a Debian package of them made by CPack. The icon is
# also built into the program, so that its windows carry it wherever it runs from.

include(GNUInstallDirs)

# The application id names the desktop entry, the icon and the metadata; the program sets it
# as its desktop file name, so that desktops match its windows to the entry.
set(TRINDEL_APP_ID se.trindeln.trindeln)
set(TRINDEL_HOMEPAGE https://trindeln.se/)
set(TRINDEL_LICENSE GPL-3.0-or-later)
set(TRINDEL_MAINTAINER "Trindeln developers <utvecklare@trindeln.se>")
# The date of the release that PROJECT_VERSION names, for the metadata's release entry.
set(TRINDEL_RELEASE_DATE 2026-12-22)
# The Debian revision of the package of that version.
set(TRINDEL_DEB_RELEASE 1)

set(data ${CMAKE_CURRENT_SOURCE_DIR}/data)

# The icon, rendered by the program itself (ui/appicon.cpp) so that it needs no image plugin.
find_package(Qt6 6.4 REQUIRED COMPONENTS Svg)
target_link_libraries(trindel_ui PUBLIC Qt6::Svg)
target_compile_definitions(trindel_ui PRIVATE TRINDEL_APP_ID="${TRINDEL_APP_ID}")
qt_add_resources(trindel_ui trindel_icon PREFIX /icons BASE ${data}
                 FILES ${data}/${TRINDEL_APP_ID}.svg)

configure_file(${data}/${TRINDEL_APP_ID}.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${TRINDEL_APP_ID}.metainfo.xml @ONLY)
configure_file(${data}/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)
# The release date as the Debian changelog writes it, "Tue, 22 Dec 2026 00:00:00 +0000"; the
# weekday by Sakamoto's rule.
function(trindel_rfc2822_date iso out)
  string(REGEX MATCH "^([0-9]+)-0*([0-9]+)-0*([0-9]+)$" _ ${iso})
  set(y ${CMAKE_MATCH_1})
  set(m ${CMAKE_MATCH_2})
  set(d ${CMAKE_MATCH_3})
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR i "${m} - 1")
  list(GET offsets ${i} offset)
  set(yy ${y})
  if(m LESS 3)
    math(EXPR yy "${y} - 1")
  endif()
  math(EXPR weekday "(${yy} + ${yy} / 4 - ${yy} / 100 + ${yy} / 400 + ${offset} + ${d}) % 7")
  set(days Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET days ${weekday} day)
  list(GET months ${i} month)
  if(d LESS 10)
    set(d 0${d})
  endif()
  set(${out} "${day}, ${d} ${month} ${y} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# The manual page and the package's changelog are installed compressed, as Debian has them,
# without a time stamp, so that the same sources give the same package.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
function(trindel_gzip source target)
  execute_process(COMMAND ${GZIP_EXECUTABLE} -9nc ${source} OUTPUT_FILE ${target}
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()
configure_file(${data}/trindeln.1.in ${CMAKE_CURRENT_BINARY_DIR}/trindeln.1 @ONLY)
trindel_gzip(${CMAKE_CURRENT_BINARY_DIR}/trindeln.1 ${CMAKE_CURRENT_BINARY_DIR}/trindeln.1.gz)
set(TRINDEL_DEB_VERSION ${PROJECT_VERSION}-${TRINDEL_DEB_RELEASE})
trindel_rfc2822_date(${TRINDEL_RELEASE_DATE} TRINDEL_RELEASE_DATE_RFC2822)
configure_file(${data}/changelog.Debian.in ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian @ONLY)
trindel_gzip(${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian
             ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)

# Only the program is installed: tests and benchmarks stay in the build folder.
install(TARGETS trindeln RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${data}/${TRINDEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${data}/${TRINDEL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TRINDEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/trindeln)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/trindeln.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package. Its Depends come from dpkg-shlibdeps, from the libraries the program
# links against.
set(CPACK_PACKAGE_NAME trindeln)
set(CPACK_PACKAGE_VENDOR "Trindeln developers")
set(CPACK_PACKAGE_CONTACT "${TRINDEL_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TRINDEL_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simulator of a chaotic double pendulum of two rigid bars")
# Nothing wraps the long description for Debian: its lines are kept under 80 columns here.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Trindeln simulates a double pendulum made of two rigid bars: the first arm"
       "turns about a fixed axle and carries a counterweight and a sliding weight,"
       "the second turns about an axle at the first arm's other end and carries a"
       "sliding weight of its own. The user sets the bars, the weights, the friction"
       "and the starting angles and rotations, and watches the arms move in real time"
       "beside their energies, one of thirteen charts of angles, rotation rates and"
       "energies, or the path of the angles on a shaded torus. A butterfly-effect"
       "mode runs a second, slightly perturbed copy beside the first."
       ""
       "The user interface is in Swedish.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TRINDEL_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TRINDEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# An install into a temporary prefix lays out the files above, and they validate; the package
# holds them and depends on the Qt libraries. Each test is skipped where its tools are missing.
if(TRINDEL_BUILD_TESTS)
  add_test(NAME install_layout
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/check_install.sh
                   ${CMAKE_CURRENT_BINARY_DIR} ${TRINDEL_APP_ID} ${PROJECT_VERSION})
  add_test(NAME debian_package
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/check_deb.sh
                   ${CMAKE_CURRENT_BINARY_DIR} ${TRINDEL_APP_ID} ${PROJECT_VERSION}
                   ${TRINDEL_RELEASE_DATE})
  # --help and --version answer where there is no display at all.
  add_test(NAME command_line
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/check_command_line.sh
                   $<TARGET_FILE:trindeln> ${PROJECT_VERSION} ${CMAKE_CURRENT_BINARY_DIR}/trindeln.1.gz)
  set_tests_properties(command_line PROPERTIES ENVIRONMENT_MODIFICATION
                       "DISPLAY=unset:;WAYLAND_DISPLAY=unset:;QT_QPA_PLATFORM=unset:")
  # The program on an X screen that a panel shares: the window's class and place.
  add_test(NAME window_on_x11
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/check_window.sh
                   $<TARGET_FILE:trindeln> ${data}/${TRINDEL_APP_ID}.desktop)
  set_tests_properties(window_on_x11 PROPERTIES SKIP_RETURN_CODE 77)
  # Both install from the same build folder, which records what it installed.
  set_tests_properties(install_layout debian_package PROPERTIES SKIP_RETURN_CODE 77
                       RESOURCE_LOCK trindel_install)
endif()
