# libFuzzer targets: one per parser of outside bytes, each tests/fuzz/<name>_fuzz.cpp.
if(SK_BUILD_FUZZERS)
  file(GLOB SK_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*_fuzz.cpp)
  foreach(src IN LISTS SK_FUZZ_SOURCES)
    get_filename_component(stem ${src} NAME_WE)
    string(REGEX REPLACE "_fuzz$" "" stem ${stem})
    add_executable(fuzz_${stem} ${src})
    set_target_properties(fuzz_${stem} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    target_compile_options(fuzz_${stem} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(fuzz_${stem} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(fuzz_${stem} PRIVATE skengine_core)
  endforeach()
  # The engine itself is instrumented for coverage and checks, the staged
  # code with it.
  target_compile_options(skengine_core PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
  target_compile_options(skengine_staged PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
endif()
