# The co-op lobby's screen tests run on the quest flow's environment with the
# co-op tests' scripted session (tests/coop/FakeSession).
if(TARGET test_menus_lobby)
  target_sources(test_menus_lobby PRIVATE ${CMAKE_SOURCE_DIR}/tests/coop/FakeSession.cpp)
endif()

# The lobby against two peers scripted in the desktop host's Bluetooth queues,
# in the results test build (its first screen opens the lobby a group
# describes) on the pack and a fresh copy of the veteran preset; its
# pictures go beside the quest flow's. This file sorts after jvmresults.cmake,
# whose library and jar it uses.
if(NOT TARGET SKEngineResultsJvmTest OR NOT TARGET SKResultsJvmTests)
  return()
endif()
foreach(group IN ITEMS lobby-peers lobby-peers-large)
  set(saves ${sk_results_work}/${group}/saves)
  add_test(NAME jvm.${group}.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${saves})
  add_test(NAME jvm.${group}.saves
           COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/content/saves/veteran ${saves})
  set_tests_properties(jvm.${group}.clean jvm.${group}.saves PROPERTIES FIXTURES_SETUP ${group}-saves)
  set_tests_properties(jvm.${group}.saves PROPERTIES DEPENDS jvm.${group}.clean)
  sk_add_jvm_test(GROUP ${group} CLASS LobbyJvmTests LIBRARY SKEngineResultsJvmTest
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_results_tests_jar}"
                  OPTIONS -Xshare:auto -Djava.awt.headless=true
                  ENVIRONMENT ${sk_jvm_environment}
                              "SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content"
                              "SK_SAVE_FOLDER=${saves}/"
                              "SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>"
                              "SK_RESULTS_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/results"
                  TIMEOUT 180)
  set_tests_properties(jvm.${group} PROPERTIES FIXTURES_REQUIRED ${group}-saves)
endforeach()
sk_jvm_coverage(jvm.lobby-peers jvm.lobby-peers-large)
