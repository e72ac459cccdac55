# Copies the freshly made database to DEST only where none exists: a user's rows are never replaced.
# cmake -DSEED=file -DDEST=file -P place_db.cmake
if(NOT EXISTS "${DEST}")
  get_filename_component(dir "${DEST}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${SEED}" "${DEST}.tmp")
  file(RENAME "${DEST}.tmp" "${DEST}")
  message(STATUS "Created ${DEST}")
endif()
