# The speed figures of `make bench`, and the two small aids that time a start.

add_executable(empty_window tools/bench/empty_window.cpp)
pkg_check_modules(BARE_SDL REQUIRED IMPORTED_TARGET sdl2)
target_link_libraries(empty_window PRIVATE PkgConfig::BARE_SDL)

add_library(first_frame_probe MODULE tools/bench/first_frame_probe.cpp)
set_target_properties(first_frame_probe PROPERTIES PREFIX "")
target_link_libraries(first_frame_probe PRIVATE ${CMAKE_DL_LIBS})

add_program(bench tools/bench/main.cpp driver)
add_dependencies(bench mindnook empty_window first_frame_probe)
