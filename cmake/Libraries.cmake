# Everything here is installed from packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(platform REQUIRED IMPORTED_TARGET sdl2 epoxy glib-2.0 pugixml)
# Picture files, archives, sound output, media decoding, the network and the setting of text: only the modules that
# the engine opens on first use link them, so that their many libraries are not opened at every start. The engine
# still compiles against the headers of the archives and of the sound output.
pkg_check_modules(picture_files REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(zip_archives REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(sound_output REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(media_codecs REQUIRED IMPORTED_TARGET libavcodec libavformat libavutil libswresample libswscale)
pkg_check_modules(net_transport REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(text_setter REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(lzf REQUIRED IMPORTED_TARGET liblzf)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

target_link_libraries(project_options INTERFACE fmt::fmt glm::glm Threads::Threads)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::platform PkgConfig::lzf box2d::box2d nlohmann_json::nlohmann_json)

add_library(game_libraries INTERFACE)
target_link_libraries(game_libraries INTERFACE PkgConfig::lzf)

# Tests and benchmarks meet the engine from the outside, through the same libraries.
add_library(test_libraries INTERFACE)
# The tests also make media files of their own with the decoding libraries.
target_link_libraries(test_libraries INTERFACE GTest::gmock_main PkgConfig::httplib PkgConfig::media_codecs
    engine_libraries game_libraries)

add_library(bench_libraries INTERFACE)
target_link_libraries(bench_libraries INTERFACE benchmark::benchmark_main engine_libraries)
