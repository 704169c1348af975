# Google Benchmark programs: one per tests/bench/<name>_bench.cpp, run by tools/bench.
if(SK_BUILD_BENCHMARKS AND NOT CMAKE_CROSSCOMPILING)
  find_package(benchmark REQUIRED)
  file(GLOB SK_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/bench/*_bench.cpp)
  foreach(src IN LISTS SK_BENCH_SOURCES)
    get_filename_component(stem ${src} NAME_WE)
    add_executable(${stem} ${src})
    set_target_properties(${stem} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_link_libraries(${stem} PRIVATE skengine_core benchmark::benchmark_main)
    # The sample content's pack, for benchmarks that read it.
    target_compile_definitions(${stem} PRIVATE SK_BENCH_CONTENT_DIR="${CMAKE_BINARY_DIR}/content")
    # (the content target comes from a later fragment; it is there whenever
    # benchmarks are built: both need the host).
    add_dependencies(${stem} content)
    if(TARGET sk_test_support)
      target_link_libraries(${stem} PRIVATE sk_test_support)
    endif()
  endforeach()
endif()
