# Co-op matchmaking in a real JVM, on the results test build (the game's
# application, whose first screen opens the screen a test describes, with
# the real ad-hoc transport) and the sample content's pack with the veteran
# preset. relay-*: two devices in one JVM, each through a class loader of its
# own with its own copy of the library, a relay in the test carrying their
# Bluetooth calls across. match-gallery (and -large): one device on scripted
# link queues, the match screens as PNGs into build/<preset>/frames/coop/.
#
# The results test build is defined by a part that sorts after this one, so
# the groups are added once every part is read.

function(sk_add_relay_jvm_tests)
  if(NOT TARGET SKEngineResultsJvmTest OR NOT TARGET SKResultsJvmTests)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/tests/jvm/relay/java/org/skengine/test/*.java)
  add_jar(SKRelayJvmTests SOURCES ${sources}
          INCLUDE_JARS SKDesktopHost SKJvmTests SKResultsJvmTests
          OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
  add_dependencies(SKRelayJvmTests SKEngineResultsJvmTest SKInspect content)
  get_target_property(relay_jar SKRelayJvmTests JAR_FILE)
  get_target_property(results_jar SKResultsJvmTests JAR_FILE)

  set(work ${CMAKE_BINARY_DIR}/jvm-relay)
  # GROUP:CLASS
  foreach(entry relay-equipment:RelayJvmTests relay-retry:RelayJvmTests
                relay-cancel:RelayJvmTests match-gallery:MatchGalleryJvmTests
                match-gallery-large:MatchGalleryJvmTests)
    string(REPLACE ":" ";" entry "${entry}")
    list(GET entry 0 group)
    list(GET entry 1 class)
    set(saves ${work}/${group}/saves)
    add_test(NAME jvm.${group}.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${saves})
    add_test(NAME jvm.${group}.saves
             COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/content/saves/veteran
                     ${saves})
    set_tests_properties(jvm.${group}.clean jvm.${group}.saves PROPERTIES
                         FIXTURES_SETUP ${group}-saves)
    set_tests_properties(jvm.${group}.saves PROPERTIES DEPENDS jvm.${group}.clean)
    # The JDK's font rasteriser trips -Xcheck:jni, so the pictures' groups
    # run without it.
    set(options -Xshare:auto -Djava.awt.headless=true)
    if(class STREQUAL "RelayJvmTests")
      set(options -Xcheck:jni -Xshare:auto)
    endif()
    sk_add_jvm_test(GROUP ${group} CLASS ${class} LIBRARY SKEngineResultsJvmTest
                    CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${results_jar}:${relay_jar}"
                    OPTIONS ${options}
                    ENVIRONMENT ${sk_jvm_environment}
                                "SK_CONTENT_DIR=${CMAKE_BINARY_DIR}/content"
                                "SK_SAVE_FOLDER=${saves}/"
                                "SK_INSPECT_LIBRARY=$<TARGET_FILE:SKInspect>"
                                "SK_COOP_FRAMES_DIR=${CMAKE_BINARY_DIR}/frames/coop"
                    TIMEOUT 240)
    set_tests_properties(jvm.${group} PROPERTIES FIXTURES_REQUIRED ${group}-saves)
  endforeach()
  sk_jvm_coverage(jvm.match-gallery jvm.match-gallery-large)
endfunction()

cmake_language(DEFER CALL sk_add_relay_jvm_tests)
