#pragma once

// Counts every allocation of the program that includes it, so that a test or
// a benchmark can show that a piece of code allocates nothing. It replaces
// the global operators new and delete: include it in exactly one source file
// of a program; the program's other sources that read the count define
// SK_ALLOCATION_COUNT_ONLY before including it. (The replacements pair
// malloc with free throughout, which the compiler cannot see across the
// replaced operators.)

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace testsupport {

// Allocations since the program started.
inline std::size_t& allocationCount() {
  static std::size_t count = 0;
  return count;
}

}  // namespace testsupport

#ifndef SK_ALLOCATION_COUNT_ONLY

void* operator new(std::size_t size) {
  ++testsupport::allocationCount();
  if (void* p = std::malloc(size ? size : 1)) return p;
  std::abort();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++testsupport::allocationCount();
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

#endif  // SK_ALLOCATION_COUNT_ONLY
