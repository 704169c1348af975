# Our stand-in for the 3D engine library, libmc_eruption_for_android_jni.so:
# a shared library of its own, as on the phone, that exports only its C
# functions. It needs nothing beyond the standard library (its PNG writer
# stores uncompressed deflate blocks), so it builds the same for every target.
file(GLOB SK_MCE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/mce/*.cpp)
add_library(mc_eruption_for_android_jni SHARED ${SK_MCE_SOURCES} ${CMAKE_SOURCE_DIR}/platform/mce/mce_headers.c)
target_include_directories(mc_eruption_for_android_jni PUBLIC ${CMAKE_SOURCE_DIR})
set_target_properties(mc_eruption_for_android_jni PROPERTIES
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON
  LINK_DEPENDS ${CMAKE_SOURCE_DIR}/platform/mce/exports.map)
target_link_options(mc_eruption_for_android_jni PRIVATE
  "LINKER:--version-script=${CMAKE_SOURCE_DIR}/platform/mce/exports.map")
target_link_libraries(skengine_core PUBLIC mc_eruption_for_android_jni)

# Writers of our model, action and texture formats, for tests, seeds and sample content.
set(SK_MCE_WRITERS
    ${CMAKE_SOURCE_DIR}/tools/fixtures/MceByteWriter.cpp
    ${CMAKE_SOURCE_DIR}/tools/fixtures/McmWriter.cpp
    ${CMAKE_SOURCE_DIR}/tools/fixtures/McmShapes.cpp
    ${CMAKE_SOURCE_DIR}/tools/fixtures/McaWriter.cpp
    ${CMAKE_SOURCE_DIR}/tools/fixtures/MctWriter.cpp
    ${CMAKE_SOURCE_DIR}/tools/fixtures/ResourceScramble.cpp)

# mcesample: writes a small set of sample content (and, with --render, a
# picture of it drawn by the stand-in).
add_executable(mcesample ${CMAKE_SOURCE_DIR}/tools/mcesample/main.cpp ${SK_MCE_WRITERS})
set_target_properties(mcesample PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
target_link_libraries(mcesample PRIVATE mc_eruption_for_android_jni)

if(SK_BUILD_FUZZERS)
  # Instrumented like the engine; whatever links it then needs the sanitizer runtimes.
  target_compile_options(mc_eruption_for_android_jni PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_options(mc_eruption_for_android_jni PRIVATE -fsanitize=address,undefined
                      INTERFACE -fsanitize=address,undefined)
  if(TARGET fuzz_mceloader)
    target_link_libraries(fuzz_mceloader PRIVATE mc_eruption_for_android_jni)
    target_sources(fuzz_mceloader PRIVATE ${SK_MCE_WRITERS})
  endif()
endif()

# The stand-in's own tests decode its PNGs with libpng as well when the host has it.
if(TARGET test_platform_mce AND NOT CMAKE_CROSSCOMPILING)
  find_package(PNG QUIET)
  if(PNG_FOUND)
    target_link_libraries(test_platform_mce PRIVATE PNG::PNG)
    target_compile_definitions(test_platform_mce PRIVATE SK_TEST_HAVE_LIBPNG=1)
  endif()
endif()
