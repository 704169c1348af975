# The replay's road through the real game (tests/replay/ReplayRoad.h): a
# hunt of quest 0 fought live by a scripted player from the title to the
# result screen, kept in a replay slot there, then played from the replay
# list, every frame of the playback equal to the live run's.
# - replay-road.native: the road without a JVM (replay_road), on both lanes;
#   the 32-bit ARM lane reads the host lane's pack and presets, so it runs
#   after the host lane has built them (tools/test) and is skipped without.
#   Each lane leaves its record in replays/road/ and its frames' digest in
#   digests/; tools/replay-across-lanes plays each lane's record on the other.
# - jvm.replay-road: the same road in a real JVM through the desktop host, on
#   a test build of the shipped engine whose probe reads the hunt's state.

if(NOT SK_BUILD_TESTS)
  return()
endif()

file(GLOB SK_REPLAY_ROAD_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/replay/*.cpp)
list(FILTER SK_REPLAY_ROAD_SOURCES EXCLUDE REGEX "/ReplayRoadMain\\.cpp$")
add_library(sk_replay_road STATIC ${SK_REPLAY_ROAD_SOURCES})
target_include_directories(sk_replay_road PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(sk_replay_road PUBLIC skengine_core)
set_target_properties(sk_replay_road PROPERTIES POSITION_INDEPENDENT_CODE ON)

add_executable(replay_road ${CMAKE_SOURCE_DIR}/tests/replay/ReplayRoadMain.cpp)
target_link_libraries(replay_road PRIVATE sk_replay_road)

if(TARGET content)
  set(sk_replay_content ${CMAKE_BINARY_DIR}/content)
else()
  set(sk_replay_content ${CMAKE_SOURCE_DIR}/build/host-debug/content)
endif()
set(SK_REPLAY_CONTENT_DIR ${sk_replay_content} CACHE PATH
    "The sample content (pack/ and saves/) the replay's road plays on")

add_test(NAME replay-road.native
         COMMAND replay_road record ${SK_REPLAY_CONTENT_DIR}/pack
                 ${SK_REPLAY_CONTENT_DIR}/saves/hunter ${CMAKE_BINARY_DIR}/replay-road/native
                 ${CMAKE_BINARY_DIR}/replays/road ${CMAKE_BINARY_DIR}/digests)
# The screen current at each stop is left to the process's end, as on a
# device: no leak report for it.
set_tests_properties(replay-road.native PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1200
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
  FAIL_REGULAR_EXPRESSION "ERROR: AddressSanitizer|runtime error:")

if(NOT TARGET SKEngineJvmTest OR NOT TARGET SKJvmTests OR NOT TARGET content)
  return()
endif()

add_library(SKEngineReplayJvmTest SHARED
            ${CMAKE_SOURCE_DIR}/tests/jvm/replay/native/ReplayProbeNatives.cpp)
target_include_directories(SKEngineReplayJvmTest PRIVATE SYSTEM ${SK_JNI_INCLUDE_DIRS})
target_link_libraries(SKEngineReplayJvmTest PRIVATE sk_replay_road skengine_core)
foreach(entry IN LISTS SK_HOST_ENTRY_NAMES)
  target_link_options(SKEngineReplayJvmTest PRIVATE
                      "LINKER:--undefined=${SK_HOST_ENTRY_PREFIX}${entry}")
endforeach()
set_target_properties(SKEngineReplayJvmTest PROPERTIES
                      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/java)

file(GLOB SK_REPLAY_JVM_TEST_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/replay/java/org/skengine/test/*.java)
add_jar(SKReplayJvmTests SOURCES ${SK_REPLAY_JVM_TEST_SOURCES}
        INCLUDE_JARS SKDesktopHost SKJvmTests OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
add_dependencies(SKReplayJvmTests SKEngineReplayJvmTest content)
get_target_property(sk_replay_tests_jar SKReplayJvmTests JAR_FILE)

sk_add_jvm_test(GROUP replay-road CLASS ReplayRoadJvmTests LIBRARY SKEngineReplayJvmTest
                CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_replay_tests_jar}"
                OPTIONS -Xcheck:jni -Xshare:auto -Djava.awt.headless=true
                ENVIRONMENT ${sk_jvm_environment}
                            "SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content"
                            "SK_SAVE_FOLDER=${CMAKE_BINARY_DIR}/replay-road/jvm/saves/"
                            "SK_REPLAY_DIR=${CMAKE_BINARY_DIR}/replays"
                TIMEOUT 1200)
