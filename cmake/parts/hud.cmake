# The HUD's tests: test definitions of the neighbours the HUD still lacks
# (tests/hud/doubles) join the programs that exercise the staged HUD code:
# the HUD's test program, its allocation count and its benchmark. They never
# reach the shipped library.
file(GLOB SK_HUD_DOUBLE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/hud/doubles/*.cpp)
foreach(target IN ITEMS test_hud test_hud_alloc hud_bench)
  if(TARGET ${target})
    target_sources(${target} PRIVATE ${SK_HUD_DOUBLE_SOURCES})
  endif()
endforeach()
