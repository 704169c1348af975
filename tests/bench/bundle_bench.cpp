// Saving and loading a save-sized Bundle: about 70 entries and 5 KB, the size
// of the player's progress file, written at every change the screens make.
#include "engine/String.h"
#include "engine/files/Bundle.h"
#include "engine/files/ByteArrayBufferReader.h"
#include "engine/files/ByteArrayBufferWriter.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Entry count: 59 counters, one float, three strings and eight arrays make 71 distinct keys, and
// the arrays alone carry 3250 bytes. Keys and values are the same on every call, which the merge
// benchmark relies on.
void fillSave(Bundle& bundle) {
  for (int i = 0; i < 59; ++i)
    bundle.setS32(("m_iProgressCounter" + std::to_string(i)).c_str(), i * 1237);
  bundle.setFloat("m_fPlayTimeScale", 1.25f);
  bundle.setString("m_sMyName", "\xE3\x83\x8F\xE3\x83\xB3\xE3\x82\xBF\xE3\x83\xBC");
  bundle.setString("m_sTwitterAccount", "hunter_account");
  bundle.setString("m_sGuildTitle", "Apprentice");
  // Held items, materials, equipment levels, quest clears and the like.
  const int sizes[] = {900, 700, 600, 400, 300, 200, 100, 50};
  // Numbers the array keys and also shifts each block's bytes, so blocks differ: byte 10 of block
  // 1 is 10 * 31 + 1 = 311, stored as 55.
  int n = 0;
  for (int size : sizes) {
    std::vector<unsigned char> block(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
      block[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i * 31 + n);
    // n advances here, after the fill loop has used it, so a block's key and its contents share
    // one number.
    bundle.setArray(("m_pBlock" + std::to_string(n++)).c_str(), block.data(), size);
  }
}

std::vector<unsigned char> saveBytes() {
  Bundle bundle;
  fillSave(bundle);
  // 64 KB leaves ample room for the roughly 5 KB stream. The writer is given this vector's
  // storage, so the vector must not be resized until writing is done.
  std::vector<unsigned char> block(1 << 16);
  ByteArrayBufferWriter writer(ByteArrayBufferWriter::eMemoryNotOwned, block.data(),
                               static_cast<int>(block.size()));
  bundle.serialize(&writer);
  // Cut to the written length, so that readers and the byte counts don't take in the unused tail.
  block.resize(static_cast<std::size_t>(writer.getWriteSize()));
  return block;
}

void BM_BundleSerialize(benchmark::State& state) {
  Bundle bundle;
  fillSave(bundle);
  std::vector<unsigned char> block(1 << 16);
  int written = 0;
  for (auto _ : state) {
    // A new writer each pass starts again at the front of the same block; the block is allocated
    // once, outside the timing.
    ByteArrayBufferWriter writer(ByteArrayBufferWriter::eMemoryNotOwned, block.data(),
                                 static_cast<int>(block.size()));
    bundle.serialize(&writer);
    written = writer.getWriteSize();
    benchmark::DoNotOptimize(block.data());
  }
  state.counters["entries"] = bundle.getEntryCount();
  state.counters["bytes"] = written;
  // The bundle doesn't change between passes, so the last pass's size stands for each of them.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * written);
}
BENCHMARK(BM_BundleSerialize);

// A load at start: a fresh Bundle filled from the file.
void BM_BundleDeserialize(benchmark::State& state) {
  std::vector<unsigned char> bytes = saveBytes();
  for (auto _ : state) {
    // Building and destroying the Bundle is part of the timed pass, unlike in the merge below.
    Bundle bundle;
    ByteArrayBufferReader reader(ByteArrayBufferReader::eMemoryNotOwned, bytes.data(),
                                 static_cast<int>(bytes.size()));
    bundle.deserialize(&reader);
    benchmark::DoNotOptimize(bundle.getEntryCount());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_BundleDeserialize);

// Reading a file over a Bundle that already holds every key: each one is
// overwritten in place.
void BM_BundleDeserializeMerge(benchmark::State& state) {
  std::vector<unsigned char> bytes = saveBytes();
  Bundle bundle;
  // Filled before timing, so even the first pass meets existing keys.
  fillSave(bundle);
  for (auto _ : state) {
    ByteArrayBufferReader reader(ByteArrayBufferReader::eMemoryNotOwned, bytes.data(),
                                 static_cast<int>(bytes.size()));
    bundle.deserialize(&reader);
    benchmark::DoNotOptimize(bundle.getEntryCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_BundleDeserializeMerge);

}  // namespace
