# The drawing tests write the frames they check as PNG pictures into the build
# tree, where a person can open them.
if(TARGET test_engine_graphics)
  target_compile_definitions(test_engine_graphics PRIVATE SK_FRAMES_DIR="${CMAKE_BINARY_DIR}/frames")
endif()
