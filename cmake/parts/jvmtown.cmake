# The town screens through the desktop host in a real JVM. No road of the
# shipped game reaches them yet (the quest preparation is not built), so
# they run in a test build of their own: the engine of the shipped library
# and an application (the game's, through the createAppilcation seam) whose
# first screen opens the equipment overview when the test asks, on the
# sample content's pack and a copy of the "unlocked" save preset, with the
# desktop inspection library beside it for the record and the pictures.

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

set(sk_town_work ${CMAKE_BINARY_DIR}/jvm-town)
foreach(group IN ITEMS town-walk town-walk-large town-coop town-coop-large town-bow town-bow-large)
  set(saves ${sk_town_work}/${group}/saves)
  add_test(NAME jvm.${group}.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${saves})
  add_test(NAME jvm.${group}.saves
           COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/content/saves/unlocked ${saves})
  set_tests_properties(jvm.${group}.clean jvm.${group}.saves PROPERTIES FIXTURES_SETUP ${group}-saves)
  set_tests_properties(jvm.${group}.saves PROPERTIES DEPENDS jvm.${group}.clean)
  sk_add_jvm_test(GROUP ${group} CLASS TownJvmTests LIBRARY SKEngineTownJvmTest
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_town_tests_jar}"
                  # The pictures' fonts are the JDK's, whose own natives -Xcheck:jni
                  # flags; the engine's JNI use is checked by the other groups.
                  OPTIONS -Xshare:auto -Djava.awt.headless=true
                  ENVIRONMENT ${sk_jvm_environment}
                              "SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content"
                              "SK_SAVE_FOLDER=${saves}/"
                              "SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>"
                              "SK_TOWN_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/town"
                  TIMEOUT 180)
  set_tests_properties(jvm.${group} PROPERTIES FIXTURES_REQUIRED ${group}-saves)
endforeach()
