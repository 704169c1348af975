# The side screens' build settings. The review prompt opens the store page
# where players review the game; the address is the build's to give (a
# device build names its store page), and an empty one opens nothing.
set(SK_REVIEW_ADDRESS "" CACHE STRING
    "Address of the store page the review prompt opens; empty opens nothing")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/side/StateAppStore.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS "SK_REVIEW_ADDRESS=\"${SK_REVIEW_ADDRESS}\"")
