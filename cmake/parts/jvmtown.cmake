# The shop, the drinks and the materials list through the desktop host in a
# real JVM. No screen of the shipped game opens them yet (the quest
# preparation and the equipment overview that do are not built), so they run
# in a test build of their own: the engine, and an application (the game's,
# through the createAppilcation seam) whose first screen opens the screen a
# test names, on the sample content's pack with the veteran save preset.

if(NOT TARGET SKEngineJvmTest OR NOT TARGET SKJvmTests OR NOT TARGET SKInspect OR NOT TARGET content)
  return()
endif()

file(GLOB SK_TOWN_JVM_NATIVE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/jvm/town/native/*.cpp)
add_library(SKEngineTownJvmTest SHARED ${SK_TOWN_JVM_NATIVE_SOURCES})
target_link_libraries(SKEngineTownJvmTest PRIVATE skengine_core)
foreach(entry IN LISTS SK_HOST_ENTRY_NAMES)
  target_link_options(SKEngineTownJvmTest PRIVATE
                      "LINKER:--undefined=${SK_HOST_ENTRY_PREFIX}${entry}")
endforeach()
set_target_properties(SKEngineTownJvmTest PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/java)

file(GLOB SK_TOWN_JVM_TEST_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/town/java/org/skengine/test/*.java)
add_jar(SKTownJvmTests SOURCES ${SK_TOWN_JVM_TEST_SOURCES} INCLUDE_JARS SKDesktopHost SKJvmTests
        OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
add_dependencies(SKTownJvmTests SKEngineTownJvmTest SKInspect content)

get_target_property(sk_town_tests_jar SKTownJvmTests JAR_FILE)
foreach(group IN ITEMS town-walk town-walk-large town-gallery town-gallery-large)
  # The JDK's font rasteriser (the pictures' texts) trips -Xcheck:jni.
  sk_add_jvm_test(GROUP ${group} CLASS TownWalkJvmTests LIBRARY SKEngineTownJvmTest
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_town_tests_jar}"
                  OPTIONS -Xshare:auto -Djava.awt.headless=true
                  ENVIRONMENT ${sk_jvm_environment}
                              "SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content"
                              "SK_SAVE_FOLDER=${CMAKE_BINARY_DIR}/jvm-town/${group}/save/"
                              "SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>"
                              "SK_TOWN_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/town"
                  TIMEOUT 180)
endforeach()
