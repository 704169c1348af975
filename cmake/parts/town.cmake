# The town screens through the desktop host in a real JVM, in a test build
# of their own: the engine of the shipped library and an application (the
# game's, through the createAppilcation seam) whose first screen opens the
# equipment overview when the test asks (no road of the shipped game reaches
# it yet: the quest preparation is not built) or hands over to a page of the
# hunter's log, on the sample content's pack and a fresh copy of the
# "unlocked" save preset for each group, with the desktop inspection library
# beside it for the record and the pictures. The walks' pictures go to
# frames/town/; the gallery group writes a PNG of each look of the log's
# pages on both display types into town-gallery/. The shop groups
# (ShopJvmTests) copy the "veteran" preset into their save folder
# themselves and write their pictures to frames/town/ as well.
if(TARGET SKEngineJvmTest AND TARGET SKJvmTests AND TARGET SKInspect AND TARGET content)
  file(GLOB SK_TOWN_JVM_NATIVE_SOURCES CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/tests/jvm/town/native/*.cpp)
  add_library(SKEngineTownJvmTest SHARED
    ${SK_TOWN_JVM_NATIVE_SOURCES}
    ${CMAKE_SOURCE_DIR}/tests/jvm/native/Probe.cpp
    ${CMAKE_SOURCE_DIR}/tests/jvm/native/FrameActions.cpp)
  target_link_libraries(SKEngineTownJvmTest PRIVATE skengine_core)
  foreach(entry IN LISTS SK_HOST_ENTRY_NAMES)
    target_link_options(SKEngineTownJvmTest PRIVATE
                        "LINKER:--undefined=${SK_HOST_ENTRY_PREFIX}${entry}")
  endforeach()
  set_target_properties(SKEngineTownJvmTest PROPERTIES
                        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/java)

  file(GLOB SK_TOWN_JVM_TEST_SOURCES CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/tests/jvm/town/java/org/skengine/test/*.java)
  add_jar(SKTownJvmTests SOURCES ${SK_TOWN_JVM_TEST_SOURCES} INCLUDE_JARS SKDesktopHost SKJvmTests
          OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
  add_dependencies(SKTownJvmTests SKEngineTownJvmTest SKInspect content)
  get_target_property(sk_town_tests_jar SKTownJvmTests JAR_FILE)

  set(sk_town_work ${CMAKE_BINARY_DIR}/jvm-town)
  foreach(group IN ITEMS town-walk town-walk-large town-coop town-coop-large town-bow town-bow-large
                         town-gallery)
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
                                "SK_CONTENT_PACK=${CMAKE_BINARY_DIR}/content/pack/"
                                "SK_SAVE_FOLDER=${saves}/"
                                "SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>"
                                "SK_TOWN_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/town"
                                "SK_TOWN_GALLERY_DIR=${CMAKE_BINARY_DIR}/town-gallery"
                    TIMEOUT 180)
    set_tests_properties(jvm.${group} PROPERTIES FIXTURES_REQUIRED ${group}-saves)
  endforeach()

  # The JDK's font rasteriser (the pictures' texts) trips -Xcheck:jni.
  foreach(group IN ITEMS shop-walk shop-walk-large shop-gallery shop-gallery-large)
    sk_add_jvm_test(GROUP ${group} CLASS ShopJvmTests LIBRARY SKEngineTownJvmTest
                    CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_town_tests_jar}"
                    OPTIONS -Xshare:auto -Djava.awt.headless=true
                    ENVIRONMENT ${sk_jvm_environment}
                                "SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content"
                                "SK_SAVE_FOLDER=${sk_town_work}/${group}/save/"
                                "SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>"
                                "SK_TOWN_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/town"
                    TIMEOUT 180)
  endforeach()
endif()

# The shipped library walked through the hunter's log on the sample content,
# with a fresh copy of the unlocked save preset (every level cleared, several
# titles held) for each group. The walk's program joins the game tests' jar
# (tests/jvm/game); its pictures go to frames/game/ with the other walks'.
if(NOT TARGET SKGameJvmTests)
  return()
endif()

set(sk_huntlog_work ${CMAKE_BINARY_DIR}/jvm-game)
foreach(group IN ITEMS game-huntlog game-huntlog-large)
  set(saves ${sk_huntlog_work}/${group}/saves)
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
