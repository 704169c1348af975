#pragma once

// The kinds' tests' fixture: the world of the real kinds (tests/monsters/
// KindWorld.h) on a display with its application and state managers, so
// that every file is read through the real ResourceFileSystem from the
// resource folder the host "reports", and every test ends with no object of
// the 3D stand-in left alive and no handle misused.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "platform/mce/mce_inspect.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/monsters/KindWorld.h"

namespace monstertest {

class KindTest : public gfxtest::GraphicsTest, public KindWorld {
 protected:
  void SetUp() override {
    gfxtest::GraphicsTest::SetUp();
    startDisplay(displayWidth, displayHeight, displayWidth, displayHeight, displayType);
    setUpWorld();
    writeKinds();
  }
  void TearDown() override {
    tearDownWorld();
    PlayerDataManager::m_bFinishFirstTutorial = false;
    gfxtest::GraphicsTest::TearDown();
  }
  void writeResource(const std::string& name, std::vector<uint8_t> bytes) override {
    gfxtest::GraphicsTest::writeResource(name, std::move(bytes));
  }
  IFileSystem* files() override { return gfxtest::GraphicsTest::files(); }
  void removeResource(const std::string& name) { std::remove((folder() + name).c_str()); }

  // One draw of the monster through the hunt camera, as the stand-in
  // recorded it.
  const mceTestFigureDraw* drawKind() {
    mceTest_resetRecord();
    graphics->bindDevice(&camera);
    graphics->drawBegin();
    kind()->draw();
    const auto figures = records(MCE_REC_DRAW_FIGURE);
    return figures.size() == 1 ? &figures[0]->figure : nullptr;
  }
  // The mesh parts 0 to 13 that one draw showed.
  std::set<int> drawnParts() {
    std::set<int> shown;
    const mceTestFigureDraw* drawn = drawKind();
    if (drawn == nullptr) return shown;
    for (int i = 0; i < drawn->partCount; ++i) {
      const mceTestPartDraw& part = drawn->parts[i];
      if (part.userId < monsterkinds::kMeshParts &&
          (part.appearance.properties & MCE_PROP_VISIBLE) != 0) {
        shown.insert(part.userId);
      }
    }
    return shown;
  }
};

}  // namespace monstertest
