# The help file: data/help/tavrin.html becomes Tavrin.hlp beside the program, where it looks.
set(KORVANE_HELP_SOURCE ${CMAKE_SOURCE_DIR}/data/help/tavrin.html)
set(KORVANE_HELP_FILE ${CMAKE_BINARY_DIR}/bin/Tavrin.hlp)
add_custom_command(
  OUTPUT ${KORVANE_HELP_FILE}
  COMMAND ${CMAKE_COMMAND} -E copy ${KORVANE_HELP_SOURCE} ${KORVANE_HELP_FILE}
  DEPENDS ${KORVANE_HELP_SOURCE}
  COMMENT "Copying the help file"
  VERBATIM)
add_custom_target(korvane_help ALL DEPENDS ${KORVANE_HELP_FILE})
