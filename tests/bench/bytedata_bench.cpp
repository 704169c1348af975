// Cell lookups in a large table: the scripts, players and monsters read cells
// every frame, so a lookup must be one array access and allocate nothing.
#include "engine/files/ByteDataControl.h"
#include "tools/fixtures/DatTableFixture.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

// Every allocation of this program is counted, to show that none happens
// while cells are read.
#include "tests/support/CountedAllocations.h"

namespace {

constexpr int kRows = 20000;
constexpr int kColumns = 12;

const ByteDataControl& largeTable() {
  static ByteDataControl* table = [] {
    std::string description = "columns s4 s2 u1 s1 u2 s4 s3 u4 s2 s2 u1 t8\n";
    for (int r = 0; r < kRows; ++r) {
      description += std::to_string(r * 7 - 5000) + " " + std::to_string(r % 30000 - 15000) + " " +
                     std::to_string(r % 256) + " " + std::to_string(r % 256 - 128) + " " +
                     std::to_string(r % 65536) + " " + std::to_string(-r) + " " +
                     std::to_string(r * 3) + " " + std::to_string(r * 11) + " " +
                     std::to_string(r % 100) + " " + std::to_string(-(r % 100)) + " " +
                     std::to_string(r % 7) + " r" + std::to_string(r % 1000) + "\n";
    }
    std::vector<uint8_t> bytes;
    std::string error;
    if (!buildDatTable(description, &bytes, &error)) std::abort();
    return new ByteDataControl(bytes.data(), static_cast<int>(bytes.size()));
  }();
  return *table;
}

// Sequential scan of every number cell, as a script reader walks its rows.
void BM_GetNumberScan(benchmark::State& state) {
  const ByteDataControl& table = largeTable();
  const std::size_t before = testsupport::allocationCount();
  for (auto _ : state) {
    int sum = 0;
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumns - 1; ++c) sum += table.getNumber(r, c);
    }
    benchmark::DoNotOptimize(sum);
  }
  const std::size_t allocations = testsupport::allocationCount() - before;
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations != 0) state.SkipWithError("reading cells allocated memory");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRows * (kColumns - 1));
}
BENCHMARK(BM_GetNumberScan);

// Scattered lookups, including some outside the table.
void BM_GetNumberScattered(benchmark::State& state) {
  const ByteDataControl& table = largeTable();
  std::vector<int> rows(4096);
  std::vector<int> columns(4096);
  unsigned seed = 12345;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    seed = seed * 1103515245u + 12345u;
    rows[i] = static_cast<int>(seed % (kRows + 10)) - 5;
    columns[i] = static_cast<int>((seed >> 16) % (kColumns + 2)) - 1;
  }
  const std::size_t before = testsupport::allocationCount();
  for (auto _ : state) {
    int sum = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) sum += table.getNumber(rows[i], columns[i]);
    benchmark::DoNotOptimize(sum);
  }
  const std::size_t allocations = testsupport::allocationCount() - before;
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations != 0) state.SkipWithError("reading cells allocated memory");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(rows.size()));
}
BENCHMARK(BM_GetNumberScattered);

}  // namespace
