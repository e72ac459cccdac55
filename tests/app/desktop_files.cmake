# The desktop's files as the package installs them, checked by the desktop's own validators: the
# desktop entry, and the AppStream file with the entry it launches. A hint is not a fault; any
# issue AppStream reports, down to the pedantic ones, is.
#   cmake -DBUILD=<build folder> -DROOT=<scratch folder> -P desktop_files.cmake
file(REMOVE_RECURSE ${ROOT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${ROOT} ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

function(check what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0 OR out MATCHES "(^|\n)[EWIP]: |: (error|warning): ")
    message(FATAL_ERROR "${what}:\n${out}")
  endif()
  message(STATUS "${what}: ${out}")
endfunction()

# desktop-file-utils and appstream; the test script installs both.
file(GLOB entries ${ROOT}/usr/share/applications/*.desktop)
check("desktop entry" desktop-file-validate ${entries})
file(GLOB metainfo ${ROOT}/usr/share/metainfo/*.metainfo.xml)
check("AppStream file" appstreamcli validate --pedantic --no-net ${metainfo})
check("AppStream tree" appstreamcli validate-tree --pedantic --no-net ${ROOT}/usr)
file(REMOVE_RECURSE ${ROOT})
