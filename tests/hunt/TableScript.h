#pragma once

// Frame scripts run from tables made in memory (the benchmark, the
// allocation check, the fuzz target and the tests' own figure), and a busy
// table for them.

#include <string>
#include <vector>

#include "engine/files/ByteDataControl.h"
#include "hunt/Script.h"
#include "tools/fixtures/DatTableFixture.h"

namespace scripttest {

// The interpreter as its subclasses use it, with motion doing nothing; the
// table is handed over directly instead of being read from a file.
class TableScript : public Script {
 public:
  void motion() override {}
  // Owned from now on; the table held before is deleted.
  void setTable(ByteDataControl* table) {
    delete m_scriptTable;
    m_scriptTable = table;
  }
};

// The table of a fixture description, or none when the description is wrong.
inline ByteDataControl* tableOf(const std::string& description) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!buildDatTable(description, &bytes, &error)) return nullptr;
  return new ByteDataControl(bytes.data(), static_cast<int>(bytes.size()));
}

// A script table that keeps the interpreter busy the way a monster's does:
// script 1 (length 40) and script 2 (length 20), 30 command rows each, of
// registers, tests and skips, movement, turning, animation, colour, timer
// slots, attack values, a call into script 2 and the returns (script 1's at
// frame 39 resets the interpreter). Nothing in it reaches the HUD, sounds or
// effects.

inline std::string busyScriptTable() {
  std::string rows = "columns s4 s4 s4 s4 s4 s4\n";
  rows += "1 40 30 0 0 0\n";
  rows +=
      "0 40 21 1 0 1\n0 40 4 2 1 5\n0 40 6 1 2 1\n0 40 11 1 1 1\n0 40 21 3 3 2\n"
      "0 40 5 2 3 40\n2 10 1 4 500 0\n4 6 2 3 90 45\n5 10 3 1 0 300\n6 8 28 0 0 200\n"
      "8 0 12 10 3 0\n9 0 25 1 2 3\n10 0 14 2 0 100\n10 0 21 1 4 1\n12 3 11 1 4 2\n"
      "12 3 21 1 5 1\n12 3 21 1 6 1\n14 20 6 3 7 1\n15 0 7 3 10 20\n16 0 8 1 2 3\n"
      "17 0 36 0 5 0\n18 5 4 8 8 1\n19 0 38 2 4 0\n20 10 21 2 9 1\n21 0 1 2 100 0\n"
      "22 0 2 1 15 30\n24 8 10 0 80 32\n25 0 13 0 11 0\n26 0 13 0 11 1\n39 0 22 0 0 0\n";
  rows += "2 20 30 0 0 0\n";
  rows +=
      "0 20 21 1 10 1\n0 20 4 1 11 10\n0 20 6 2 11 1\n0 20 21 4 11 2\n0 20 11 3 11 1\n"
      "0 20 21 1 12 1\n1 5 1 5 200 0\n2 4 2 2 30 90\n3 6 3 2 0 100\n4 0 12 15 2 0\n"
      "5 0 25 4 5 6\n6 4 5 1 13 9\n7 0 4 3 13 4\n8 3 21 5 13 7\n9 0 39 1 2 3\n"
      "10 5 6 7 10 12\n11 0 28 2 30 0\n12 0 11 7 16 1\n12 0 21 1 14 1\n13 4 21 1 15 1\n"
      "14 0 15 1 0 0\n15 0 36 0 9 0\n16 2 21 3 16 3\n17 0 12 27 2 0\n18 0 7 2 5 5\n"
      "18 0 21 1 17 1\n19 0 21 1 18 1\n19 0 22 0 0 0\n19 0 21 1 19 1\n19 0 9 0 0 0\n";
  return rows;
}

}  // namespace scripttest
