#pragma once

// The monster tests' fixture: the monster's world (tests/monsters/
// MonsterWorld.h) on a display with its application and state managers, so
// that tables and models are read through the real ResourceFileSystem from a
// resource folder the host "reports", and every test ends with no object of
// the 3D stand-in left alive and no handle misused.

#include <gtest/gtest.h>

#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/monsters/MonsterWorld.h"

namespace monstertest {

class MonsterTest : public gfxtest::GraphicsTest, public MonsterWorld {
 protected:
  void SetUp() override {
    gfxtest::GraphicsTest::SetUp();
    startDisplay(displayWidth, displayHeight, displayWidth, displayHeight, displayType);
    setUpWorld();
  }
  void TearDown() override {
    tearDownWorld();
    gfxtest::GraphicsTest::TearDown();
  }
  void writeResource(const std::string& name, std::vector<uint8_t> bytes) override {
    gfxtest::GraphicsTest::writeResource(name, std::move(bytes));
  }
  IFileSystem* files() override { return gfxtest::GraphicsTest::files(); }
};

}  // namespace monstertest
