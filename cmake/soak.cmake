# `make soak`, and the finger that it loads into the real program.

add_library(soak_finger MODULE tools/soak/finger/main.cpp)
set_target_properties(soak_finger PROPERTIES PREFIX "")
pkg_check_modules(FINGER_SDL REQUIRED IMPORTED_TARGET sdl2)
target_link_libraries(soak_finger PRIVATE PkgConfig::FINGER_SDL ${CMAKE_DL_LIBS})
# It is loaded ahead of the sanitizers' library, which is not ready when its first call comes.
target_compile_options(soak_finger PRIVATE -fno-sanitize=all)

add_folder_library(trials STATIC tools/soak app tools)
add_program(soak tools/soak/main.cpp trials driver)
add_dependencies(soak mindnook soak_finger)
add_program(soak_player tools/soak/player/main.cpp driver)
add_dependencies(soak soak_player)
