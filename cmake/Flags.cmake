# Floating point must be exact to the source on every target: replays repeat a
# hunt from its seed and its input, so no contraction into fused multiply-add,
# no fast-math family, no excess precision.
add_compile_options(-ffp-contract=off -fno-fast-math)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
  add_compile_options(-msse2 -mfpmath=sse)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^arm")
  add_compile_options(-march=armv7-a -mfpu=vfpv3-d16 -mfloat-abi=hard)
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

if(SK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Guard against anyone slipping a fast-math flag in through the cache.
foreach(var CMAKE_C_FLAGS CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_RELEASE CMAKE_CXX_FLAGS_DEBUG
            CMAKE_CXX_FLAGS_RELWITHDEBINFO)
  if("${${var}}" MATCHES "fast-math|Ofast|funsafe-math|ffinite-math|fassociative-math")
    message(FATAL_ERROR "${var} holds a flag that breaks exact floating point: ${${var}}")
  endif()
endforeach()
