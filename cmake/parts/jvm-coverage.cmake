# The coverage check catches a missing texture, a refused file and a draw
# outside its cells (tests/jvm/game, CoverageJvmTests), on the shipped
# library booted through the logo.

if(NOT SK_JVM_AVAILABLE OR NOT TARGET SKGameJvmTests)
  return()
endif()

foreach(group coverage-missing coverage-outside)
  set(work ${CMAKE_BINARY_DIR}/jvm-game/${group})
  set(saves ${work}/saves)
  add_test(NAME jvm.${group}.saves
           COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/content/saves/veteran ${saves})
  set_tests_properties(jvm.${group}.saves PROPERTIES FIXTURES_SETUP ${group}-saves)
  add_test(NAME jvm.${group}.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${work})
  set_tests_properties(jvm.${group}.clean PROPERTIES FIXTURES_SETUP ${group}-saves)
  set_tests_properties(jvm.${group}.saves PROPERTIES DEPENDS jvm.${group}.clean)
  add_test(NAME jvm.${group}
           COMMAND ${Java_JAVA_EXECUTABLE} -Xshare:auto -Djava.awt.headless=true
                   -cp "${sk_host_jar}:${sk_tests_jar}:${sk_game_tests_jar}"
                   org.skengine.test.CoverageJvmTests ${group} $<TARGET_FILE:SKEngine>)
  set_tests_properties(jvm.${group} PROPERTIES
    FIXTURES_REQUIRED ${group}-saves
    ENVIRONMENT "${sk_jvm_environment};SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content;SK_SAVE_FOLDER=${saves}/;SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>;SK_COVERAGE_WORK=${work}"
    FAIL_REGULAR_EXPRESSION "WARNING in native method|FATAL ERROR|ERROR: AddressSanitizer|runtime error:"
    TIMEOUT 120)
  sk_jvm_coverage(jvm.${group})
endforeach()
