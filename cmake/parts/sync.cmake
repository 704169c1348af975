# The co-op synchronisation's programs beyond its test folder: the fuzz
# target reaches the staged manager, so it links the staged code and the
# co-op tests' fake transport and hunter definitions.
if(TARGET fuzz_coop)
  target_sources(fuzz_coop PRIVATE ${CMAKE_SOURCE_DIR}/tests/hunt/net/FakeNetwork.cpp
                                   ${CMAKE_SOURCE_DIR}/tests/hunt/net/NetTestPlayer.cpp)
  target_link_libraries(fuzz_coop PRIVATE skengine_staged)
endif()
