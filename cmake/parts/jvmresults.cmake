# The screens after a hunt (results, total grade, notices, ending) in a
# real JVM, on the sample content's pack with the veteran save preset: a
# test build of their own, the shipped engine with an application (the
# game's, through the createAppilcation seam) whose first screen opens the
# screen a test describes, read through the desktop inspection library.

if(NOT TARGET SKEngineJvmTest OR NOT TARGET SKJvmTests OR NOT TARGET SKInspect
   OR NOT TARGET content)
  return()
endif()

file(GLOB SK_RESULTS_JVM_NATIVE_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/results/native/*.cpp)
add_library(SKEngineResultsJvmTest SHARED ${SK_RESULTS_JVM_NATIVE_SOURCES}
            ${CMAKE_SOURCE_DIR}/tests/jvm/native/Probe.cpp)
target_link_libraries(SKEngineResultsJvmTest PRIVATE skengine_core)
foreach(entry IN LISTS SK_HOST_ENTRY_NAMES)
  target_link_options(SKEngineResultsJvmTest PRIVATE
                      "LINKER:--undefined=${SK_HOST_ENTRY_PREFIX}${entry}")
endforeach()
set_target_properties(SKEngineResultsJvmTest PROPERTIES
                      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/java)

file(GLOB SK_RESULTS_JVM_TEST_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/results/java/org/skengine/test/*.java)
add_jar(SKResultsJvmTests SOURCES ${SK_RESULTS_JVM_TEST_SOURCES}
        INCLUDE_JARS SKDesktopHost SKJvmTests OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
add_dependencies(SKResultsJvmTests SKEngineResultsJvmTest SKInspect content)
get_target_property(sk_results_tests_jar SKResultsJvmTests JAR_FILE)

# Each group gets a fresh copy of the veteran preset for its save folder.
set(sk_results_work ${CMAKE_BINARY_DIR}/jvm-results)
# GROUP:CLASS: the screens after a hunt, and the quest flow's gallery.
foreach(entry results-walk:ResultsJvmTests results-walk-large:ResultsJvmTests
              results-gallery:ResultsJvmTests results-gallery-large:ResultsJvmTests
              quest-gallery:QuestGalleryJvmTests quest-gallery-large:QuestGalleryJvmTests)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 group)
  list(GET entry 1 class)
  set(saves ${sk_results_work}/${group}/saves)
  add_test(NAME jvm.${group}.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${saves})
  add_test(NAME jvm.${group}.saves
           COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/content/saves/veteran ${saves})
  set_tests_properties(jvm.${group}.clean jvm.${group}.saves PROPERTIES FIXTURES_SETUP ${group}-saves)
  set_tests_properties(jvm.${group}.saves PROPERTIES DEPENDS jvm.${group}.clean)
  # The JDK's font rasteriser trips -Xcheck:jni, so the pictures' groups
  # run without it.
  sk_add_jvm_test(GROUP ${group} CLASS ${class} LIBRARY SKEngineResultsJvmTest
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_results_tests_jar}"
                  OPTIONS -Xshare:auto -Djava.awt.headless=true
                  ENVIRONMENT ${sk_jvm_environment}
                              "SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content"
                              "SK_SAVE_FOLDER=${saves}/"
                              "SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>"
                              "SK_RESULTS_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/results"
                  TIMEOUT 600)
  set_tests_properties(jvm.${group} PROPERTIES FIXTURES_REQUIRED ${group}-saves)
endforeach()
