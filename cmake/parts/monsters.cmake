# The monster tests: the pictures they rasterise go to frames/ and the state
# digests of their seeded fights to digests/ of the build tree (tools/test
# compares the digests of the two lanes).
if(TARGET test_monsters)
  target_compile_definitions(test_monsters PRIVATE
    SK_FRAMES_DIR="${CMAKE_BINARY_DIR}/frames"
    SK_DIGEST_DIR="${CMAKE_BINARY_DIR}/digests")
endif()
