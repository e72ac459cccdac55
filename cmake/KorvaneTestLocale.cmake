# The window and bullet-data tests run twice: under C, and under a comma-decimal locale in which
# the C library reads numbers with "," too. The locale is compiled into the build folder, so the
# run does not depend on the locales the machine happens to have installed.
set(KORVANE_TEST_LOCALE de_DE.UTF-8)
set(KORVANE_TEST_LOCPATH ${CMAKE_BINARY_DIR}/locale)
if(NOT EXISTS ${KORVANE_TEST_LOCPATH}/${KORVANE_TEST_LOCALE}/LC_NUMERIC)
  find_program(KORVANE_LOCALEDEF localedef)
  if(KORVANE_LOCALEDEF)
    file(MAKE_DIRECTORY ${KORVANE_TEST_LOCPATH})
    execute_process(COMMAND ${KORVANE_LOCALEDEF} -i de_DE -f UTF-8 ${KORVANE_TEST_LOCPATH}/${KORVANE_TEST_LOCALE}
                    RESULT_VARIABLE localedef_result OUTPUT_QUIET ERROR_QUIET)
  endif()
  if(NOT EXISTS ${KORVANE_TEST_LOCPATH}/${KORVANE_TEST_LOCALE}/LC_NUMERIC)
    message(STATUS "No ${KORVANE_TEST_LOCALE} for the C library: the second test run covers Qt's locale only")
  endif()
endif()

# Registers `test`, which runs `target`, once more as `test`.de_DE under the comma-decimal locale.
# A window test speaks its locale's language, as the program does: the de_DE run is in German.
# ENGLISH_WORDS keeps the run's words English (LANGUAGE=en), for suites about the bullet database
# file whose checks read its messages' English wording.
function(korvane_test_in_comma_locale test target)
  cmake_parse_arguments(arg "ENGLISH_WORDS" "" "" ${ARGN})
  get_target_property(sources ${target} SOURCES)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  set(windows ${libraries})
  list(FILTER windows INCLUDE REGEX "^korvane_(toolkit|trajectory_window|graphing|bullet_data|program)$")
  set(userlanguage ${CMAKE_SOURCE_DIR}/tests/i18n/userlanguage.cpp)
  if(windows AND NOT userlanguage IN_LIST sources)
    target_sources(${target} PRIVATE ${userlanguage})
  endif()
  get_test_property(${test} ENVIRONMENT environment)
  if(NOT environment)
    set(environment "")
  endif()
  list(FILTER environment EXCLUDE REGEX "^(LC_ALL|LANG|LANGUAGE|LC_NUMERIC)=")
  list(APPEND environment "LC_ALL=${KORVANE_TEST_LOCALE}" "LANG=${KORVANE_TEST_LOCALE}"
       "LOCPATH=${KORVANE_TEST_LOCPATH}")
  if(arg_ENGLISH_WORDS)
    list(APPEND environment "LANGUAGE=en")
  endif()
  add_test(NAME ${test}.de_DE COMMAND ${target})
  set_tests_properties(${test}.de_DE PROPERTIES ENVIRONMENT "${environment}")
endfunction()
