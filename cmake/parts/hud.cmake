# The HUD's tests: the HUD meets the real hunters, monster, effect pool,
# arena and replay camera (staged), and the hunt's recording doubles of the
# neighbours still missing (tests/hunt/doubles: the weapon, the monster
# kinds, the co-op manager) join the programs that exercise the staged HUD
# code: the HUD's test program, its allocation count and its benchmark. They
# never reach the shipped library. (This part runs before hunt.cmake, so it
# lists them itself.)
file(GLOB SK_HUD_DOUBLE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/hunt/doubles/*.cpp)
foreach(target IN ITEMS test_hud test_hud_alloc hud_bench)
  if(TARGET ${target})
    target_sources(${target} PRIVATE ${SK_HUD_DOUBLE_SOURCES})
  endif()
endforeach()

# The HUD through the desktop host in a real JVM: a test library of its own
# (the JVM tests' natives and test application, the HUD's exercises, the
# staged code and the doubles above), so that no other program's natives
# meet these. The gallery group writes a PNG of each of the HUD's looks on
# both display types into hud-gallery/ of the build tree, over the sample
# content's sheets.
if(NOT TARGET SKEngineJvmTest OR NOT TARGET SKJvmTests)
  return()
endif()

file(GLOB SK_HUD_JVM_NATIVE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/jvm/hud/native/*.cpp)
add_library(SKEngineHudJvmTest SHARED ${SK_JVM_TEST_NATIVE_SOURCES} ${SK_HUD_JVM_NATIVE_SOURCES}
            ${SK_HUD_DOUBLE_SOURCES})
target_include_directories(SKEngineHudJvmTest PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(SKEngineHudJvmTest PRIVATE skengine_staged skengine_core sk_fixtures)
foreach(entry IN LISTS SK_HOST_ENTRY_NAMES)
  target_link_options(SKEngineHudJvmTest PRIVATE
                      "LINKER:--undefined=${SK_HOST_ENTRY_PREFIX}${entry}")
endforeach()
set_target_properties(SKEngineHudJvmTest PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/java)

file(GLOB SK_HUD_JVM_TEST_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/jvm/hud/java/org/skengine/test/*.java)
add_jar(SKHudJvmTests SOURCES ${SK_HUD_JVM_TEST_SOURCES} INCLUDE_JARS SKDesktopHost SKJvmTests
        OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
add_dependencies(SKHudJvmTests SKEngineHudJvmTest)

get_target_property(sk_hud_tests_jar SKHudJvmTests JAR_FILE)
set(SK_HUD_GALLERY_DIR ${CMAKE_BINARY_DIR}/hud-gallery)
foreach(group IN ITEMS hud-texts hud-gallery)
  # The JDK's font rasteriser trips -Xcheck:jni, so the gallery runs without it.
  if(group STREQUAL "hud-gallery")
    set(sk_jni_check "")
  else()
    set(sk_jni_check "-Xcheck:jni")
  endif()
  sk_add_jvm_test(GROUP ${group} CLASS HudJvmTests LIBRARY SKEngineHudJvmTest
                  CLASSPATH "${sk_host_jar}:${sk_tests_jar}:${sk_hud_tests_jar}"
                  OPTIONS ${sk_jni_check} -Xshare:auto -Djava.awt.headless=true
                  ENVIRONMENT ${sk_jvm_environment} "SK_HUD_GALLERY_DIR=${SK_HUD_GALLERY_DIR}"
                              "SK_CONTENT_PACK=${CMAKE_BINARY_DIR}/content/pack/"
                  TIMEOUT 600)
endforeach()
