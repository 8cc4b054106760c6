# The compiler, and the options that every target shares.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "Mourn Vale needs clang 16 or later: g++ 12 frees temporaries in co_await expressions twice. "
                        "Run ./play, or configure with one of the presets.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
    # Without these, ccache passes over every file that uses a precompiled header; the base folder lets
    # checkouts in other places share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()

add_library(project_options INTERFACE)
target_include_directories(project_options INTERFACE src)
target_compile_definitions(project_options INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_EXPLICIT_CTOR _GLIBCXX_ASSERTIONS)
target_compile_options(project_options INTERFACE
    -Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers -Werror
    -ffp-contract=off # One seed must give one run, on every processor.
    "SHELL:-Xclang -fno-pch-timestamp")
target_link_options(project_options INTERFACE -fuse-ld=mold)
