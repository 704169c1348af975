// The 26 kinds as the hunt makes them: the class of each battle id, the
// files each reads (every fixture file names itself), the behaviour table of
// each mode, the lights before and after the first draw, the settings each
// gives the base, and Sparkmane's own marker.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <typeinfo>

#include "data/DataBaseManager.h"
#include "engine/files/ByteDataControl.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MCAppearance.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/MCTextureTable.h"
#include "monsters/kinds/Abyssmaw.h"
#include "monsters/kinds/Emberking.h"
#include "monsters/kinds/Emberqueen.h"
#include "monsters/kinds/Frostmane.h"
#include "monsters/kinds/Furyape.h"
#include "monsters/kinds/Grubmaw.h"
#include "monsters/kinds/Palewyrm.h"
#include "monsters/kinds/PalewyrmAsyu.h"
#include "monsters/kinds/Quillbeak.h"
#include "monsters/kinds/QuillbeakAsyu.h"
#include "monsters/kinds/Quillfang.h"
#include "monsters/kinds/Roarclaw.h"
#include "monsters/kinds/Rockling.h"
#include "monsters/kinds/Rockmaul.h"
#include "monsters/kinds/RockmaulAsyu.h"
#include "monsters/kinds/Shellmarshal.h"
#include "monsters/kinds/Shellwarden.h"
#include "monsters/kinds/Sorvexa.h"
#include "monsters/kinds/SorvexaAsyu.h"
#include "monsters/kinds/SorvexaKisyo.h"
#include "monsters/kinds/Sorvexo.h"
#include "monsters/kinds/SorvexoAsyu.h"
#include "monsters/kinds/SorvexoKisyo.h"
#include "monsters/kinds/Sparkmane.h"
#include "monsters/kinds/Spikehorn.h"
#include "monsters/kinds/Twinhorn.h"
#include "tests/monsters/kinds/KindTestSupport.h"

namespace monstertest {
namespace {

using KindCatalogue = KindTest;

// The tag the fixture writes into a file of number NNN (1000 + NNN; the
// tutorial's files 2000 + NNN, extra mode's 3000 + NNN).
int tag(int number) { return 1000 + number; }

// The header length of frame script 990, the script table's own tag.
int scriptTag(Monster* monster) {
  // A script takes a header row (number in column 0, length in column 1, count of rows that follow
  // in column 2) and then those rows. The walk steps from header to header: a header at row 0 with
  // a count of 3 puts the next one at row 4. Stepping a single row at a time could take a script's
  // inner row for a header.
  ByteDataControl* table = monster->getScriptTable();
  for (int row = 0; table != nullptr && row < table->getRowCount();
       row += 1 + table->getNumber(row, 2)) {
    if (table->getNumber(row, 0) == monsterkinds::kTagScript) return table->getNumber(row, 1);
  }
  // Reached when there is no table or no header carries the number. The fixture's tags are all
  // above 1000, so -1 can't pass for one.
  return -1;
}

// The fixture keeps the behaviour table's tag in its first cell. A monster without the table gives
// -1, so a failed read shows up as a wrong number and not as a null access.
int behaviourTag(Monster* monster) {
  ByteDataControl* table = monster->getDataTable(Monster::kBehaviourTable);
  return table != nullptr ? table->getNumber(0, 0) : -1;
}

// The colour of the first texel of a graphics texture slot, r | g << 8 |
// b << 16 | a << 24 as the fixture paints it.
uint32_t texel(GraphicsMC* graphics, int slot) {
  // A slot without a table or a first texture gives 0. That can't equal an expected colour,
  // because colour() always sets the top byte to 255.
  MCTextureTable* table = graphics->getTexture(slot);
  if (table == nullptr || table->getTexture(0) == nullptr) return 0;
  return mceTest_texel(table->getTexture(0), 0, 0);
}
// Packs the expected value in the byte order texel() returns. Folder 35 with green 0 and blue 200
// gives 0xFFC80023: red names the folder, green the file's suffix.
uint32_t colour(int r, int g, int b) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
         0xFF000000u;
}

// ---- The catalogue ----

struct CatalogueCase {
  int id;
  // Held by reference because a type_info can't be copied. The object typeid names lives until the
  // program ends, so the static table may keep referring to it.
  const std::type_info& type;
  // Three numbers, since a kind may borrow from others: id 20 reads its tables and textures from
  // 82, its model and motions from 81 and its sounds from 80.
  int folder, model, sounds;
  int textureGreen;  // 0 for t_em_NNN, 100 for "_0"
  int secondGreen;   // the second texture's: 101 "_1", 102 "_2"; -1 none
  const char* why;
};
// clang-format off
const CatalogueCase kCatalogue[] = {
    { 0, typeid(Quillbeak),     35, 35, 35,   0,  -1, "the tutorial's monster"},
    { 1, typeid(Grubmaw),       50, 50, 50,   0,  -1, "status table id 2, its own folder's table"},
    { 2, typeid(Shellwarden),   45, 45, 45,   0,  -1, "status table id 1, its own folder's table"},
    { 3, typeid(Palewyrm),      70, 70, 70,   0,  -1, ""},
    { 4, typeid(Rockling),      80, 80, 80,   0, 102, "a second texture t_em_080_2"},
    { 5, typeid(QuillbeakAsyu), 36, 35, 36,   0,  -1, "Quillbeak's model, its own folder and sounds"},
    { 6, typeid(Frostmane),     51, 51, 51,   0,  -1, ""},
    { 7, typeid(Sorvexa),       60, 60, 60,   0,  -1, ""},
    { 8, typeid(Quillfang),     37, 37, 37,   0,  -1, ""},
    { 9, typeid(PalewyrmAsyu),  71, 70, 70,   0,  -1, "model and sounds of Palewyrm; its folder's effect list"},
    {10, typeid(Shellmarshal),  46, 46, 46,   0,  -1, ""},
    {11, typeid(Spikehorn),     75, 75, 75,   0,  -1, ""},
    {12, typeid(SorvexaAsyu),   61, 60, 60,   0,  -1, ""},
    {13, typeid(Roarclaw),      92, 92, 92,   0,  -1, ""},
    {14, typeid(Rockmaul),      81, 81, 80,   0,  -1, "Rockling's sounds"},
    {15, typeid(Sorvexo),       65, 65, 60,   0,  -1, "Sorvexa's sounds"},
    {16, typeid(Twinhorn),      77, 77, 75,   0,  -1, "Spikehorn's sounds"},
    {17, typeid(SorvexoAsyu),   66, 65, 60,   0,  -1, ""},
    {18, typeid(Sparkmane),     85, 85, 85,   0,  -1, ""},
    {19, typeid(Emberqueen),    87, 87, 87, 100, 101, "t_em_087_0 and t_em_087_1"},
    {20, typeid(RockmaulAsyu),  82, 81, 80,   0,  -1, ""},
    {21, typeid(Emberking),     88, 88, 87, 100, 101, "t_em_088_0 and t_em_088_1; the queen's sounds"},
    {22, typeid(Furyape),       90, 90, 90,   0,  -1, ""},
    {23, typeid(Abyssmaw),      98, 98, 98,   0,  -1, ""},
    {24, typeid(SorvexaKisyo),  62, 60, 60,   0,  -1, ""},
    {25, typeid(SorvexoKisyo),  67, 65, 60,   0,  -1, ""},
};
// clang-format on

TEST_F(KindCatalogue, EachBattleIdMakesItsClassWhichReadsItsOwnFiles) {
  for (const CatalogueCase& c : kCatalogue) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.why);
    PlayerDataManager::m_iBattleMonsterID = c.id;
    // The cue looked for below must come from this kind. Ids 3 and 9 both read sound file 70, so a
    // line left from the first could satisfy the check for the second.
    sound.lines.clear();
    Monster* monster = makeKind(c.id);
    ASSERT_NE(monster, nullptr);
    // typeid on the dereferenced pointer compares the exact class. A dynamic_cast to Quillbeak
    // would also accept QuillbeakAsyu, and so would miss an id that makes the wrong one of the
    // two.
    EXPECT_TRUE(typeid(*monster) == c.type) << typeid(*monster).name();
    // The folder's tables.
    EXPECT_EQ(DataBaseManager::getMonsterSTData(0, 3), tag(c.folder)) << "status table";
    EXPECT_EQ(monster->m_iHp, tag(c.folder)) << "read by Monster::initialize";
    EXPECT_EQ(behaviourTag(monster), tag(c.folder)) << "behaviour table";
    EXPECT_EQ(scriptTag(monster), tag(c.folder)) << "frame script";
    // Asserted because the next check reads through the pointer. A failed assertion leaves the
    // whole test, so the kinds after this one then go unchecked.
    ASSERT_NE(monster->getCameraData(), nullptr);
    EXPECT_EQ(monster->getCameraData()->getNumber(0, monsterkinds::kTagCameraColumn), tag(c.folder))
        << "camera table";
    // The lists: the kind's rows follow the global ones (six effects; two
    // global and one monster sound).
    EXPECT_EQ(monster->getEffectNo(6), tag(c.folder)) << "effect list of the folder";
    ASSERT_NE(monster->getSoundSlot(3), nullptr);
    EXPECT_EQ(monster->getSoundSlot(3)->id, tag(c.sounds)) << "sound list";
    char cue[32];
    // Padded to three digits as in the file names: sounds 35 gives "read 57 se_em_035".
    std::snprintf(cue, sizeof cue, "read 57 se_em_%03d", c.sounds);
    EXPECT_NE(std::find(sound.lines.begin(), sound.lines.end(), cue), sound.lines.end()) << cue;
    // The model, its motions and its textures.
    const mceTestFigureDraw* drawn = drawKind();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->modelUserId, c.model) << "figure";
    EXPECT_EQ(drawn->boneCount, 40);
    // The fixture's motion length carries the model's number, not the folder's. Id 5 expects 135,
    // from model 35, although its own folder is 36.
    EXPECT_EQ(monster->getMaxFrame(), static_cast<float>(100 + c.model)) << "motions";
    // Textures go by the folder where the figure goes by the model. Id 5 draws figure 35 with a
    // texel whose red is 36, so mixing up the two numbers fails here.
    EXPECT_EQ(texel(graphics, 4), colour(c.folder, c.textureGreen, 200)) << "texture slot 4";
    // Asserted before textures[1] is read below, which only counts as filled when the draw reports
    // two textures.
    ASSERT_EQ(drawn->textureCount, c.secondGreen < 0 ? 1 : 2);
    // Compares pointers: the figure must be drawn with the very table held in slot 4, not merely
    // with one of the same colour.
    EXPECT_EQ(drawn->textures[0], graphics->getTexture(4)->getTextureTable());
    if (c.secondGreen >= 0) {
      EXPECT_EQ(texel(graphics, 5), colour(c.folder, c.secondGreen, 200)) << "texture slot 5";
      EXPECT_EQ(drawn->textures[1], graphics->getTexture(5)->getTextureTable());
    }
  }
}

// Tries one below the range, the first id past its end (26) and one far outside. The factory is
// called directly here instead of through makeKind, and the test deletes each monster itself.
TEST_F(KindCatalogue, AnIdOutsideTheCatalogueMakesTheFirstKind) {
  for (int id : {-1, 26, 1000}) {
    Monster* monster = createMonsterKind(id);
    ASSERT_NE(monster, nullptr) << id;
    EXPECT_TRUE(typeid(*monster) == typeid(Quillbeak)) << id;
    delete monster;
  }
}

// ---- The behaviour tables by mode ----

TEST_F(KindCatalogue, TheBehaviourTableFollowsTheModeForTheFourKindsThatHaveVariants) {
  struct Case {
    int id;
    bool tutorial, finished, extra;
    int expected;  // the tag of the table read
    bool armed;    // Quillbeak's tutorial retreat
    const char* why;
  };
  // clang-format off
  const Case cases[] = {
      {0, false, true,  false, 1035, false, "the plain table"},
      {0, false, true,  true,  3035, false, "extra mode after the first tutorial"},
      {0, true,  true,  true,  2035, true,  "the tutorial wins over extra mode and arms the retreat"},
      {0, false, false, false, 2035, true,  "before the first tutorial is finished"},
      {1, false, true,  true,  3050, false, "Grubmaw's extra-mode table"},
      {2, false, true,  true,  3045, false, "Shellwarden's"},
      {3, false, true,  true,  3070, false, "Palewyrm's"},
      {1, true,  false, false, 1050, false, "no tutorial table but Quillbeak's"},
      {5, false, true,  true,  1036, false, "QuillbeakAsyu: the plain table in extra mode"},
      {5, true,  false, false, 1036, false, "and in the tutorial, so its retreat stays disarmed"},
      {9, false, true,  true,  1071, false, "PalewyrmAsyu: plain in extra mode"},
      {23, false, true, true,  1098, false, "every other kind reads its plain table"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // All three flags are static and would keep the previous row's values, so each row writes
    // every one of them. This comes before makeKind, since the behaviour table is chosen and read
    // while the kind is made.
    PlayerDataManager::m_bTutorialFlag = c.tutorial;
    PlayerDataManager::m_bFinishFirstTutorial = c.finished;
    PlayerDataManager::m_bExtraMode = c.extra;
    Monster* monster = makeKind(c.id);
    EXPECT_EQ(behaviourTag(monster), c.expected);
    // The cast succeeds for Quillbeak and for QuillbeakAsyu, which derives from it. For the other
    // kinds it gives null and the row's armed column is not looked at.
    if (Quillbeak* quillbeak = dynamic_cast<Quillbeak*>(monster)) {
      EXPECT_EQ(quillbeak->m_bTutorialRetreatArmed != 0, c.armed);
    }
  }
  // The tutorial's status table comes with it (chosen by the database).
  PlayerDataManager::m_bTutorialFlag = true;
  // The last row left the first tutorial finished and extra mode on, so this is again the case
  // where the tutorial wins: 2000 + 35, now seen in the life read from the status table.
  makeKind(0);
  EXPECT_EQ(kind()->m_iHp, 2035);
}

// Id 7 uses folder 60, so every tag expected at the end is 1060.
TEST_F(KindCatalogue, AMissingTableFileKeepsTheTableHeldSoFar) {
  // Each of the behaviour table, camera table, sound and effect lists and
  // frame script is read into a monster that already holds one: without
  // the file it keeps the one it held.
  Monster* monster = makeKind(7);
  // Removed only now, after makeKind has read all five files once. Taken away earlier, there would
  // be no held table for the monster to keep.
  removeResource("skarnh/script/em_060/act_em_060.dat");
  removeResource("skarnh/script/em_060/cam_em_060.dat");
  removeResource("skarnh/script/em_060/scr_em_060.dat");
  removeResource("skarnh/script/em_060/effect_info_em_060.dat");
  removeResource("skarnh/script/em_060/sound_info_em_060.dat");
  // These three calls repeat the loading on the same monster, this time without the files.
  monster->initialize();
  monster->initializeEffectList();
  monster->initializeSoundList();
  EXPECT_EQ(behaviourTag(monster), 1060);
  EXPECT_EQ(monster->getCameraData()->getNumber(0, 11), 1060);
  EXPECT_EQ(scriptTag(monster), 1060);
  EXPECT_EQ(monster->getEffectNo(6), 1060);
  EXPECT_EQ(monster->getSoundSlot(3)->id, 1060);
}

// ---- Lights ----

TEST_F(KindCatalogue, EachKindSetsItsLightsAndTheFirstDrawGivesThemTheMonstersColour) {
  struct Light_ {
    // The kinds that share one row of light settings.
    std::vector<int> ids;
    float ambient, directional;
    uint32_t colour;  // 0xRRGGBB
    float x, y, z;
    // Picks the ambient colour expected before the first draw: the kind's own when true, the
    // test's marker colour when false.
    bool warm;
  };
  // clang-format off
  const Light_ lights[] = {
      {{0, 7},                          0.45f, 1.0f,  0xffffff, 5200, 5000, 4500, false},
      {{1},                             0.65f, 1.0f,  0xfffef6, 3200, 6000, 2500, false},
      {{8, 12, 24},                     0.4f,  1.0f,  0xfffef6, 3200, 6000, 2500, false},
      {{2, 11, 15, 16, 17, 19, 21, 25}, 0.55f, 1.0f,  0xfffdd1, 3200, 6000, 2500, false},
      {{3, 6, 18, 22, 23},              0.5f,  0.85f, 0xe2f0ff, 8000, 4000, 4500, false},
      {{5, 9},                          0.4f,  0.9f,  0xe2f0ff, 3500, 4000, 4500, false},
      {{13},                            0.6f,  1.0f,  0xe2f0ff, 8000, 4000, 4500, false},
      {{4, 10, 14, 20},                 0.4f,  0.95f, 0xff4800,    0,  500,    0, true},
  };
  // clang-format on
  int covered = 0;
  for (const Light_& l : lights) {
    for (int id : l.ids) {
      SCOPED_TRACE(id);
      ++covered;
      // A marker colour, which reads back as 0x102030FF because the lowest byte is not part of the
      // colour. It also replaces the white that the previous kind's draw left, so an ambient light
      // the kind does not touch can be told from one it sets.
      ambient->setColorRGBX(0x10203000);
      Monster* monster = makeKind(id);
      EXPECT_EQ(monster->m_fLight0Intensity, l.ambient);
      EXPECT_EQ(monster->m_fLight1Intensity, l.directional);
      EXPECT_EQ(monster->m_fSavedLight0Intensity, l.ambient) << "kept for after a darkening";
      EXPECT_EQ(monster->m_fSavedLight1Intensity, l.directional);
      // The row's 0xRRGGBB moves up one byte and the low byte reads 0xFF: 0xfffef6 becomes
      // 0xfffef6ff.
      EXPECT_EQ(static_cast<uint32_t>(directional->getColorRGBX()), l.colour << 8 | 0xFFu);
      EXPECT_EQ(static_cast<uint32_t>(ambient->getColorRGBX()), l.warm ? 0xff6c00FFu : 0x102030FFu)
          << "only the volcano kinds colour the ambient light";
      // Before the draw the direction is still the kind's raw vector; only after it is the unit
      // length expected.
      EXPECT_EQ(directional->m_direction->x, l.x);
      EXPECT_EQ(directional->m_direction->y, l.y);
      EXPECT_EQ(directional->m_direction->z, l.z);
      // The draw separates the two halves of the test: both colours turn white from here on, while
      // the intensities must survive unchanged.
      drawKind();
      EXPECT_EQ(static_cast<uint32_t>(ambient->getColorRGBX()), 0xFFFFFFFFu) << "the monster's";
      EXPECT_EQ(static_cast<uint32_t>(directional->getColorRGBX()), 0xFFFFFFFFu);
      EXPECT_EQ(ambient->getIndensity(), l.ambient);
      EXPECT_EQ(directional->getIndensity(), l.directional);
      // The drawing context binds the direction made unit length: the same
      // direction.
      const float length = std::sqrt(l.x * l.x + l.y * l.y + l.z * l.z);
      // For the warm kinds (0, 500, 0) has length 500 and becomes (0, 1, 0). The tolerance is
      // there because the division is done separately here and in the drawing code.
      EXPECT_NEAR(directional->m_direction->x, l.x / length, 1e-6f) << "the direction stays";
      EXPECT_NEAR(directional->m_direction->y, l.y / length, 1e-6f);
      EXPECT_NEAR(directional->m_direction->z, l.z / length, 1e-6f);
    }
  }
  // The rows hold 2 + 1 + 3 + 8 + 5 + 2 + 1 + 4 ids. A kind dropped from the lists would otherwise
  // go untested without notice.
  EXPECT_EQ(covered, 26);
}

// ---- Settings ----

TEST_F(KindCatalogue, EachKindGivesTheBaseItsSettings) {
  struct Case {
    // In the tail columns -1 means no bone. A kind may have one tail bone (id 8: 34 and -1), two,
    // or none.
    int id, weak, special, knockBack, tailA, tailB;
    float ground;
    // True for ids 4, 14 and 20, and selects a whole group of weak-part settings below. Id 10
    // shares their warm lights but not these settings.
    bool rock;
  };
  // clang-format off
  const Case cases[] = {
      { 0,  49,  9, 520, -1, -1, 1.0f, false}, { 1, 142,  7, 520, -1, -1, 1.5f, false},
      { 2, 149,  2, 520, -1, -1, 1.0f, false}, { 3, 141,  8, 537, -1, -1, 1.0f, false},
      { 4, 158, 10, 520, 35, -1, 1.0f, true},  { 5,  49,  9, 558, -1, -1, 1.0f, false},
      { 6,  49,  8, 537, -1, -1, 1.5f, false}, { 7, 153, 11, 520, 33, 34, 1.0f, false},
      { 8,  49,  7, 520, 34, -1, 1.0f, false}, { 9, 147,  8, 558, -1, -1, 1.0f, false},
      {10,  49,  3, 520, -1, -1, 1.0f, false}, {11, 149,  9, 520, 33, 34, 1.0f, false},
      {12, 153, 11, 520, 33, 34, 1.0f, false}, {13, 104,  8, 537, 14, 15, 1.0f, false},
      {14, 101,  8, 520, 34, 35, 1.0f, true},  {15, 115, 11, 520, 33, 34, 1.0f, false},
      {16, 149,  9, 520, 33, 34, 1.0f, false}, {17, 116, 11, 520, 33, 34, 1.0f, false},
      {18, 102, 14, 537, -1, -1, 1.0f, false}, {19, 104,  8, 520, 33, 34, 1.0f, false},
      {20, 101,  8, 520, 34, 35, 1.0f, true},  {21, 104,  9, 520, 33, 34, 1.0f, false},
      {22,  49,  8, 537, -1, -1, 1.5f, false}, {23, 116,  8, 520, 31, -1, 1.5f, false},
      {24, 153, 11, 520, 33, 34, 1.0f, false}, {25, 116, 11, 520, 33, 34, 1.0f, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    PlayerDataManager::m_iBattleMonsterID = c.id;
    Monster* monster = makeKind(c.id);
    EXPECT_EQ(monster->m_iWeakReaction, c.weak);
    EXPECT_EQ(monster->m_iSpecialAnimation, c.special);
    EXPECT_EQ(monster->m_iKnockBackEffect, c.knockBack);
    // The first tail bone alone decides the flag, so id 23 with 31 and -1 still counts as having a
    // tail.
    EXPECT_EQ(monster->m_bTail != 0, c.tailA >= 0);
    EXPECT_EQ(monster->m_iTailBones[0], c.tailA);
    EXPECT_EQ(monster->m_iTailBones[1], c.tailB);
    EXPECT_EQ(monster->m_iTailBones[2], -1);
    EXPECT_EQ(monster->getGroundHeight(), c.ground);
    EXPECT_EQ(monster->m_iWeakPartCode, c.rock ? 8 : -1);
    // The list ends at the first -1 expected: 1, 8, -1 for the rock kinds, and -1 from the start
    // for the rest.
    EXPECT_EQ(monster->m_iWeakList[0], c.rock ? 1 : -1);
    EXPECT_EQ(monster->m_iWeakList[1], c.rock ? 8 : -1);
    EXPECT_EQ(monster->m_iWeakList[2], -1);
    EXPECT_EQ(monster->m_fWeakMultiplier, c.rock ? 2.0f : 1.0f);
    EXPECT_EQ(monster->m_iBounceMargin, c.rock ? 8 : 5);
    EXPECT_EQ(monster->isFigureFlagEnable(4), c.id == 18) << "only Sparkmane turns flag 4 on";
  }
}

// The hit figures sit in graphics slots shared by all kinds, so the test reads the colour from the
// slots themselves and not from the monster.
TEST_F(KindCatalogue, TheShellKindsTintTheSharedHitFiguresBlueAndSkipAnEmptySlot) {
  auto tint = [this](int slot) {
    mceTestAppearanceState state = {};
    mceTest_appearanceState(graphics->getFigure(slot)->getAppearance(0)->getHandle(), &state);
    // Red is in the lowest byte here. The mask drops the top byte, so only the three colour
    // channels are compared.
    return state.color[0] & 0x00FFFFFFu;
  };
  // Shifts bind tighter than the or, so this is 0x282880, and the blue below is 0x802828: red and
  // blue swapped, green the same.
  const uint32_t blood = 128u | 40u << 8 | 40u << 16;
  const uint32_t blue = 40u | 40u << 8 | 128u << 16;
  // The shell kinds come first on purpose of the check: if their blue stayed on the shared
  // figures, ids 0 and 9 would fail.
  for (int id : {2, 10, 0, 9}) {
    SCOPED_TRACE(id);
    makeKind(id);
    const bool shell = id == 2 || id == 10;
    for (int slot : {62, 63, 30, 33}) EXPECT_EQ(tint(slot), shell ? blue : blood) << slot;
    EXPECT_EQ(graphics->getFigure(34), nullptr) << "the empty slot stays empty";
  }
}

// Each flag is set to 1 by hand before initialize runs again. A freshly made kind could hold 0
// already, which would prove nothing about the clearing.
TEST_F(KindCatalogue, TheShellKindsClearTheBurrowedFlagAndQuillbeakItsWeakLook) {
  Monster* shell = makeKind(2);
  shell->m_bBurrowed = 1;
  shell->initialize();
  EXPECT_EQ(shell->m_bBurrowed, 0);
  // The static cast is valid because id 0 makes exactly a Quillbeak, as the catalogue test checks.
  Quillbeak* quillbeak = static_cast<Quillbeak*>(makeKind(0));
  quillbeak->m_bWeakLookApplied = 1;
  quillbeak->initialize();
  EXPECT_EQ(quillbeak->m_bWeakLookApplied, 0);
}

// ---- Sparkmane ----

TEST_F(KindCatalogue, SparkmaneMakesItsOwnMarkerTwoBehindAndDisablesBone22) {
  PlayerDataManager::m_iBattleMonsterID = 18;
  Monster* sparkmane = makeKind(18);
  Effect* marker = sparkmane->m_groundMarker;
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->m_iFigureNumber, 58);
  EXPECT_EQ(graphics->getFigure(58)->getAppearanceCount(), 1);
  EXPECT_STREQ(mceTest_figureName(graphics->getFigure(58)->getModel()), "ef_121");
  EXPECT_EQ(marker->getBlendMode(), MCFigure::eBlendModeNotSet) << "the figure's own blending";
  // The division is between integers, so the result is 0 and not a third. The marker counts as
  // visible but has no size until a draw scales it.
  EXPECT_FLOAT_EQ(marker->getScale()->x, 0.0f) << "the base's rule: 100 / 300";
  EXPECT_TRUE(marker->isVisible());
  // Facing +z at the origin, 2 behind is z = -2.
  EXPECT_FLOAT_EQ(marker->getPositionX(), 0.0f);
  EXPECT_FLOAT_EQ(marker->getPositionY(), 0.15f);
  EXPECT_FLOAT_EQ(marker->getPositionZ(), -2.0f);
  int baseMarkers = 0;
  // Counts the other visible effects with the same figure. Sparkmane's own marker is left out, as
  // it would always match.
  for (Effect* effect : effects->m_effect) {
    if (effect->isVisible() && effect != marker && effect->m_iFigureNumber == 58) ++baseMarkers;
  }
  EXPECT_EQ(baseMarkers, 0) << "the base's marker is hidden";
  // An index of -1 takes the bone out of use. Its neighbour is checked as well, so that disabling
  // one bone too many would show.
  EXPECT_EQ(sparkmane->m_iBoneIndex[22], -1);
  EXPECT_EQ(sparkmane->m_iBoneIndex[21], 21);
  EXPECT_TRUE(sparkmane->isFigureFlagEnable(4)) << "turned on after its sound list";

  // Turned to face +x, 2 behind is x = -2; drawn at 5 times its scale.
  frame();
  // Only a draw follows the turn, no further frame, so the new marker place must come from the
  // drawing step.
  sparkmane->setRotate(0.0f, 90.0f, 0.0f);
  drawKind();
  // Measured from the monster's present position, because the frame just run may have moved it
  // from the origin.
  EXPECT_NEAR(marker->getPositionX(), sparkmane->getPositionX() - 2.0f, 1e-4f);
  EXPECT_NEAR(marker->getPositionZ(), sparkmane->getPositionZ(), 1e-4f);
  EXPECT_FLOAT_EQ(marker->getScale()->x, 5.0f);

  // Bone 22 never takes a hit; bone 21 next to it does.
  Vector3D at = kindBonePoint(22);
  // Cleared before both blows so that each is judged at the sphere's own place, without a sweep
  // from an earlier weapon centre.
  sparkmane->m_prevWeaponCentre = nullptr;
  // Both blows have the same radius, strength and kind and are centred on their bone. Only the
  // bone differs, so 0 here against 1 below comes from the disabled index.
  EXPECT_EQ(sparkmane->damage(hunters[0], weaponSphere(at.x, at.y, at.z, 0.5f), Weapon::ELEMENT_CUT,
                              100, Weapon::ELEMENT2_NONE, 0, 0.0f, 1, false),
            0);
  at = kindBonePoint(21);
  sparkmane->m_prevWeaponCentre = nullptr;
  EXPECT_EQ(sparkmane->damage(hunters[0], weaponSphere(at.x, at.y, at.z, 0.5f), Weapon::ELEMENT_CUT,
                              100, Weapon::ELEMENT2_NONE, 0, 0.0f, 1, false),
            1);
}

}  // namespace
}  // namespace monstertest
