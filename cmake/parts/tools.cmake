# Command-line tools of the project.
add_executable(skengine ${CMAKE_SOURCE_DIR}/tools/skengine/main.cpp)
set_target_properties(skengine PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
target_link_libraries(skengine PRIVATE skengine_core)
