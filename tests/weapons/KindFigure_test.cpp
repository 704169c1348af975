// The kinds as figures over the 3D engine stand-in: the mesh parts drawn
// after initialize, keep and use (and on the local hunter's afterimage),
// the dual swords' textures, the bow's nocked arrow drawn only while shown,
// the files each kind loads into its slots, and a picture of each kind's
// weapon in hand and sheathed.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/files/Localize.h"
#include "engine/graphics/Figure.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/graphics/MCTextureTable.h"
#include "hunt/Player.h"
#include "platform/mce/mce_frame.h"
#include "platform/mce/mce_inspect.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/platform/mce/MceTestSupport.h"
#include "tests/weapons/KindAccess.h"
#include "tests/weapons/WeaponTestEnvironment.h"
#include "tools/fixtures/DatTableFixture.h"
#include "tools/fixtures/McaWriter.h"
#include "tools/fixtures/McmWriter.h"
#include "tools/fixtures/MctWriter.h"
#include "weapons/kinds/Bow.h"

namespace {

using weapontest::WeaponTest;

// Indexed by the same 0 to 6 that the loops below cast to eWeaponType, so the order has to agree
// with the enum and with both `rows` tables. The names label the failure traces and go into the
// picture file names.
const char* const kKindNames[] = {"claymore", "sword",    "bow",     "hammer",
                                  "lance",    "gunlance", "twosword"};

// A weapon model of six parts (user ids 0 to 5), each its own colour and
// place: part 0 the weapon on the back (upright), part 1 the weapon in hand
// (held forward), 2 a grip or shield, 3 to 5 small fittings.
McmModel weaponModel(int32_t userId) {
  McmModel m;
  m.userId = userId;
  m.name = "weapon";
  m.bones.push_back(McmBone{100, -1, mcetest::pose({0, 0, 0})});
  m.bones.push_back(McmBone{101, 0, mcetest::pose({0, 5, 0})});
  struct Shape {
    float x0, y0, x1, y1;
    uint32_t colour;
  };
  // The part in hand covers 32 x 4 = 128 square units and the one on the back 4 x 28 = 112. The
  // picture test compares pixel counts, so keep the areas of the two sets apart when changing a
  // corner: the gunlance has the smallest margin, parts 1 and 3 giving 128 + 36 = 164 against
  // parts 0 and 2 with 112 + 48 = 160.
  const Shape shapes[6] = {
      {-14, -2, -10, 26, gfxtest::abgr(90, 140, 220, 255)},  // on the back
      {-6, 7, 26, 11, gfxtest::abgr(235, 235, 245, 255)},    // in hand
      {-9, 3, -5, 15, gfxtest::abgr(220, 180, 40, 255)},     // grip
      {16, 18, 22, 24, gfxtest::abgr(210, 50, 50, 255)},     // fittings
      {22, -4, 27, 1, gfxtest::abgr(60, 190, 80, 255)},
      {-24, 16, -19, 21, gfxtest::abgr(170, 80, 200, 255)},
  };
  for (int i = 0; i < 6; ++i) {
    McmPart part;
    part.userId = i;
    part.diffuse = shapes[i].colour;
    part.ambient = shapes[i].colour;
    // The quad is added before the push below because push_back copies the part; anything addQuad
    // stores in it afterwards would not reach the model.
    mcetest::addQuad(m, part, shapes[i].x0, shapes[i].y0, shapes[i].x1, shapes[i].y1, 0, 0);
    m.parts.push_back(part);
  }
  return m;
}

class KindFigure : public WeaponTest {
 protected:
  // The base set-up comes first, since files() needs its manager, and each file is written before
  // anything reads it. A failed ASSERT here skips the test body, but TearDown still runs, so
  // `graphics` is assigned before the first check.
  void SetUp() override {
    WeaponTest::SetUp();
    mceTest_resetRecord();
    // Each model file has its own user id, so a recorded draw tells which model it came from: the
    // bow test recognises the weapon by 1 and the arrow by 77.
    writeResource("skarnh/we/mcm/we000.mcm", writeMcm(weaponModel(1)));
    writeResource("skarnh/ef/f_ya.mcm", writeMcm(weaponModel(77)));
    writeResource("skarnh/ef/ef_24.mcm", writeMcm(weaponModel(78)));
    writeResource("skarnh/ef/f_ef_196.mcm", writeMcm(weaponModel(79)));
    for (const char* name : {"skarnh/we/mct/tw000", "skarnh/we/mct/t_nomal",
                             "skarnh/we/mct/t_kijin", "skarnh/ef/t_item"}) {
      writeResource(std::string(name) + ".mct",
                    writeMct(gfxtest::plainTexture(4, 4, gfxtest::abgr(255, 255, 255, 255))));
    }
    // The kinds' motion tables: one still motion each.
    McaAction still;
    still.maxFrame = 30.0f;
    for (const char* table : {"01", "03", "04", "05", "07", "08", "11"}) {
      writeResource(std::string("skarnh/we/mca/m_we_") + table + "_00.mca", writeMca(still));
    }
    graphics = new GraphicsMC();
    // The tables must be larger than the highest slot in use. The tests look at figure 37, action
    // table 33 and texture 14, so 40, 40 and 30 leave room.
    graphics->initFigures(40);
    graphics->initActionTables(40);
    graphics->initTextures(30);
    // The weapon's model, the afterimage's model and the first texture are put into their slots by
    // the fixture, before any kind is made; the kinds find them there.
    ASSERT_EQ(graphics->readFigure(7, "skarnh/we/mcm/we000", files()), 0);
    ASSERT_EQ(graphics->readFigure(Weapon::kZanzouFigureSlot, "skarnh/we/mcm/we000", files()), 0);
    ASSERT_EQ(graphics->readTexture(12, "skarnh/we/mct/tw000", files()), 0);
    // useKind builds its weapons on this context. It is a second pointer to the same object, which
    // the fixture deletes, so it has to be set again whenever `graphics` is replaced.
    kindGraphics = graphics;
  }
  void TearDown() override {
    // The hunter goes before the context whose figures and textures its weapon uses, and the
    // context before the 3D singleton. The singleton's pointer is cleared so that the next test
    // doesn't meet a deleted object.
    hunter.reset();
    delete graphics;
    graphics = nullptr;
    delete MCGraphics3D::instance;
    MCGraphics3D::instance = nullptr;
    WeaponTest::TearDown();
  }
  IFileSystem* files() { return manager->getLocalize()->getFileSystem(); }

  static std::vector<const mceTestFigureDraw*> figureDraws() {
    std::vector<const mceTestFigureDraw*> draws;
    for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
      const mceTestRecord* r = mceTest_record(i);
      if (r->kind == MCE_REC_DRAW_FIGURE) draws.push_back(&r->figure);
    }
    return draws;
  }
  // The parts one draw of the figure shows.
  static std::set<int> drawnParts(Figure* figure) {
    // Clearing the record first makes the last figure draw in it belong to this figure. A part
    // counts when its appearance carried the visible bit in that draw, so this checks what reached
    // the engine and not just the flags.
    mceTest_resetRecord();
    figure->draw();
    std::set<int> parts;
    const auto draws = figureDraws();
    // back() on an empty vector is undefined, so a figure that drew nothing gives the empty set
    // here.
    if (draws.empty()) return parts;
    for (int32_t i = 0; i < draws.back()->partCount; ++i) {
      const mceTestPartDraw& part = draws.back()->parts[i];
      if ((part.appearance.properties & MCE_PROP_VISIBLE) != 0) parts.insert(part.userId);
    }
    return parts;
  }
  // The parts a figure shows now, by its draw flags.
  static std::set<int> shownParts(Figure* figure) {
    // Unlike drawnParts this draws nothing and leaves the record alone, so it also works for an
    // afterimage that is not on screen. It asks for ids 0 to 5 only, the six parts of weaponModel.
    std::set<int> parts;
    for (int part = 0; part < 6; ++part) {
      if (!figure->getIndexBufferDrawFlagFromID(part, Figure::kDrawFlagHide)) parts.insert(part);
    }
    return parts;
  }

  GraphicsMC* graphics = nullptr;
};

TEST_F(KindFigure, EachKindShowsItsPartsInHandAndSheathed) {
  // Sheathing swaps part 1 for part 0, and for the gunlance also part 3 for part 2.
  // `afterimageAtKeep` tells whether keep() sheathes the afterimage as well; `partsAtUse` whether
  // use(true) puts the weapon's parts in hand at once. The claymore has false for both: after
  // keep() its afterimage still shows {1,2,3,4,5}, and after use(true) the weapon itself still
  // shows {0,2,3,4,5}.
  struct Row {
    std::set<int> inHand, sheathed;
    bool afterimageAtInitialize, afterimageAtKeep, partsAtUse;
  };
  // Parts in neither list keep the model's own (shown).
  const Row rows[7] = {
      {{1, 2, 3, 4, 5}, {0, 2, 3, 4, 5}, true, false, false},
      {{1, 4, 5}, {0, 4, 5}, true, true, false},
      {{1, 2, 5}, {0, 2, 5}, true, false, false},
      {{1, 2, 3, 4, 5}, {0, 2, 3, 4, 5}, true, false, false},
      {{1, 2, 3, 4, 5}, {0, 2, 3, 4, 5}, false, true, true},
      {{1, 3}, {0, 2}, true, false, false},
      {{1}, {0}, true, true, false},
  };
  for (int kind = 0; kind < 7; ++kind) {
    SCOPED_TRACE(kKindNames[kind]);
    const Row& r = rows[kind];
    hunter.reset();  // a fresh afterimage figure for each kind
    Weapon* w = useKind(static_cast<eWeaponType>(kind));
    Figure* afterimage = w->getZanzouFigure();
    EXPECT_EQ(drawnParts(w), r.inHand) << "after initialize and use";
    // The lance's initialize leaves the afterimage alone; its use takes it
    // in hand (useKind took the weapon in hand).
    EXPECT_EQ(shownParts(afterimage), r.inHand) << "the local hunter's afterimage";
    w->keep();
    EXPECT_EQ(drawnParts(w), r.sheathed) << "after keep";
    EXPECT_EQ(shownParts(afterimage), r.afterimageAtKeep ? r.sheathed : r.inHand)
        << "the afterimage at keep";
    EXPECT_FALSE(w->isUse());
    EXPECT_EQ(w->getActionTableNumber(), 0) << "the owner's common motions";
    EXPECT_EQ(hunter->m_iActionTableNumber, 0);
    // In six of the seven kinds the parts stay sheathed after this call although isUse() is
    // already true; the motions change over at once, to the kind's first action table, on both the
    // weapon and its owner.
    w->use(true);
    EXPECT_EQ(drawnParts(w), r.partsAtUse ? r.inHand : r.sheathed) << "after use";
    EXPECT_TRUE(w->isUse());
    EXPECT_EQ(w->getActionTableNumber(), KindAccess::actionTable1(w));
    EXPECT_EQ(hunter->m_iActionTableNumber, KindAccess::actionTable1(w));
  }
}

TEST_F(KindFigure, TheLancesInitializeLeavesTheAfterimageAndAnotherHuntersIsUntouched) {
  Weapon* lance = useKind(WEAPON_TYPE_LANCE);
  // The last initialize follows a keep() that hid part 1 on the afterimage. If it left those
  // flags, part 1 would be missing below, and if it applied the in-hand set, part 0 would be; all
  // six parts showing rules out both.
  lance->initialize();  // again, after use took the afterimage in hand
  lance->keep();
  lance->initialize();
  EXPECT_EQ(shownParts(lance->getZanzouFigure()), (std::set<int>{0, 1, 2, 3, 4, 5}))
      << "the lance's initialize applies no set to the afterimage (the base's fresh figure)";
  PlayerDataManager::m_iBattlePlayerID = 3;  // another hunter's weapon
  // The id is changed before the new hunter and weapon are made, so they are set up as someone
  // other than the local player, and the afterimage keeps all six parts.
  hunter.reset();
  Weapon* claymore = useKind(WEAPON_TYPE_CLAYMORE);
  EXPECT_EQ(shownParts(claymore->getZanzouFigure()), (std::set<int>{0, 1, 2, 3, 4, 5}));
  // The id is static and outlives the test. The checks above are EXPECTs, which carry on after a
  // failure, so this line is reached even then.
  PlayerDataManager::m_iBattlePlayerID = 0;
}

TEST_F(KindFigure, TheDualSwordsCarryTexturesOneAndTwoOutsideTheAttack) {
  Weapon* w = useKind(WEAPON_TYPE_TWOSWORD);
  // Returns the texture tables bound in the weapon's last draw, in order, so comparing the vectors
  // checks identity, order and count together.
  auto textures = [&]() {
    mceTest_resetRecord();
    w->draw();
    std::vector<const void*> out;
    const auto draws = figureDraws();
    if (draws.empty()) return out;
    for (int32_t i = 0; i < draws.back()->textureCount; ++i) {
      out.push_back(draws.back()->textures[i]);
    }
    return out;
  };
  const void* one = graphics->getTexture(12)->getTextureTable();
  const void* two = graphics->getTexture(13)->getTextureTable();
  ASSERT_NE(graphics->getTexture(14), nullptr) << "the demon texture is loaded";
  const void* demon = graphics->getTexture(14)->getTextureTable();
  EXPECT_EQ(textures(), (std::vector<const void*>{one, two}));
  // Whatever the figure carries in an attack stays; outside it, 1 and 2.
  w->resetTexture();
  // With the usual pair dropped, the figure carries only slot 14. A motion() that restored the
  // pair during an attack would show up in the next check.
  w->addTexture(14);
  record().state = PLAYER_STATE_ATTACK;
  w->motion();
  EXPECT_EQ(textures(), (std::vector<const void*>{demon}));
  record().state = PLAYER_STATE_STOP;
  w->motion();
  EXPECT_EQ(textures(), (std::vector<const void*>{one, two}));
  // A second frame outside the attack: if motion() only appended its textures, the list would now
  // hold four.
  w->motion();
  EXPECT_EQ(textures(), (std::vector<const void*>{one, two})) << "every frame, never doubled";

  Weapon* sword = useKind(WEAPON_TYPE_SWORD);
  mceTest_resetRecord();
  sword->draw();
  ASSERT_FALSE(figureDraws().empty());
  EXPECT_EQ(figureDraws().back()->textureCount, 2) << "the sword adds texture number 2 too";
}

TEST_F(KindFigure, TheBowDrawsItsNockedArrowOnlyWhileShown) {
  Bow* bow = static_cast<Bow*>(useKind(WEAPON_TYPE_BOW));
  // Gives the model ids in the order drawn, so {1, 77} means the bow first and then the arrow.
  auto drawnModels = [&]() {
    mceTest_resetRecord();
    bow->draw();
    std::vector<int32_t> ids;
    for (const mceTestFigureDraw* d : figureDraws()) ids.push_back(d->modelUserId);
    return ids;
  };
  EXPECT_EQ(drawnModels(), (std::vector<int32_t>{1})) << "after initialize: the bow alone";
  // A position away from the origin, so that an arrow left at zero fails the checks below.
  hunter->setPosition(5.0f, 0.0f, 7.0f);
  bow->startAttack(static_cast<ePlayerAction>(1));
  bow->motion();
  EXPECT_EQ(drawnModels(), (std::vector<int32_t>{1, 77})) << "a draw nocks the arrow";
  EXPECT_EQ(bow->getArrowFigure()->getPositionX(), 5.0f) << "the arrow in the hunter's hands";
  EXPECT_EQ(bow->getArrowFigure()->getPositionZ(), 7.0f);
  EXPECT_EQ(bow->getArrowFigure()->getActionIndex(), hunter->getActionIndex());
  Vector3D at{0, 0, 0};
  bow->shootArrow(&at, 1.0f, 0.0f, 0.0f, 0.0f, 10.0f);
  EXPECT_EQ(drawnModels(), (std::vector<int32_t>{1})) << "shot: the arrow left the hand";
  // A new attack is started but the hunter's state says stopped; after motion() the state decides,
  // and no arrow is drawn.
  bow->startAttack(static_cast<ePlayerAction>(2));
  record().state = PLAYER_STATE_STOP;
  bow->motion();
  EXPECT_EQ(drawnModels(), (std::vector<int32_t>{1})) << "neither attacking nor running";
}

TEST_F(KindFigure, EachKindLoadsItsFilesIntoItsSlots) {
  // Hunter 0's slots: figure 7 and 8, action tables 5 and 6, textures 12
  // to 14; the gunlance's effect model and the bow's flying arrow go to
  // fixed slots of the context.
  McaAction still;
  still.maxFrame = 10.0f;
  // The effect motion is there for every kind, so an empty slot 33 means that the kind didn't ask
  // for it, not that the file was absent.
  writeResource("skarnh/ef/m_ef_196_00.mca", writeMca(still));
  // True means the slot must be filled, false that it must be empty, so a kind that loads too much
  // fails as well. The bow, for example, must fill figures 8 and 17 and texture 13 and leave the
  // other listed slots null.
  struct Row {
    std::string script;
    bool actionTable2, figure2, texture2, texture3, figure17, figure37, action33;
  };
  const Row rows[7] = {
      {"weapon01", false, false, false, false, false, false, false},
      {"weapon02", false, false, true, false, false, false, false},
      {"weapon03", false, true, true, false, true, false, false},
      {"weapon04", false, false, false, false, false, false, false},
      {"weapon05", true, false, false, false, false, false, false},
      {"weapon06", true, false, false, false, false, true, true},
      {"weapon07", false, false, true, true, false, false, false},
  };
  for (int kind = 0; kind < 7; ++kind) {
    SCOPED_TRACE(kKindNames[kind]);
    const Row& r = rows[kind];
    std::vector<uint8_t> script;
    std::string error;
    ASSERT_TRUE(
        buildDatTable("columns s4 s4 s4 s4 s4 s4 s4 s4\n9999 0 0 0 0 0 0 0\n", &script, &error))
        << error;
    writeResource("skarnh/script/player/" + r.script + ".dat", script);
    // A fresh context each time, so that no slot holds an earlier kind's.
    hunter.reset();
    // `kindGraphics` still points to the old context until it is set again below, so no weapon may
    // be made in between.
    delete graphics;
    graphics = new GraphicsMC();
    graphics->initFigures(40);
    graphics->initActionTables(40);
    graphics->initTextures(30);
    ASSERT_EQ(graphics->readFigure(7, "skarnh/we/mcm/we000", files()), 0);
    kindGraphics = graphics;
    Weapon* w = useKind(static_cast<eWeaponType>(kind));
    EXPECT_NE(w->getScript(), nullptr) << "the kind script";
    EXPECT_NE(graphics->getActionTable(5), nullptr) << "the kind's motion table";
    EXPECT_EQ(graphics->getActionTable(6) != nullptr, r.actionTable2);
    EXPECT_EQ(graphics->getFigure(8) != nullptr, r.figure2) << "the nocked arrow";
    EXPECT_EQ(graphics->getTexture(13) != nullptr, r.texture2);
    EXPECT_EQ(graphics->getTexture(14) != nullptr, r.texture3) << "the demon texture";
    EXPECT_EQ(graphics->getFigure(17) != nullptr, r.figure17) << "the flying arrow";
    EXPECT_EQ(graphics->getFigure(37) != nullptr, r.figure37) << "the gunlance's effect model";
    EXPECT_EQ(graphics->getActionTable(33) != nullptr, r.action33);
  }
}

// ---- Pictures ----

class KindPictures : public KindFigure {
 protected:
  void SetUp() override {
    KindFigure::SetUp();
    mceFrame_setRasterEnabled(1);
    camera.m_fNear = 1.0f;
    camera.m_fFar = 500.0f;
    camera.m_fFieldOfView = 40.0f;
    camera.m_bPerspective = true;
    Camera& view = camera;
    view.m_fWidth = 480.0f;
    view.m_fHeight = 320.0f;
  }
  void TearDown() override {
    mceFrame_setRasterEnabled(0);
    KindFigure::TearDown();
  }
  // The weapon alone on a dark ground, written to the frames folder; the
  // pixels that are not the background.
  int64_t picture(Weapon* w, const std::string& name) {
    *camera.m_eye = Vector3D{0, 10, 75};
    *camera.m_lookAt = Vector3D{0, 10, 0};
    graphics->drawBegin();
    // clear() fills with this colour, and the count below takes every pixel that differs from it
    // as weapon. Keep the two places equal, and keep the colour out of weaponModel.
    graphics->setColorRGBA(30, 34, 40, 255);
    graphics->clear();
    graphics->bindDevice(&camera);
    // Unlit, the parts don't depend on any light being set up. The flag stays on the weapon
    // afterwards.
    w->setFigureFlag(Figure::kFlagUnlit, true);
    w->draw();
    graphics->drawEnd();
    const std::string folder = std::string(SK_FRAMES_DIR) + "/weapons";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(
        mceFrame_writePng(MCGraphics3D::getInstance()->getContext(), (folder + "/" + name).c_str()),
        MCE_OK);
    int32_t width = 0, height = 0;
    const uint8_t* rgba =
        mceFrame_pixels(MCGraphics3D::getInstance()->getContext(), &width, &height);
    int64_t count = 0;
    // Four bytes a pixel, with alpha left out of the comparison. A null buffer gives 0, which the
    // tests' lower bound of 1000 then reports.
    for (int32_t i = 0; rgba != nullptr && i < width * height; ++i) {
      if (rgba[4 * i] != 30 || rgba[4 * i + 1] != 34 || rgba[4 * i + 2] != 40) ++count;
    }
    return count;
  }
};

TEST_F(KindPictures, EachKindsWeaponInHandAndSheathed) {
  for (int kind = 0; kind < 7; ++kind) {
    SCOPED_TRACE(kKindNames[kind]);
    hunter.reset();
    Weapon* w = useKind(static_cast<eWeaponType>(kind));
    // The camera looks at x = 0, z = 0, so the hunter is put there before motion() runs.
    hunter->setPosition(0.0f, 0.0f, 0.0f);
    w->motion();
    const int64_t inHand = picture(w, std::string("kind-") + kKindNames[kind] + "-in-hand.png");
    w->keep();
    const int64_t sheathed = picture(w, std::string("kind-") + kKindNames[kind] + "-sheathed.png");
    EXPECT_GT(inHand, 1000) << "the weapon shows";
    EXPECT_GT(sheathed, 1000);
    EXPECT_NE(inHand, sheathed) << "in hand and on the back differ";
  }
}

}  // namespace
