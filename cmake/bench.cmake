# The speed figures of `make bench`, and the two small aids that watch a real window.

add_executable(empty_window tools/bench/empty_window.cpp)
pkg_check_modules(BARE_SDL REQUIRED IMPORTED_TARGET sdl2)
target_link_libraries(empty_window PRIVATE PkgConfig::BARE_SDL)

add_library(frame_probe MODULE tools/bench/frame_probe.cpp)
set_target_properties(frame_probe PROPERTIES PREFIX "")
target_link_libraries(frame_probe PRIVATE PkgConfig::BARE_SDL ${CMAKE_DL_LIBS})

add_program(bench tools/bench/main.cpp driver)
target_sources(bench PRIVATE tools/bench/figure.cpp tools/bench/frames.cpp tools/bench/long_play.cpp
               tools/bench/pictures.cpp tools/bench/real_window.cpp)
target_link_libraries(bench PRIVATE PkgConfig::BARE_SDL)
add_dependencies(bench mindnook empty_window frame_probe)
