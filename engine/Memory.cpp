#include "engine/Memory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The data starts at a boundary fit for any type.
constexpr size_t kDataOffset = (sizeof(Memory::Header) + alignof(std::max_align_t) - 1) /
                               alignof(std::max_align_t) * alignof(std::max_align_t);

// Blocks are recognised by looking their data address up among the live
// blocks (kept sorted), never by reading memory in front of an unknown pointer.
std::vector<uintptr_t>& liveBlocks() {
  static std::vector<uintptr_t> blocks;
  return blocks;
}

bool isLive(uintptr_t data) {
  const std::vector<uintptr_t>& blocks = liveBlocks();
  return std::binary_search(blocks.begin(), blocks.end(), data);
}

void addLive(uintptr_t data) {
  std::vector<uintptr_t>& blocks = liveBlocks();
  blocks.insert(std::lower_bound(blocks.begin(), blocks.end(), data), data);
}

void removeLive(uintptr_t data) {
  std::vector<uintptr_t>& blocks = liveBlocks();
  std::vector<uintptr_t>::iterator it = std::lower_bound(blocks.begin(), blocks.end(), data);
  if (it != blocks.end() && *it == data) blocks.erase(it);
}

Memory::Header* headerOf(uintptr_t data) {
  return reinterpret_cast<Memory::Header*>(data - kDataOffset);
}

// The data address of the block p is the data pointer of, or 0.
uintptr_t blockData(void* p, bool* advanced) {
  if (!p) return 0;
  uintptr_t address = reinterpret_cast<uintptr_t>(p);
  if (isLive(address)) {
    *advanced = false;
    return address;
  }
  uintptr_t back = address - sizeof(uint32_t);
  if (address >= sizeof(uint32_t) && isLive(back)) {
    // Only a block with room for the skipped word has such a pointer.
    if (headerOf(back)->size >= sizeof(uint32_t) ||
        (headerOf(back)->flags & Memory::kAdvancedFlag)) {
      *advanced = true;
      return back;
    }
  }
  return 0;
}

}  // namespace

void* Memory::alloc(unsigned int size) {
  if (static_cast<size_t>(size) > SIZE_MAX - kDataOffset) return nullptr;
  unsigned char* block = static_cast<unsigned char*>(std::calloc(1, kDataOffset + size));
  if (!block) return nullptr;
  Header* header = reinterpret_cast<Header*>(block);
  header->size = size;
  header->refCount = 0;
  header->flags = 0;
  void* data = block + kDataOffset;
  addLive(reinterpret_cast<uintptr_t>(data));
  return data;
}

Memory::Header* Memory::seekHeader(void* p) {
  bool advanced = false;
  uintptr_t data = blockData(p, &advanced);
  if (!data) return nullptr;
  Header* header = headerOf(data);
  if (advanced && !(header->flags & kAdvancedFlag)) {
    header->flags |= kAdvancedFlag;
    header->size -= sizeof(uint32_t);
  }
  return header;
}

unsigned int Memory::getSize(void* p) {
  Header* header = seekHeader(p);
  return header ? header->size : 0;
}

void Memory::addref(void* p) {
  if (Header* header = seekHeader(p)) ++header->refCount;
}

int Memory::release(void* p) {
  Header* header = seekHeader(p);
  if (!header) return 0;
  return --header->refCount;
}

int Memory::getRef(void* p) {
  Header* header = seekHeader(p);
  return header ? header->refCount : 0;
}

void Memory::free(void* p) {
  if (!p) return;
  bool advanced = false;
  uintptr_t data = blockData(p, &advanced);
  if (!data) {
    std::free(p);
    return;
  }
  removeLive(data);
  std::free(headerOf(data));
}
