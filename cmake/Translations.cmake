# The window's languages. The program is written in Swedish; every translations/trindeln_<lang>.ts
# is compiled (lrelease) into the program under :/i18n, so that an installed program and one run
# from the build tree find the same translations. `update_translations` (lupdate) brings the .ts
# files up to date with the code; the test TranslationsUpToDate fails while it would change them
# or while any of their strings lacks a finished translation.

find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

file(GLOB trindel_ts_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/translations/*.ts)
file(GLOB_RECURSE trindel_translated_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/src/*.h)
list(SORT trindel_translated_sources)
# No line numbers in the .ts files: they would change with every edit of the code around a string.
set(trindel_lupdate_options -locations none -no-obsolete)

qt_add_translations(trindel_app
  TS_FILES ${trindel_ts_files}
  SOURCES ${trindel_translated_sources}
  INCLUDE_DIRECTORIES ${CMAKE_CURRENT_SOURCE_DIR}/src
  RESOURCE_PREFIX /i18n
  LUPDATE_OPTIONS ${trindel_lupdate_options})

if(TRINDEL_BUILD_TESTS)
  # The window's tests read the English messages to try each on the message line.
  target_compile_definitions(test_app PRIVATE
    TRINDEL_ENGLISH_TS="${CMAKE_CURRENT_SOURCE_DIR}/translations/trindeln_en.ts")
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/translated_sources.lst)
  list(JOIN trindel_translated_sources "\n" lines)
  file(WRITE ${list_file} "${lines}\n")
  add_test(NAME TranslationsUpToDate
           COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
                   "-DOPTIONS=${trindel_lupdate_options}"
                   -DINCLUDE=${CMAKE_CURRENT_SOURCE_DIR}/src -DSOURCES=${list_file}
                   "-DTS_FILES=${trindel_ts_files}"
                   -DWORK=${CMAKE_CURRENT_BINARY_DIR}/translations-check
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckTranslations.cmake)
  # The program itself, in the environments that choose its language (--help needs no display).
  add_test(NAME LanguageChosenByTheEnvironment
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/languages/check_choice.sh
                   $<TARGET_FILE:trindeln>)
endif()
