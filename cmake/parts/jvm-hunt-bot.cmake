# Whole hunts of quest 0 in the shipped game, played by a scripted player
# (tests/jvm/game: HuntBot) on the sample content's pack with a fresh copy of
# the veteran preset per group, by the player's road from the title. Each hunt runs
# unpaced to its end (up to 3:00.00 of game time and the result screen).

if(NOT SK_JVM_AVAILABLE OR NOT SK_BUILD_TESTS OR NOT TARGET SKGameJvmTests)
  return()
endif()

# The hunt seeds its random numbers from the wall clock: a library
# preloaded into the JVM pins time() so that each group plays one hunt.
add_library(sk_pinned_time SHARED ${CMAKE_SOURCE_DIR}/tests/jvm/game/native/PinnedTime.cpp)
target_link_libraries(sk_pinned_time PRIVATE ${CMAKE_DL_LIBS})
set_target_properties(sk_pinned_time PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/java)
add_dependencies(SKGameJvmTests sk_pinned_time)

# The environment of the JVM groups: the coverage check's preload (after
# the sanitizers' runtimes when there are any, platform/inspect/README.md)
# with the pinning library after it, and the cells of the textures.
set(sk_hunt_bot_environment)
foreach(item IN LISTS sk_jvm_environment)
  if(NOT item MATCHES "^LD_PRELOAD=")
    list(APPEND sk_hunt_bot_environment "${item}")
  endif()
endforeach()
list(APPEND sk_hunt_bot_environment "LD_PRELOAD=${sk_coverage_preload}:$<TARGET_FILE:sk_pinned_time>"
     "SK_COVERAGE_CELLS=${CMAKE_BINARY_DIR}/content/cells.txt")

# One whole hunt of the shipped game as the test jvm.GROUP: the class's
# group on libSKEngine.so with a fresh copy of the veteran preset, time()
# pinned at PINNED seconds, the coverage preload and the inspection library.
#   sk_add_pinned_hunt_test(GROUP g CLASS c PINNED seconds TIMEOUT s)
function(sk_add_pinned_hunt_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "GROUP;CLASS;PINNED;TIMEOUT" "")
  set(saves ${CMAKE_BINARY_DIR}/jvm-game/${arg_GROUP}/saves)
  add_test(NAME jvm.${arg_GROUP}.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${saves})
  add_test(NAME jvm.${arg_GROUP}.saves
           COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/content/saves/veteran ${saves})
  set_tests_properties(jvm.${arg_GROUP}.clean jvm.${arg_GROUP}.saves PROPERTIES
                       FIXTURES_SETUP ${arg_GROUP}-saves)
  set_tests_properties(jvm.${arg_GROUP}.saves PROPERTIES DEPENDS jvm.${arg_GROUP}.clean)
  sk_add_jvm_test(GROUP ${arg_GROUP} CLASS ${arg_CLASS} LIBRARY SKEngine
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_game_tests_jar}"
                  OPTIONS -Xshare:auto -Djava.awt.headless=true
                  ENVIRONMENT ${sk_hunt_bot_environment}
                              "SK_PINNED_TIME=${arg_PINNED}"
                              "SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content"
                              "SK_SAVE_FOLDER=${saves}/"
                              "SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>"
                              "SK_GAME_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/game"
                  TIMEOUT ${arg_TIMEOUT})
  set_tests_properties(jvm.${arg_GROUP} PROPERTIES FIXTURES_REQUIRED ${arg_GROUP}-saves)
endfunction()

foreach(group hunt-bot-sword hunt-bot-sword-large hunt-bot-claymore hunt-bot-claymore-large
              hunt-bot-passive)
  sk_add_pinned_hunt_test(GROUP ${group} CLASS HuntBotJvmTests PINNED 1766570400 TIMEOUT 1500)
endforeach()
