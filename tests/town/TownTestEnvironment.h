#pragma once

// The town screens' tests without a JVM: the menu tests' running engine
// (tests/menus/MenuTestEnvironment.h: the host bridge with the recorded text
// host, the recording sound manager, a save folder of its own) with the
// town's files of TownFixture.h beside the menu textures, the databases
// opened from them, and readers of the stand-in's record for the 3D
// previews: the figures drawn, the cameras and lights set, the clears.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/files/Bundle.h"
#include "engine/graphics/ActionTable.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/MCTextureTable.h"
#include "platform/mce/mce.h"
#include "platform/mce/mce_inspect.h"
#include "tests/menus/MenuTestEnvironment.h"
#include "tests/town/TownFixture.h"

namespace towntest {

// The town's files, written once into the menu tests' resource folder, and
// the databases opened (they stay open for the whole program: the files do
// not change).
inline bool prepareTownFiles(std::string* error) {
  static std::string result = [] {
    std::string e;
    if (!writeTownFiles(menutest::sharedResourceFolder(), &e)) return e;
    return std::string();
  }();
  *error = result;
  if (!result.empty()) return false;
  for (int category = 0; category < DataBaseManager::DB_CATEGORY_COUNT; ++category) {
    DataBaseManager::openDB(category);
  }
  return true;
}

// The progress as loaded from an empty save folder, so that the screens'
// saves write "playerData.bbf" (the menu tests' tear-down deletes the
// record).
inline void loadEmptyProgress() {
  if (PlayerDataManager::mPlayerDataBundle == nullptr) {
    PlayerDataManager::mPlayerDataBundle = new Bundle();
  }
}

// The record's entries of one kind in the last frame, in order.
inline std::vector<const mceTestRecord*> recordsOf(int kind) {
  std::vector<const mceTestRecord*> out;
  for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
    const mceTestRecord* r = mceTest_record(i);
    if (r->kind == kind) out.push_back(r);
  }
  return out;
}

inline std::vector<const mceTestFigureDraw*> figureDraws() {
  std::vector<const mceTestFigureDraw*> out;
  for (const mceTestRecord* r : recordsOf(MCE_REC_DRAW_FIGURE)) out.push_back(&r->figure);
  return out;
}

// The kinds of the last frame's entries, in order, keeping only those given.
inline std::vector<int> recordKinds(std::initializer_list<int> kinds) {
  std::vector<int> out;
  for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
    const int kind = mceTest_record(i)->kind;
    for (int k : kinds) {
      if (k == kind) out.push_back(kind);
    }
  }
  return out;
}

// The user ids of the parts a draw showed (appearance property 0x400).
inline std::vector<int> visibleParts(const mceTestFigureDraw* draw) {
  std::vector<int> out;
  for (int32_t p = 0; p < draw->partCount; ++p) {
    if ((draw->parts[p].appearance.properties & MCE_PROP_VISIBLE) != 0) {
      out.push_back(draw->parts[p].userId);
    }
  }
  return out;
}

// The alpha a draw gave its parts (colour 1's alpha byte of part 0).
inline int drawnAlpha(const mceTestFigureDraw* draw) {
  return draw->partCount > 0 ? static_cast<int>(draw->parts[0].appearance.color[1] >> 24) : -1;
}

inline float boundActionCode(const mceTestFigureDraw* draw) {
  return draw->action != nullptr ? mceActionTable_getMaxFrame(static_cast<tagActionTable*>(
                                       const_cast<void*>(draw->action)))
                                 : -1.0f;
}

// The code of the texture a slot holds (its height as the engine sees it),
// 0 for an empty slot.
inline int slotTextureCode(GraphicsMC* graphics, int slot) {
  MCTextureTable* table = graphics != nullptr ? graphics->getTexture(slot) : nullptr;
  if (table == nullptr || table->getSpriteTexture() == nullptr) return 0;
  int16_t w = 0, h = 0;
  mceTexture_getLevelSize(table->getSpriteTexture(), 0, &w, &h);
  return h;
}

// The name stored in the model file a figure slot holds, "" for an empty one.
inline std::string slotModelName(GraphicsMC* graphics, int slot) {
  MCFigure* figure = graphics != nullptr ? graphics->getFigure(slot) : nullptr;
  const char* name = figure != nullptr ? mceTest_figureName(figure->getModel()) : nullptr;
  return name != nullptr ? name : "";
}

// The code of the texture part 0 of a draw drew from, 0 for none.
inline int drawnTextureCode(const mceTestFigureDraw* draw) {
  if (draw->partCount == 0 || draw->parts[0].texture == nullptr) return 0;
  int16_t w = 0, h = 0;
  mceTexture_getLevelSize(static_cast<tagTexture*>(const_cast<void*>(draw->parts[0].texture)), 0,
                          &w, &h);
  return h;
}

// A menu test (Display: the menu tests' fixture on either display) on the
// town's files and an empty progress.
template <class Display>
class TownTest : public Display {
 protected:
  void SetUp() override {
    Display::SetUp();
    std::string error;
    ASSERT_TRUE(prepareTownFiles(&error)) << error;
    loadEmptyProgress();
  }
};

// The fixture of an equipment change screen (a StateMenuListBase: the
// weapon or the armour change), not readied for a battle, in battle mode 1.
template <class Display, class Screen>
class ChangeScreenTest : public TownTest<Display> {
 protected:
  void SetUp() override {
    TownTest<Display>::SetUp();
    if (this->HasFatalFailure()) return;
    PlayerDataManager::m_bBattleReady = false;
    PlayerDataManager::m_iBattleMode = 1;
  }
  // The screen made is pushed and runs its six start frames; the sounds so
  // far are taken.
  Screen* show(Screen* made) {
    screen = this->push(made->initialize());
    this->frames(6);
    this->sound().take();
    return screen;
  }
  // The rows' ids, top to bottom.
  std::vector<int> rowIds() const {
    std::vector<int> out;
    for (int row = 0; row < screen->m_iButtonNum; ++row) out.push_back(screen->m_iRowID[row]);
    return out;
  }
  // The parameter text k, "(none)" without one.
  std::string text(int k) const {
    ImageString* t = screen->m_pParamText[k];
    return t != nullptr ? t->m_sString.toCharArray() : "(none)";
  }
  bool saved() const { return access((this->saveFolder() + "playerData.bbf").c_str(), F_OK) == 0; }

  Screen* screen = nullptr;
};

}  // namespace towntest
