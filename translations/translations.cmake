# The windows' texts in German, French and Russian: lupdate gathers the marked texts of the window
# libraries into korvane_<language>.ts, lrelease compiles each into the toolkit as :/i18n/*.qm.
# Included by src/toolkit/CMakeLists.txt, where korvane_toolkit and Qt's targets are known.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(translations_dir ${CMAKE_SOURCE_DIR}/translations)

set(KORVANE_LANGUAGES de fr ru CACHE INTERNAL "The languages the windows come in besides English")

# The engine's tables hold texts the windows show; they are written out for lupdate.
add_executable(korvane_engine_texts ${translations_dir}/engine_texts.cpp)
target_link_libraries(korvane_engine_texts PRIVATE korvane_engine)
set(engine_texts ${CMAKE_CURRENT_BINARY_DIR}/engine_texts.h)
add_custom_command(OUTPUT ${engine_texts}
                   COMMAND korvane_engine_texts > ${engine_texts}
                   DEPENDS korvane_engine_texts VERBATIM)
add_custom_target(korvane_engine_texts_file ALL DEPENDS ${engine_texts})

# Every window library's sources; the engine's own texts come through engine_texts.h.
file(GLOB_RECURSE window_sources CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/src/toolkit/*.cpp ${CMAKE_SOURCE_DIR}/src/toolkit/*.h
     ${CMAKE_SOURCE_DIR}/src/trajectory_window/*.cpp ${CMAKE_SOURCE_DIR}/src/trajectory_window/*.h
     ${CMAKE_SOURCE_DIR}/src/graphing/*.cpp ${CMAKE_SOURCE_DIR}/src/graphing/*.h
     ${CMAKE_SOURCE_DIR}/src/bullet_data/*.cpp ${CMAKE_SOURCE_DIR}/src/bullet_data/*.h)
set(KORVANE_TRANSLATED_SOURCES ${window_sources} ${engine_texts} CACHE INTERNAL
    "The sources lupdate reads, for the translation check")

set(ts_files)
foreach(language ${KORVANE_LANGUAGES})
  list(APPEND ts_files ${translations_dir}/korvane_${language}.ts)
endforeach()
set(KORVANE_TS_FILES ${ts_files} CACHE INTERNAL "The translations, for the translation check")

# `cmake --build --preset dev --target update_translations` brings the .ts files up to date.
# Qt 6.4 defines the versionless qt_add_translations only for a project that sets
# QT_DEFAULT_MAJOR_VERSION; the versioned name is the same function.
qt6_add_translations(korvane_toolkit
  TS_FILES ${ts_files}
  SOURCES ${KORVANE_TRANSLATED_SOURCES}
  INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/src
  LUPDATE_OPTIONS -locations relative -no-obsolete
  LRELEASE_OPTIONS -silent)
add_dependencies(korvane_toolkit_lupdate korvane_engine_texts_file)
