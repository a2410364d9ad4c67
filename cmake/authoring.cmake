# Small tools for preparing question texts and user-data files; see tools/authoring/main.cpp.
add_folder_library(authoring_tools STATIC tools/authoring engine tools)
add_program(authoring tools/authoring/main.cpp authoring_tools)
target_link_libraries(tools_tests PRIVATE authoring_tools)
