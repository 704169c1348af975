# The weapon's programs. The scripted hunt of the replay checks writes the
# digest of its frames to digests/ of the build tree and its recording and
# last state to replays/ (tools/test compares the digests of the two lanes
# and plays the host lane's recording on the 32-bit ARM lane); the kinds'
# pictures go to frames/weapons/.
if(TARGET test_weapons)
  target_compile_definitions(test_weapons PRIVATE
    SK_DIGEST_DIR="${CMAKE_BINARY_DIR}/digests"
    SK_REPLAY_DIR="${CMAKE_BINARY_DIR}/replays"
    SK_FRAMES_DIR="${CMAKE_BINARY_DIR}/frames")
endif()

# The fuzz targets over weapon script tables and replay records play the
# same scripted hunt, over the staged weapon and the hunt's doubles.
foreach(target IN ITEMS fuzz_weapon_script fuzz_weapon_replay)
  if(TARGET ${target})
    target_sources(${target} PRIVATE ${SK_HUNT_DOUBLE_SOURCES}
                   ${CMAKE_SOURCE_DIR}/tests/weapons/ReplayHunt.cpp)
    target_link_libraries(${target} PRIVATE skengine_staged sk_fixtures)
  endif()
endforeach()

# The allocation check (a test folder of its own, since it replaces operator
# new) plays the scripted hunt too.
if(TARGET test_weapons_alloc)
  target_sources(test_weapons_alloc PRIVATE ${SK_HUNT_DOUBLE_SOURCES}
                 ${CMAKE_SOURCE_DIR}/tests/weapons/ReplayHunt.cpp)
endif()

# The benchmark of the weapon's work runs the scripted hunt as well.
if(TARGET weapon_bench)
  target_sources(weapon_bench PRIVATE ${SK_HUNT_DOUBLE_SOURCES}
                 ${CMAKE_SOURCE_DIR}/tests/weapons/ReplayHunt.cpp)
endif()

# The weapon's JVM exercises (tests/jvm/hunt/native) use the scripted hunt's
# world; they are part of the hunt's JVM test library.
if(TARGET SKEngineHuntJvmTest)
  target_sources(SKEngineHuntJvmTest PRIVATE ${CMAKE_SOURCE_DIR}/tests/weapons/ReplayHunt.cpp)
endif()
