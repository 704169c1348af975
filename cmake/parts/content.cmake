# The sample content: the tool that makes it from the readable sources in
# content/ (tools/skcontent), the pack it makes in content/ of the build tree
# (plain/ for inspection, pack/ scrambled as the engine reads it, SHA256SUMS,
# saves/ with the save presets), the checker that fails the build, and the
# tests of all of it. The tool runs on the build machine only: the 32-bit ARM
# lane builds none of this and needs none of its packages.

if(CMAKE_CROSSCOMPILING OR SK_BUILD_FUZZERS)
  return()
endif()

find_package(Freetype REQUIRED)
find_path(SK_CONTENT_FONT_DIR DejaVuSans-Bold.ttf
          PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH
          DOC "Folder of the DejaVu fonts (fonts-dejavu-core) the textures' words are drawn with")
if(NOT SK_CONTENT_FONT_DIR)
  message(FATAL_ERROR "DejaVu fonts not found: install fonts-dejavu-core (tools/install-deps)")
endif()

file(GLOB SK_CONTENT_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/skcontent/*.cpp)
list(REMOVE_ITEM SK_CONTENT_TOOL_SOURCES ${CMAKE_SOURCE_DIR}/tools/skcontent/main.cpp)
add_library(skcontent_lib STATIC ${SK_CONTENT_TOOL_SOURCES})
target_link_libraries(skcontent_lib PUBLIC skengine_core sk_fixtures Freetype::Freetype)
# Painting and hashing megabytes of texels: optimised even in a debug tree.
target_compile_options(skcontent_lib PRIVATE -O2)
add_executable(skcontent ${CMAKE_SOURCE_DIR}/tools/skcontent/main.cpp)
set_target_properties(skcontent PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
target_link_libraries(skcontent PRIVATE skcontent_lib)

# ---- The pack, one step per source ----

set(SK_CONTENT_SOURCE_DIR ${CMAKE_SOURCE_DIR}/content)
set(SK_CONTENT_DIR ${CMAKE_BINARY_DIR}/content)
set(SK_CONTENT_TEXTS ${CMAKE_SOURCE_DIR}/data/text/en.txt)
set(sk_stamps ${SK_CONTENT_DIR}/stamps)
file(MAKE_DIRECTORY ${sk_stamps})
file(GLOB sk_schemas CONFIGURE_DEPENDS ${SK_CONTENT_SOURCE_DIR}/schema/*.schema)
file(GLOB sk_tables CONFIGURE_DEPENDS ${SK_CONTENT_SOURCE_DIR}/tables/*.tbl)
file(GLOB sk_textures CONFIGURE_DEPENDS ${SK_CONTENT_SOURCE_DIR}/textures/*.tex)
file(GLOB sk_screens CONFIGURE_DEPENDS ${SK_CONTENT_SOURCE_DIR}/screens/*.screen)
file(GLOB sk_presets CONFIGURE_DEPENDS ${SK_CONTENT_SOURCE_DIR}/presets/*.preset)
file(GLOB sk_rigs CONFIGURE_DEPENDS ${SK_CONTENT_SOURCE_DIR}/models/*.rig)
file(GLOB sk_models CONFIGURE_DEPENDS ${SK_CONTENT_SOURCE_DIR}/models/*.model)
file(GLOB sk_motions CONFIGURE_DEPENDS ${SK_CONTENT_SOURCE_DIR}/models/*.motion)
file(GLOB sk_skins CONFIGURE_DEPENDS ${SK_CONTENT_SOURCE_DIR}/models/*.skins)
file(GLOB sk_fscripts CONFIGURE_DEPENDS ${SK_CONTENT_SOURCE_DIR}/scripts/*.fsc)
file(GLOB sk_wscripts CONFIGURE_DEPENDS ${SK_CONTENT_SOURCE_DIR}/scripts/*.wsc)
file(GLOB sk_uianims CONFIGURE_DEPENDS ${SK_CONTENT_SOURCE_DIR}/hud/*.uia)

set(sk_made)
foreach(source IN LISTS sk_tables)
  get_filename_component(stem ${source} NAME)
  add_custom_command(
    OUTPUT ${sk_stamps}/${stem}.stamp
    COMMAND skcontent table ${SK_CONTENT_SOURCE_DIR} ${source} ${SK_CONTENT_DIR}/plain
            --stamp ${sk_stamps}/${stem}.stamp
    DEPENDS skcontent ${source} ${sk_schemas}
    COMMENT "Content table ${stem}" VERBATIM)
  list(APPEND sk_made ${sk_stamps}/${stem}.stamp)
endforeach()
foreach(source IN LISTS sk_textures)
  get_filename_component(stem ${source} NAME)
  add_custom_command(
    OUTPUT ${sk_stamps}/${stem}.stamp
    COMMAND skcontent texture ${SK_CONTENT_SOURCE_DIR} ${source} ${SK_CONTENT_DIR}/plain
            --texts ${SK_CONTENT_TEXTS} --fonts ${SK_CONTENT_FONT_DIR}
            --stamp ${sk_stamps}/${stem}.stamp
    DEPENDS skcontent ${source} ${SK_CONTENT_TEXTS}
    COMMENT "Content texture ${stem}" VERBATIM)
  list(APPEND sk_made ${sk_stamps}/${stem}.stamp)
endforeach()

# Models and motions read their rig; skins read their model's layout; frame
# scripts read their rig's bones and weapon scripts their model's.
set(sk_sources_model ${sk_models})
set(sk_sources_motion ${sk_motions})
set(sk_sources_skins ${sk_skins})
set(sk_sources_fscript ${sk_fscripts})
set(sk_sources_wscript ${sk_wscripts})
set(sk_sources_uianim ${sk_uianims})
foreach(kind IN ITEMS model motion skins fscript wscript uianim)
  foreach(source IN LISTS sk_sources_${kind})
    get_filename_component(stem ${source} NAME)
    add_custom_command(
      OUTPUT ${sk_stamps}/${stem}.stamp
      COMMAND skcontent ${kind} ${SK_CONTENT_SOURCE_DIR} ${source} ${SK_CONTENT_DIR}/plain
              --stamp ${sk_stamps}/${stem}.stamp
      DEPENDS skcontent ${source} ${sk_rigs} ${sk_models}
      COMMENT "Content ${kind} ${stem}" VERBATIM)
    list(APPEND sk_made ${sk_stamps}/${stem}.stamp)
  endforeach()
endforeach()

add_custom_command(
  OUTPUT ${SK_CONTENT_DIR}/SHA256SUMS
  COMMAND skcontent pack ${SK_CONTENT_DIR}/plain ${SK_CONTENT_DIR}/pack ${SK_CONTENT_DIR}/SHA256SUMS
  DEPENDS skcontent ${sk_made}
  COMMENT "Content pack" VERBATIM)
# The textures' cells, for the coverage check of the JVM runs (platform/inspect).
add_custom_command(
  OUTPUT ${SK_CONTENT_DIR}/cells.txt
  COMMAND skcontent cells ${SK_CONTENT_SOURCE_DIR} ${SK_CONTENT_DIR}/cells.txt
  DEPENDS skcontent ${sk_textures}
  COMMENT "Content cells" VERBATIM)
add_custom_command(
  OUTPUT ${sk_stamps}/verify.stamp
  COMMAND skcontent verify ${SK_CONTENT_SOURCE_DIR} ${SK_CONTENT_DIR}/pack --texts ${SK_CONTENT_TEXTS}
          --stamp ${sk_stamps}/verify.stamp
  DEPENDS skcontent ${SK_CONTENT_DIR}/SHA256SUMS ${SK_CONTENT_SOURCE_DIR}/manifest.txt
          ${sk_schemas} ${sk_textures} ${sk_screens} ${sk_models} ${sk_motions} ${sk_skins}
          ${sk_fscripts} ${sk_wscripts} ${sk_uianims}
          ${SK_CONTENT_TEXTS}
  COMMENT "Content check" VERBATIM)

# Save presets, each also with developer flag 0 (a touch skips the logo).
set(sk_saves)
foreach(source IN LISTS sk_presets)
  get_filename_component(preset ${source} NAME_WE)
  foreach(variant "" "-skiplogo")
    if(variant STREQUAL "")
      set(flag "")
    else()
      set(flag --skip-logo)
    endif()
    add_custom_command(
      OUTPUT ${sk_stamps}/preset-${preset}${variant}.stamp
      COMMAND skcontent preset ${source} ${SK_CONTENT_DIR}/saves/${preset}${variant} ${flag}
      COMMAND ${CMAKE_COMMAND} -E touch ${sk_stamps}/preset-${preset}${variant}.stamp
      DEPENDS skcontent ${source}
      COMMENT "Save preset ${preset}${variant}" VERBATIM)
    list(APPEND sk_saves ${sk_stamps}/preset-${preset}${variant}.stamp)
  endforeach()
endforeach()

add_custom_target(content ALL DEPENDS ${sk_stamps}/verify.stamp ${SK_CONTENT_DIR}/cells.txt ${sk_saves})

# ---- Tests ----

if(NOT SK_BUILD_TESTS)
  return()
endif()

file(GLOB SK_CONTENT_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/content/*_test.cpp)
add_executable(test_content ${SK_CONTENT_TEST_SOURCES})
target_link_libraries(test_content PRIVATE skcontent_lib sk_test_support GTest::gtest_main)
add_dependencies(test_content content)
target_compile_definitions(test_content PRIVATE SK_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  SK_TEST_CONTENT_DIR="${SK_CONTENT_DIR}" SK_TEST_CONTENT_FONT_DIR="${SK_CONTENT_FONT_DIR}")
gtest_discover_tests(test_content DISCOVERY_MODE PRE_TEST)

# The sample pack's hunt scripts run by the hunt's own interpreters, the
# monster's frame script and the weapon's scripts, and the real Quillbeak on
# the pack's files (the staged hunt code with the hunt's doubles of the
# neighbours it still lacks, the weapon tests' hunter, the monster tests'
# world).
file(GLOB SK_CONTENT_HUNT_TEST_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/content/hunt/*_test.cpp)
file(GLOB sk_content_hunt_doubles CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/hunt/doubles/*.cpp)
add_executable(test_content_hunt ${SK_CONTENT_HUNT_TEST_SOURCES} ${sk_content_hunt_doubles}
                                 ${CMAKE_SOURCE_DIR}/tests/weapons/WeaponTestEnvironment.cpp
                                 ${CMAKE_SOURCE_DIR}/tests/monsters/MonsterWorld.cpp)
target_link_libraries(test_content_hunt PRIVATE skcontent_lib skengine_staged sk_fixtures
                                                sk_test_support GTest::gtest_main)
add_dependencies(test_content_hunt content)
target_compile_definitions(test_content_hunt PRIVATE SK_TEST_CONTENT_DIR="${SK_CONTENT_DIR}")
gtest_discover_tests(test_content_hunt DISCOVERY_MODE PRE_TEST)

# Two builds give the same bytes: a fresh build's checksum list is the
# build tree's.
add_test(NAME content.deterministic
         COMMAND ${CMAKE_COMMAND} -DSKCONTENT=$<TARGET_FILE:skcontent> -DSOURCE=${SK_CONTENT_SOURCE_DIR}
                 -DTEXTS=${SK_CONTENT_TEXTS} -DFONTS=${SK_CONTENT_FONT_DIR} -DBUILT=${SK_CONTENT_DIR}
                 -DWORK=${CMAKE_BINARY_DIR}/content-tests/again
                 -P ${CMAKE_SOURCE_DIR}/tools/skcontent/tests/RunDeterminismTest.cmake)
# skengine prints every table of the pack, in the fixture tool's description
# format, so faithfully that the fixture tool builds the same bytes back.
add_test(NAME content.skengine-prints
         COMMAND ${CMAKE_COMMAND} -DSKENGINE=$<TARGET_FILE:skengine> -DSKFIXTURE=$<TARGET_FILE:skfixture>
                 -DPACK=${SK_CONTENT_DIR}/pack -DWORK=${CMAKE_BINARY_DIR}/content-tests/prints
                 -P ${CMAKE_SOURCE_DIR}/tools/skcontent/tests/RunPrintEveryTable.cmake)
# The screens' gallery: every layout of content/screens on both display
# types, as PNGs in content/gallery of the build tree.
add_test(NAME content.gallery
         COMMAND skcontent gallery ${SK_CONTENT_SOURCE_DIR} ${SK_CONTENT_DIR}/pack
                 ${SK_CONTENT_DIR}/gallery --texts ${SK_CONTENT_TEXTS} --fonts ${SK_CONTENT_FONT_DIR})
