# Runs in CPack between staging and packaging: the staged bullets.mdb becomes the seed copy that
# postinst puts in place only where none exists (dpkg would otherwise overwrite a user's file on
# upgrade). The staged file may sit below a repeated staging path; it is found wherever it is.
set(stage "${CPACK_TEMPORARY_DIRECTORY}")
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${stage}/*bullets.mdb")
list(LENGTH staged found)
if(NOT found EQUAL 1)
  message(FATAL_ERROR "Expected one staged bullets.mdb, found ${found}: ${staged}")
endif()
file(MAKE_DIRECTORY "${stage}/usr/share/korvane")
file(RENAME "${staged}" "${stage}/usr/share/korvane/bullets-seed.mdb")
# Drop the folders left empty by a repeated staging path.
file(GLOB top LIST_DIRECTORIES true "${stage}/*")
foreach(dir ${top})
  get_filename_component(name "${dir}" NAME)
  if(NOT name STREQUAL "usr")
    file(REMOVE_RECURSE "${dir}")
  endif()
endforeach()
