# The fuzz targets, one per reader of outside bytes. The tests replay their corpora in every preset; the fuzz preset
# also makes one libFuzzer program of each, build/fuzz/fuzz_NAME.

file(GLOB fuzz_sources CONFIGURE_DEPENDS fuzz/*.cpp)
list(REMOVE_ITEM fuzz_sources ${PROJECT_SOURCE_DIR}/fuzz/FuzzMain.cpp)
target_sources(mournvale_tests PRIVATE ${fuzz_sources})
target_include_directories(mournvale_tests PRIVATE fuzz)

option(MOURNVALE_FUZZ "Build a libFuzzer program of each fuzz target" OFF)
if(NOT MOURNVALE_FUZZ)
    return()
endif()

add_library(fuzz_targets OBJECT ${fuzz_sources})
target_link_libraries(fuzz_targets PRIVATE project_options engine_libraries game_libraries)
target_precompile_headers(fuzz_targets PRIVATE src/AdvEngine/Game.h)

# The names come from the FUZZ_TARGET lines themselves, so that a new target needs no line here.
set(fuzz_names)
foreach(source IN LISTS fuzz_sources)
    file(STRINGS ${source} lines REGEX "^FUZZ_(GAME_)?TARGET\\(")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^FUZZ_(GAME_)?TARGET\\(([a-z_]+),.*" "\\2" name "${line}")
        list(APPEND fuzz_names ${name})
    endforeach()
endforeach()

foreach(name IN LISTS fuzz_names)
    add_executable(fuzz_${name} fuzz/FuzzMain.cpp)
    target_compile_definitions(fuzz_${name} PRIVATE MOURNVALE_FUZZ_TARGET="${name}")
    # Objects are only linked into what names them directly.
    target_link_libraries(fuzz_${name} PRIVATE fuzz_targets engine game)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    # The game's targets load shipped scenes and templates.
    add_dependencies(fuzz_${name} content ${engine_modules})
endforeach()
