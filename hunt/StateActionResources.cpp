// What the hunt's loader reads, slot by slot: the shared effect sets A to D,
// the sets of the weapons' elements, the arena sets and the sound cues.
// Effects, weapons, scripts, monsters and the HUD name these resources by
// slot or cue number alone, so the numbering here binds all of them.
#include <cstdint>

#include "engine/app/IApplicationManager.h"
#include "engine/files/Localize.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCAppearance.h"
#include "engine/graphics/MCFigure.h"
#include "engine/sound/SKSoundManager.h"
#include "hunt/StateAction.h"
#include "weapons/WeaponType.h"

namespace {

// One read or one treatment. Rows run in order; a treatment works on the
// model in the figure slot just read, and only on a model that was read.
enum LoadOp : uint8_t {
  // A figure has to be in its slot before a treatment row for that slot runs, so each treatment in
  // the tables stands after the model row with its number.
  kModel,    // figure slot <- name (".mcm")
  kAction,   // action-table slot <- the series of name; a filled slot refuses
  kTexture,  // texture slot <- name (".mct", the language's variant if any)
  kFilter,   // every appearance of the model: texture filter 1 on unit 0
  kColor,    // the model's material colour
  kReset,    // the model's material colour back to white
};

// One step of a load table. The struct is a plain aggregate, so the builders below can fill it at
// compile time and the tables need no set-up at run time.
struct LoadRow {
  LoadOp op;
  // Figures, action tables and textures are numbered apart: model 6 and texture 6 in one arena do
  // not touch each other. The op tells which numbering the slot belongs to.
  int16_t slot;
  // Null in treatment rows, so it may be joined to a prefix only in the three read cases of
  // readRows.
  const char* name;  // reads only
  uint8_t r, g, b;   // kColor only
};

// The cast is needed because braces refuse to narrow an int parameter to int16_t. A slot must
// therefore fit 16 bits, as nothing checks it here.
constexpr LoadRow model(int slot, const char* name) {
  return {kModel, static_cast<int16_t>(slot), name, 0, 0, 0};
}
// An action slot need not equal the slot of its model: set A reads ef_72 as model 18 and as action
// 14. Keep such pairs together when a number changes.
constexpr LoadRow action(int slot, const char* name) {
  return {kAction, static_cast<int16_t>(slot), name, 0, 0, 0};
}
constexpr LoadRow texture(int slot, const char* name) {
  return {kTexture, static_cast<int16_t>(slot), name, 0, 0, 0};
}
// Place it after the model row of the same slot. Run earlier, it would work on whatever figure the
// slot held before, or do nothing on an empty one.
constexpr LoadRow filter(int slot) {
  return {kFilter, static_cast<int16_t>(slot), nullptr, 0, 0, 0};
}
// The components run from 0 to 255. The casts would silently wrap a larger value, so that 256
// became 0.
constexpr LoadRow color(int slot, int r, int g, int b) {
  return {kColor,
          static_cast<int16_t>(slot),
          nullptr,
          static_cast<uint8_t>(r),
          static_cast<uint8_t>(g),
          static_cast<uint8_t>(b)};
}
constexpr LoadRow reset(int slot) { return {kReset, static_cast<int16_t>(slot), nullptr, 0, 0, 0}; }

// clang-format off

// Names under "skarnh/".
constexpr LoadRow kSetA[] = {
    model(40, "ef/f_ef_013"),
    model(18, "ef/ef_72"), action(14, "ef/ef_72"),
    model(19, "ef/ef_04"), action(15, "ef/ef_04"),
    texture(43, "Texture/UI-08"),
    texture(44, "Texture/window"),
    model(23, "ef/ef_03"), action(19, "ef/ef_03"),
    texture(26, "ef/ef_02_main"),
    model(26, "ef/f_ef_001"), action(23, "ef/m_ef_001"),
    model(24, "ef/ef_37"), action(20, "ef/ef_37"),
    model(25, "ef/ef_38"), action(21, "ef/ef_38"),
    model(44, "ef/f_ef_020"), action(38, "ef/m_ef_020"),
};

// Only figure 30 gets the linear filter here; the others keep what their files give them.
constexpr LoadRow kSetB[] = {
    model(30, "ef/ef_26"), action(26, "ef/ef_26"), filter(30),
    model(33, "ef/ef_25"), action(29, "ef/ef_25"),
    model(34, "ef/ef_27"), action(30, "ef/ef_27"),
    model(36, "ef/ef_75"), action(32, "ef/ef_75"),
    model(41, "ef/ef_76"), action(36, "ef/ef_76"),
    model(46, "ef/ef_62"), action(40, "ef/ef_62"),
    model(47, "ef/ef_61"), action(41, "ef/ef_61"),
    model(48, "ef/ef_81"), action(42, "ef/ef_81"),
};

// Not each row has a partner: models 58 and 59 have no action table, and action 22 is read without
// a model. One file may also fill two slots, as ef_69 does with models 53 and 22 and actions 46
// and 18, which gives each slot its own number to be addressed by.
constexpr LoadRow kSetC[] = {
    model(53, "ef/ef_69"), action(46, "ef/ef_69"),
    model(54, "ef/ef_70"), action(47, "ef/ef_70"),
    model(55, "ef/ef_71"), action(48, "ef/ef_71"),
    model(56, "ef/ef_78"), action(49, "ef/ef_78"),
    model(57, "ef/ef_79"), action(50, "ef/ef_79"),
    texture(30, "ef/ef_03_kemuri"),
    model(21, "ef/ef_77"), action(17, "ef/ef_77"),
    model(22, "ef/ef_69"), action(18, "ef/ef_69"),
    model(31, "ef/ef_05"), reset(31), action(31, "ef/ef_05"),
    model(38, "ef/f_ef_021"), action(34, "ef/f_ef_021"),
    texture(24, "ef/t_effect"),
    model(58, "ef/ef_111"),
    model(59, "ef/ef_80"),
    action(22, "ef/gaga"),
    texture(28, "ef/t_ef_035"),
    texture(27, "ef/em06_tex"),
    model(27, "ef/ef_00"), action(24, "ef/ef_00"),
    texture(25, "ef/ef_00_bom"),
    model(28, "ef/ef_01"),
    model(49, "ef/ef_55"),
    model(50, "ef/ef_54"), action(43, "ef/ef_54"),
    model(39, "ef/ef_20"), action(35, "ef/ef_20"),
    model(52, "ef/f_ef_019"), action(44, "ef/m_ef_019"),
    model(51, "ef/f_ef_016"), action(45, "ef/m_ef_016"),
    model(29, "ef/ef_02"), action(25, "ef/ef_02"),
    model(42, "ef/ef_59"),
    model(43, "ef/f_ef_054"), action(37, "ef/m_ef_054"),
};

// Set D comes in two parts, the weapons' element sets between them.
constexpr LoadRow kSetDFirst[] = {
    model(45, "ef/ef_106"), action(39, "ef/ef_106"),
    texture(31, "ef/ef_03_kemuri"),
};

// From model 62 to 69 the action slot is the model slot less ten, for instance 62 with 52, but
// model 68 has no action and so 58 is not filled here. The slots of this part do not overlap those
// of the element sets read just before it.
constexpr LoadRow kSetDSecond[] = {
    model(32, "ef/f_ef_025"), action(28, "ef/m_ef_025"),
    model(62, "ef/ef_37"), action(52, "ef/ef_37"),
    model(63, "ef/ef_38"), action(53, "ef/ef_38"),
    model(64, "ef/ef_39"), action(54, "ef/ef_39"),
    model(65, "ef/ef_40"), action(55, "ef/ef_40"),
    model(66, "ef/ef_41"), action(56, "ef/ef_41"), filter(66),
    model(67, "ef/ef_42"), action(57, "ef/ef_42"),
    model(68, "ef/ef_43"),
    model(69, "ef/ef_44"), action(59, "ef/ef_44"), filter(69),
    model(61, "ef/ef_110"), action(51, "ef/ef_110"),
    texture(32, "ef/ef_04_shogeki"),
    texture(29, "ef/em15_tex"),
    model(60, "ef/ef_98"), action(13, "ef/ef_98"),
    model(92, "ef/ef_109"), action(64, "ef/ef_109"),
};

// The element sets, by the weapon's element 1 to 7.
constexpr LoadRow kElement1[] = {
    model(74, "ef/ef_20"), action(65, "ef/ef_20"),
    model(75, "ef/ef_45"), filter(75), action(66, "ef/ef_45"),
    texture(54, "ef/ef_00_fire"),
    model(76, "ef/ef_01"), filter(76),
    texture(55, "ef/ef_00_bom"),
};
// The tinted figures come from files of their own (ef_41_2, ef_42_2), while their motion is the
// series of ef_41 and ef_42. Set D reads the plain ef_41 and ef_42 into slots 66 and 67, so the
// tint of slots 77 and 78 leaves those alone.
constexpr LoadRow kElement2[] = {
    model(77, "ef/ef_41_2"),
    action(67, "ef/ef_41"),
    filter(77), color(77, 150, 200, 255),
    model(78, "ef/ef_42_2"), filter(78),
    action(68, "ef/ef_42"),
    color(78, 150, 200, 255),
    model(79, "ef/ef_46"), filter(79),
    model(80, "ef/ef_50"), filter(80),
};
// No slot is shared between two element sets, so hunters with different elements can have both
// sets loaded together. The slots do not rise with the element, though: this set has 83 and 84,
// element 4 has 81 and 82.
constexpr LoadRow kElement3[] = {
    model(83, "ef/ef_49"), action(70, "ef/ef_49"),
    model(84, "ef/ef_50"), filter(84),
};
// Figure 82 is tinted blue. Element 7 reads the same ef_57 into slot 90 without a tint, so the
// colour belongs to the slot and not to the file name.
constexpr LoadRow kElement4[] = {
    model(81, "ef/ef_48"), filter(81),
    model(82, "ef/ef_57"), filter(82), color(82, 0, 80, 255), action(69, "ef/ef_57"),
};
// Slots 85 and 87 are coloured red, 86 and 88 black. Only one action table, 71, is read for the
// four figures.
constexpr LoadRow kElement5[] = {
    model(85, "ef/ef_57_2"), filter(85), color(85, 255, 0, 0),
    action(71, "ef/ef_57"),
    model(86, "ef/ef_57_3"), filter(86), color(86, 0, 0, 0),
    model(87, "ef/ef_58"), filter(87), color(87, 255, 0, 0),
    model(88, "ef/ef_60"), filter(88), color(88, 0, 0, 0),
};
// The same ef_50 also serves elements 2 and 3 in slots 80 and 84. Here the colour is set back to
// white explicitly, and there is no action table.
constexpr LoadRow kElement6[] = {
    model(89, "ef/ef_50"), filter(89), reset(89),
};
constexpr LoadRow kElement7[] = {
    model(90, "ef/ef_57"), action(72, "ef/ef_57"),
    model(91, "ef/ef_58"), filter(91),
};

// The arenas: names under "skarnh/field/<folder>/", the first part read at
// step 32 and the second at step 36, and the minimap under "skarnh/Texture/".
constexpr LoadRow kMorioka32[] = {model(5, "map_00"), texture(6, "m00_01"), texture(7, "m00_02")};
// In all arenas the main model goes to figure slot 5 and its actions to table 3. Arenas with a
// second model add figure 6 and table 4. Textures start at slot 6 and go up to 11 at most.
constexpr LoadRow kMorioka36[] = {texture(8, "m00_03"), texture(9, "m00_04"), action(3, "map_00")};
constexpr LoadRow kMiturin32[] = {model(5, "map_03"), texture(6, "m03_00"), texture(7, "m03_01")};
constexpr LoadRow kMiturin36[] = {texture(8, "m03_02"), texture(9, "m03_03"),
                                  texture(10, "m03_04"), action(3, "map_03")};
// With two models to read, the textures all move to the second part, and the actions of the first
// model come forward into this one.
constexpr LoadRow kSabaku32[] = {model(5, "map_05_00"), model(6, "map_05_01"),
                                 action(3, "map_05_00")};
constexpr LoadRow kSabaku36[] = {action(4, "map_05_01"), texture(6, "m05_00"), texture(7, "m05_01"),
                                 texture(8, "m05_02"), texture(9, "m05_03"), texture(10, "m05_04")};
constexpr LoadRow kYukiyama32[] = {model(5, "map_06_00"), model(6, "map_06_01"),
                                   action(3, "map_06_00")};
constexpr LoadRow kYukiyama36[] = {action(4, "map_06_01"), texture(6, "m06_00"),
                                   texture(7, "m06_01"), texture(8, "m06_02")};
constexpr LoadRow kNumati32[] = {model(5, "map_02"), texture(6, "m02_01"), texture(7, "m02_02")};
// The only arena that reaches texture slot 11. The smaller ones write nothing to the slots they do
// not need.
constexpr LoadRow kNumati36[] = {texture(8, "m02_03"), texture(9, "m02_04"), texture(10, "m02_05"),
                                 texture(11, "m02_06"), action(3, "map_02")};
constexpr LoadRow kKazan32[] = {model(5, "map_04"), texture(6, "m04_01"), texture(7, "m04_02")};
constexpr LoadRow kKazan36[] = {texture(8, "m04_03"), texture(9, "m04_04"), texture(10, "m04_05"),
                                action(3, "map_04")};
constexpr LoadRow kTougijou32[] = {model(5, "map_07"), texture(6, "m07_01"), texture(7, "m07_02")};
constexpr LoadRow kTougijou36[] = {texture(8, "m07_03"), texture(9, "m07_04"), action(3, "map_07")};
constexpr LoadRow kTou32[] = {model(5, "map_08"), texture(6, "m08_01"), texture(7, "m08_02")};
constexpr LoadRow kTou36[] = {texture(8, "m08_03"), texture(9, "m08_04"), texture(10, "m08_05"),
                              action(3, "map_08")};
// Figure slot 6 and texture slot 6 are both filled here without a clash, since the two kinds are
// numbered apart.
constexpr LoadRow kKessenjou32[] = {model(5, "map_09_0"), model(6, "map_09_1"),
                                    texture(6, "m09_00"), texture(7, "m09_01"),
                                    texture(8, "m09_02")};
constexpr LoadRow kKessenjou36[] = {texture(9, "m09_03"), texture(10, "m09_04"),
                                    action(3, "map_09_0"), action(4, "map_09_1")};

// clang-format on

struct RowList {
  // Points into one of the static tables above; nothing is owned or freed. It may be null only
  // when count is 0.
  const LoadRow* rows;
  // With 0 the loop in readRows does not run, which is what makes the empty entry of kElementSets
  // harmless.
  int count;
};
// The length comes from the array type, so a row added to a table is counted without further
// edits. It accepts a real array only, not a pointer.
template <size_t N>
constexpr RowList rows(const LoadRow (&table)[N]) {
  return {table, static_cast<int>(N)};
}

// Entry 0 is a filler that lets the element number be used directly as the index. readElementSet
// turns away anything outside 1 to 7 before it gets here.
constexpr RowList kElementSets[8] = {
    {nullptr, 0},    rows(kElement1), rows(kElement2), rows(kElement3),
    rows(kElement4), rows(kElement5), rows(kElement6), rows(kElement7),
};

// One arena's resources. The position of an entry in kArenas is its m_iFieldType, so entries may
// not be reordered, and a new one belongs at the end.
struct Arena {
  // Joined between "skarnh/field/" and a slash to form the prefix of both row lists.
  const char* folder;
  RowList first;   // step 32
  RowList second;  // step 36
  // Its number is not that of the arena's model: yukiyama has the models map_06_00 and map_06_01
  // but the minimap map_04. Do not derive one from the other.
  const char* minimap;
  // Read as a wave. Two arenas may share a file, as tougijou and kessenjou do.
  const char* music;     // cue 25
  // Read as AIFF, unlike the music, because readFieldMusic calls readSoundAif for it.
  const char* ambience;  // cue 29
};
// clang-format off
constexpr Arena kArenas[] = {
    {"morioka",   rows(kMorioka32),   rows(kMorioka36),   "map_01", "iphone_sk_b07", "iphone_sk_s018"},
    {"miturin",   rows(kMiturin32),   rows(kMiturin36),   "map_03", "iphone_sk_b08", "iphone_sk_s018"},
    {"sabaku",    rows(kSabaku32),    rows(kSabaku36),    "map_05", "iphone_sk_b09", "iphone_sk_s019"},
    {"yukiyama",  rows(kYukiyama32),  rows(kYukiyama36),  "map_04", "iphone_sk_b17", "iphone_sk_s023"},
    {"numati",    rows(kNumati32),    rows(kNumati36),    "map_02", "iphone_sk_b20", "iphone_sk_s020"},
    {"kazan",     rows(kKazan32),     rows(kKazan36),     "map_06", "iphone_sk_b19", "iphone_sk_s021"},
    {"tougijou",  rows(kTougijou32),  rows(kTougijou36),  "map_07", "iphone_sk_b11", "iphone_sk_s019"},
    {"tou",       rows(kTou32),       rows(kTou36),       "map_08", "iphone_sk_b18", "iphone_sk_s022"},
    {"kessenjou", rows(kKessenjou32), rows(kKessenjou36), "map_09", "iphone_sk_b11", "iphone_sk_s022"},
};
// clang-format on
constexpr int kArenaCount = static_cast<int>(sizeof kArenas / sizeof kArenas[0]);

// The sound cues. Music cues are waves (file type 0), effects mostly AIFF
// (file type 2).
struct CueFile {
  // The slot in the sound manager under which the file is later known; the number in the file name
  // has no bearing on it.
  int cue;
  const char* name;
  // Selects the reading call in readCue. Of the cues listed in these tables only 34 is a wave.
  bool aiff;
};
// The cue stays the same in all arenas and only the file behind it changes, so whoever plays it
// need not know the arena.
constexpr int kFieldMusicCue = 25;
constexpr int kFieldAmbienceCue = 29;
// Step 41, in this order.
constexpr CueFile kLastCues[] = {
    {30, "iphone_sk_s003", true}, {31, "iphone_sk_s008", true}, {32, "iphone_sk_s005", true},
    {51, "iphone_sk_s038", true}, {53, "iphone_sk_s188", true},
};
// Step 35: 34, 35, 38, then 39, 36 and 37 by the local weapon, then these.
constexpr CueFile kEffectCuesFirst[] = {
    {34, "iphone_sk_s002", false}, {35, "iphone_sk_s184", true}, {38, "iphone_sk_s038", true}};
// Cues 51 and 53 are left out because kLastCues reads them at its own step.
constexpr CueFile kEffectCuesLast[] = {
    {40, "iphone_sk_s053", true}, {41, "iphone_sk_s046", true}, {42, "iphone_sk_s047", true},
    {43, "iphone_sk_s039", true}, {44, "iphone_sk_s015", true}, {45, "iphone_sk_s198", true},
    {46, "iphone_sk_s197", true}, {47, "iphone_sk_s200", true}, {48, "iphone_sk_s203", true},
    {49, "iphone_sk_s204", true}, {50, "iphone_sk_s205", true}, {52, "iphone_sk_s207", true},
};
// These three fill the gaps that the fixed lists leave at 36, 37 and 39, and readEffectCues
// chooses their files.
constexpr int kGroupCue = 39;
constexpr int kGroupElementCue = 36;
constexpr int kElementCue = 37;

// The weapon group of the local hunter: 0 the hammer, 1 the lances, 2 every
// other kind.
int weaponGroup(int kind) {
  // The result indexes kGroupSounds and the columns of kElementGroupSounds, so it must stay within
  // 0 to 2. An unknown kind falls through to 2 and still has a sound.
  if (kind == WEAPON_TYPE_HAMMER) return 0;
  if (kind == WEAPON_TYPE_LANCE || kind == WEAPON_TYPE_GUNLANCE) return 1;
  return 2;
}
// Cue 39 by weapon group; cue 36 by element and group; cue 37 by element.
constexpr const char* kGroupSounds[3] = {"iphone_sk_s050", "iphone_sk_s045", "iphone_sk_s048"};
// clang-format off
constexpr const char* kElementGroupSounds[8][3] = {
    {"iphone_sk_s050", "iphone_sk_s045", "iphone_sk_s048"},  // 0 (and any other value)
    {"iphone_sk_s223", "iphone_sk_s269", "iphone_sk_s031"},
    {"iphone_sk_s224", "iphone_sk_s270", "iphone_sk_s032"},
    {"iphone_sk_s226", "iphone_sk_s272", "iphone_sk_s034"},
    {"iphone_sk_s225", "iphone_sk_s271", "iphone_sk_s033"},
    {"iphone_sk_s227", "iphone_sk_s273", "iphone_sk_s035"},
    {"iphone_sk_s229", "iphone_sk_s275", "iphone_sk_s041"},
    {"iphone_sk_s228", "iphone_sk_s274", "iphone_sk_s222"},
};
// The file numbers do not rise with the element: element 3 has s234 and element 4 has s233, and 6
// and 7 are crossed in the same way. kElementGroupSounds shows the same crossing, so do not sort
// either table.
constexpr const char* kElementSounds[8] = {
    "iphone_sk_s038", "iphone_sk_s231", "iphone_sk_s232", "iphone_sk_s234",
    "iphone_sk_s233", "iphone_sk_s235", "iphone_sk_s237", "iphone_sk_s236",
};
// clang-format on

void readCue(SKSoundManager* sound, int cue, const char* name, bool aiff) {
  // The file type must match the file, and the name does not show it, which is why the flag
  // travels with each cue.
  if (aiff) {
    sound->readSoundAif(cue, name);
  } else {
    sound->readSound(cue, name);
  }
}

// Reads the rows with names under the prefix.
void readRows(GraphicsMC* g, IFileSystem* files, const String& prefix, const RowList& list) {
  // Strictly in table order, since treatments rely on the reads above them. The outcome of a read
  // is not examined here: the list runs on to its end, and a treatment that finds no figure is
  // skipped.
  for (int i = 0; i < list.count; ++i) {
    const LoadRow& row = list.rows[i];
    switch (row.op) {
      case kModel:
        // For example, the prefix "skarnh/" and the name "ef/ef_72" give "skarnh/ef/ef_72" for
        // figure slot 18.
        g->readFigure(row.slot, prefix + row.name, files);
        break;
      case kAction:
        // Since a filled slot refuses, reading a list a second time leaves its action tables as
        // they were, while models and textures are replaced.
        g->readAction(row.slot, prefix + row.name, files);
        break;
      case kTexture:
        g->readTexture(row.slot, prefix + row.name, files);
        break;
      case kFilter:
        // The null test covers a slot without a figure, so a missing model costs only its
        // treatment and not the rest of the list.
        if (MCFigure* figure = g->getFigure(row.slot)) {
          // A figure can have several appearances, each with its own filter setting, so setting
          // only the first would leave the others unchanged.
          for (int a = 0; a < figure->getAppearanceCount(); ++a) {
            figure->getAppearance(a)->setTextureFilter(0, MCAppearance::eTextureFilterLinear);
          }
        }
        break;
      case kColor:
        // Applies to the whole figure, so one call is enough, unlike the filter, which is set for
        // each appearance.
        if (MCFigure* figure = g->getFigure(row.slot))
          figure->setMaterialColor(row.r, row.g, row.b);
        break;
      case kReset:
        if (MCFigure* figure = g->getFigure(row.slot)) figure->resetMaterialColor();
        break;
    }
  }
}

}  // namespace

namespace {

// The hunt's graphics and the application's resource file system, when both
// exist.
struct Readers {
  // Borrowed from the state for the length of one call; the struct releases nothing.
  GraphicsMC* g;
  // Null when there is no application manager or it has no Localize.
  IFileSystem* files;
  // Looks at the graphics alone; files is handed to the reads as it is.
  bool ok() const { return g != nullptr; }
};

// Looked up afresh by each method that reads, so nothing is kept between two loader steps.
Readers readersOf(StateAction* state) {
  IApplicationManager* manager = state->getAppManager();
  // Each link is tested before the next is followed, so an absent manager or Localize yields null
  // instead of a call through a null pointer.
  IFileSystem* files = manager != nullptr && manager->getLocalize() != nullptr
                           ? manager->getLocalize()->getFileSystem()
                           : nullptr;
  return {state->getGraphicsMC(), files};
}

// Prefix of the shared and element sets. The arena and minimap paths spell out their own, longer
// beginning.
const String kRoot("skarnh/");

}  // namespace

// Without graphics the call does nothing and reports nothing; the same holds for the other sets.
void StateAction::readResourceSetA() {
  const Readers r = readersOf(this);
  if (r.ok()) readRows(r.g, r.files, kRoot, rows(kSetA));
}

void StateAction::readResourceSetB() {
  const Readers r = readersOf(this);
  if (r.ok()) readRows(r.g, r.files, kRoot, rows(kSetB));
}

void StateAction::readResourceSetC() {
  const Readers r = readersOf(this);
  if (r.ok()) readRows(r.g, r.files, kRoot, rows(kSetC));
}

// Element sets are chosen by the weapons, so the values in m_iWeaponElement have to be set before
// this step. With elements 2 and 0, for instance, the set of element 2 is read and the 0 adds
// nothing.
void StateAction::readResourceSetD() {
  const Readers r = readersOf(this);
  if (!r.ok()) return;
  readRows(r.g, r.files, kRoot, rows(kSetDFirst));
  // A set two hunters share is read twice: its models and textures are
  // replaced and treated again, its action tables refuse the second read.
  for (int element : m_iWeaponElement) readElementSet(element);
  readRows(r.g, r.files, kRoot, rows(kSetDSecond));
}

// An element outside 1 to 7 is an ordinary case, a weapon with no set of its own, and loads
// nothing.
void StateAction::readElementSet(int element) {
  const Readers r = readersOf(this);
  if (!r.ok() || element < 1 || element > 7) return;
  readRows(r.g, r.files, kRoot, kElementSets[element]);
}

// Field type 3, for example, puts iphone_sk_b17 in cue 25 and iphone_sk_s023 in cue 29.
void StateAction::readFieldMusic() {
  // The upper bound comes from the size of kArenas, so a new entry is accepted without a change
  // here. An unknown field type reads nothing, where a default arena might have been expected.
  if (m_soundManager == nullptr || m_iFieldType < 0 || m_iFieldType >= kArenaCount) return;
  const Arena& arena = kArenas[m_iFieldType];
  m_soundManager->readSound(kFieldMusicCue, arena.music);
  m_soundManager->readSoundAif(kFieldAmbienceCue, arena.ambience);
}

// Part 0 is the first half and any other value the second. Both are needed for a complete arena,
// and the first should come first, as it holds the models.
void StateAction::readFieldSet(int part) {
  const Readers r = readersOf(this);
  if (!r.ok() || m_iFieldType < 0 || m_iFieldType >= kArenaCount) return;
  const Arena& arena = kArenas[m_iFieldType];
  // Field type 0 with part 0 starts with "skarnh/field/morioka/map_00" into figure slot 5, then
  // reads the textures for slots 6 and 7.
  readRows(r.g, r.files, String("skarnh/field/") + arena.folder + "/",
           part == 0 ? arena.first : arena.second);
}

void StateAction::readMinimap() {
  const Readers r = readersOf(this);
  if (!r.ok() || m_iFieldType < 0 || m_iFieldType >= kArenaCount) return;
  // A single texture, so it is read directly without a row list. Field type 2 gives
  // "skarnh/Texture/map_05".
  r.g->readTexture(41, String("skarnh/Texture/") + kArenas[m_iFieldType].minimap, r.files);
}

// Example: a lance with element 3 is group 1, so cue 39 gets iphone_sk_s045, cue 36 iphone_sk_s272
// and cue 37 iphone_sk_s234.
void StateAction::readEffectCues() {
  if (m_soundManager == nullptr) return;
  for (const CueFile& cue : kEffectCuesFirst) readCue(m_soundManager, cue.cue, cue.name, cue.aiff);
  // The local hunter's weapon alone chooses these.
  const int slot = m_iPlayerID >= 0 && m_iPlayerID < kPlayerCount ? m_iPlayerID : 0;
  // slot has been brought into range above, with 0 standing in for an invalid player number, so
  // both arrays can be indexed with it.
  const int group = weaponGroup(m_iWeaponType[slot]);
  int element = m_iWeaponElement[slot];
  // Must come before the two table lookups below, which have eight entries each. Unlike
  // readElementSet, which loads nothing, this falls back to 0, so the cues are still filled.
  if (element < 0 || element > 7) element = 0;
  m_soundManager->readSoundAif(kGroupCue, kGroupSounds[group]);
  // Row 0 of this table repeats kGroupSounds, so without an element cues 36 and 39 carry the same
  // file.
  m_soundManager->readSoundAif(kGroupElementCue, kElementGroupSounds[element][group]);
  m_soundManager->readSoundAif(kElementCue, kElementSounds[element]);
  for (const CueFile& cue : kEffectCuesLast) readCue(m_soundManager, cue.cue, cue.name, cue.aiff);
}

// Independent of weapon and arena: the same five cues are read for each hunt.
void StateAction::readLastCues() {
  if (m_soundManager == nullptr) return;
  for (const CueFile& cue : kLastCues) readCue(m_soundManager, cue.cue, cue.name, cue.aiff);
}
