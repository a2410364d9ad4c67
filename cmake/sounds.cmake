# Synthesises each recipe in data/audio into a WAV file in the data folder.

file(GLOB synthesiser_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/sounds/*.cpp)
add_executable(make_sound ${synthesiser_sources})
target_link_libraries(make_sound PRIVATE tools)
target_compile_options(make_sound PRIVATE -O2)

file(MAKE_DIRECTORY ${DATA_DIR}/sounds)
file(GLOB recipes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/audio/*.sound)
set(sounds)
foreach(recipe ${recipes})
  get_filename_component(name ${recipe} NAME_WE)
  set(sound ${DATA_DIR}/sounds/${name}.wav)
  add_custom_command(OUTPUT ${sound} COMMAND make_sound ${recipe} ${sound}
                     DEPENDS make_sound ${recipe} COMMENT "Synthesising ${name}")
  list(APPEND sounds ${sound})
endforeach()
add_custom_target(sounds DEPENDS ${sounds})
add_dependencies(data sounds)
