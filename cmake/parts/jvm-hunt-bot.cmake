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

set(sk_hunt_bot_work ${CMAKE_BINARY_DIR}/jvm-game)
foreach(group hunt-bot-sword hunt-bot-sword-large hunt-bot-claymore hunt-bot-claymore-large
              hunt-bot-passive)
  set(saves ${sk_hunt_bot_work}/${group}/saves)
  add_test(NAME jvm.${group}.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${saves})
  add_test(NAME jvm.${group}.saves
           COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/content/saves/veteran ${saves})
  set_tests_properties(jvm.${group}.clean jvm.${group}.saves PROPERTIES FIXTURES_SETUP ${group}-saves)
  set_tests_properties(jvm.${group}.saves PROPERTIES DEPENDS jvm.${group}.clean)
  add_test(NAME jvm.${group}
           COMMAND ${Java_JAVA_EXECUTABLE} -Xshare:auto -Djava.awt.headless=true
                   -cp "${sk_host_jar}:${sk_tests_jar}:${sk_game_tests_jar}"
                   org.skengine.test.HuntBotJvmTests ${group} $<TARGET_FILE:SKEngine>)
  set_tests_properties(jvm.${group} PROPERTIES
    FIXTURES_REQUIRED ${group}-saves
    ENVIRONMENT "${sk_hunt_bot_environment};SK_PINNED_TIME=1766570400;SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content;SK_SAVE_FOLDER=${saves}/;SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>;SK_GAME_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/game"
    FAIL_REGULAR_EXPRESSION "WARNING in native method|FATAL ERROR|ERROR: AddressSanitizer|runtime error:"
    TIMEOUT 1500)
endforeach()
