# The town's JVM tests. The gallery of the hunter's log: its exercises join
# the JVM test library, and the group writes a PNG of each look of the log's
# pages on both display types, over the sample content's pack, into
# town-gallery/ of the build tree.
if(TARGET SKEngineJvmTest AND TARGET SKJvmTests AND TARGET content)
  file(GLOB SK_TOWN_JVM_NATIVE_SOURCES CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/tests/jvm/town/native/*.cpp)
  target_sources(SKEngineJvmTest PRIVATE ${SK_TOWN_JVM_NATIVE_SOURCES})
  file(GLOB SK_TOWN_JVM_TEST_SOURCES CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/tests/jvm/town/java/org/skengine/test/*.java)
  add_jar(SKTownJvmTests SOURCES ${SK_TOWN_JVM_TEST_SOURCES} INCLUDE_JARS SKDesktopHost SKJvmTests
          OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
  add_dependencies(SKTownJvmTests SKEngineJvmTest content)
  get_target_property(sk_town_tests_jar SKTownJvmTests JAR_FILE)
  # The JDK's font rasteriser trips -Xcheck:jni, so the gallery runs without it.
  sk_add_jvm_test(GROUP town-gallery CLASS TownJvmTests
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_town_tests_jar}"
                  OPTIONS -Xshare:auto -Djava.awt.headless=true
                  ENVIRONMENT ${sk_jvm_environment}
                              "SK_TOWN_GALLERY_DIR=${CMAKE_BINARY_DIR}/town-gallery"
                              "SK_CONTENT_PACK=${CMAKE_BINARY_DIR}/content/pack/"
                  TIMEOUT 180)
endif()

# The shipped library walked through the hunter's log on the sample content,
# with a fresh copy of the unlocked save preset (every level cleared, several
# titles held) for each group. The walk's program joins the game tests' jar
# (tests/jvm/game); its pictures go to frames/game/ with the other walks'.
if(NOT TARGET SKGameJvmTests)
  return()
endif()

set(sk_town_work ${CMAKE_BINARY_DIR}/jvm-game)
foreach(group IN ITEMS game-huntlog game-huntlog-large)
  set(saves ${sk_town_work}/${group}/saves)
  add_test(NAME jvm.${group}.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${saves})
  add_test(NAME jvm.${group}.saves
           COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/content/saves/unlocked ${saves})
  set_tests_properties(jvm.${group}.clean jvm.${group}.saves PROPERTIES FIXTURES_SETUP ${group}-saves)
  set_tests_properties(jvm.${group}.saves PROPERTIES DEPENDS jvm.${group}.clean)
  add_test(NAME jvm.${group}
           COMMAND ${Java_JAVA_EXECUTABLE} -Xshare:auto -Djava.awt.headless=true
                   -cp "${sk_host_jar}:${sk_tests_jar}:${sk_game_tests_jar}"
                   org.skengine.test.HuntLogWalkJvmTests ${group} $<TARGET_FILE:SKEngine>)
  set_tests_properties(jvm.${group} PROPERTIES
    FIXTURES_REQUIRED ${group}-saves
    ENVIRONMENT "${sk_jvm_environment};SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content;SK_SAVE_FOLDER=${saves}/;SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>;SK_GAME_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/game"
    FAIL_REGULAR_EXPRESSION "WARNING in native method|FATAL ERROR|ERROR: AddressSanitizer|runtime error:"
    TIMEOUT 180)
endforeach()
