// The checker catches each of its rules: one source of a copy of the content
// is broken on purpose (or one made file damaged, for the rules only a
// damaged file can break), what it makes is made again, the copy is packed
// and checked, and the rule must be among the problems found.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/content/ContentTestFolder.h"
#include "tools/skcontent/Checker.h"
#include "tools/skcontent/EnglishTexts.h"
#include "tools/skcontent/FontText.h"
#include "tools/skcontent/FrameScriptSource.h"
#include "tools/skcontent/MotionSource.h"
#include "tools/skcontent/Pack.h"
#include "tools/skcontent/TableSource.h"
#include "tools/skcontent/TextureRecipe.h"
#include "tools/skcontent/UIAnimationSource.h"
#include "tools/skcontent/WeaponScriptSource.h"

namespace {

using contenttest::ContentFolderTest;

// The steps meet in the plain folder: the remake helpers write there, and check() packs from
// there. An edited source therefore changes a packed file only after a remake. The checker is also
// given the copied sources, so a case that edits one and remakes nothing sets the source at odds
// with the file made from it earlier.
class CheckerTest : public ContentFolderTest {
 protected:
  // Takes a bare file name under content/tables. It must run after the edit, because it reads the
  // source as it stands in the copy.
  void remakeTable(const std::string& source) {
    // The call needs somewhere to put a name, but only the error text is used here.
    std::string name, error;
    // An ASSERT in a helper leaves just the helper. The failure is recorded, yet the calling test
    // goes on to pack and check with the plain file that was there before.
    ASSERT_TRUE(
        content::makeTable(content(), content() + "/tables/" + source, plain(), &name, &error))
        << error;
  }
  // Painting a texture needs the English texts and the fonts besides the recipe. Both come from
  // outside the test's copy, so only the recipe under content/textures carries a case's edit.
  void remakeTexture(const std::string& source) {
    content::EnglishTexts texts;
    std::string name, note, error;
    // The local variable hides the fixture's texts(), hence the this-> to reach the path; the same
    // goes for fonts below.
    ASSERT_TRUE(texts.load(this->texts(), &error)) << error;
    content::FontLibrary fonts(this->fonts());
    // The context holds plain pointers to the two locals above, so they have to stay alive until
    // makeTexture has returned.
    content::PaintContext context{&texts, &fonts};
    ASSERT_TRUE(content::makeTexture(content() + "/textures/" + source, context, plain(), &name,
                                     &note, &error))
        << error;
  }
  // A script source of content/scripts or content/hud made again.
  void remakeScript(const std::string& kind, const std::string& source) {
    // Frame and weapon scripts both lie in content/scripts and are made with the content root at
    // hand; a UI animation lies in content/hud and is made from its source alone.
    std::string name, error;
    bool made = false;
    if (kind == "fscript") {
      made = content::makeFrameScript(content(), content() + "/scripts/" + source, plain(), &name,
                                      &error);
    } else if (kind == "wscript") {
      made = content::makeWeaponScript(content(), content() + "/scripts/" + source, plain(), &name,
                                       &error);
    } else {
      // Every kind other than the two above lands here, so a new script kind needs its own branch,
      // as well as a place in the condition in TheCheckerCatchesIt that calls this helper.
      made = content::makeUIAnimation(content() + "/hud/" + source, plain(), &name, &error);
    }
    // One assertion serves all three branches, since each sets made and fills the same error text.
    ASSERT_TRUE(made) << error;
  }
  // Packs the plain folder as the case left it, then runs the checker over the pack. It has to be
  // the last step of a case: a change made to the plain folder afterwards would not be in the pack
  // that was checked.
  std::vector<content::Problem> check() {
    std::string error;
    // EXPECT and not ASSERT, as a function that returns a value can't use the fatal form. After a
    // failed pack the checker still runs, on whatever the pack folder then holds, and the test is
    // marked as failed either way. The sums file goes beside the pack folder, not into it.
    EXPECT_TRUE(content::packContent(plain(), pack(), m_root + "/SHA256SUMS", &error)) << error;
    std::vector<content::Problem> problems;
    // The sources come from the test's copy and the texts from the source tree. Since edit()
    // reaches only files below content/, a case can't break the texts.
    content::checkPack(content::CheckInput{content(), pack(), texts()}, &problems);
    return problems;
  }
  // Compares the whole rule name, so "dat.rule" does not match "dat.rule:armor-defence". Other
  // problems in the list are ignored, because one broken source may well upset more than one rule.
  static bool found(const std::vector<content::Problem>& problems, const std::string& rule) {
    for (const content::Problem& p : problems) {
      if (p.rule == rule) return true;
    }
    return false;
  }
  // Gives one indented line for each problem, for the failure messages; an empty list gives an
  // empty string.
  static std::string listed(const std::vector<content::Problem>& problems) {
    std::string out;
    for (const content::Problem& p : problems) out += "  " + p.rule + ": " + p.message + "\n";
    return out;
  }
};

// The counterpart of the broken cases: they only ask that their rule is among the problems, so a
// rule that fired on good content as well would satisfy them. Here the unbroken copy must give no
// problem at all.
TEST_F(CheckerTest, TheSampleContentPassesEveryRule) {
  const std::vector<content::Problem> problems = check();
  EXPECT_TRUE(problems.empty()) << listed(problems);
}

// A row is a plain aggregate of C strings, so the rows that need one edit leave out the last three
// members and get their defaults. The pointers are kept as they are, so text that is not a literal
// has to outlive the table.
struct BrokenSource {
  const char* rule;
  const char* file;  // the source to break (relative to content/), or "" for none
  // Matched as plain text, spaces and line ends included, and only its first occurrence is
  // replaced. When a content source is reworded, the text here has to follow, or the case stops at
  // its edit.
  const char* find;
  const char* replace;
  // The word before the colon picks a branch in TheCheckerCatchesIt. Besides those named here it
  // takes "fscript", "wscript" and "uianim" with a script source, and "delete-source" with a path
  // below content/. With "" nothing is remade, which suits rules that compare a source with the
  // made file, such as a schema whose column went from s1 to s2 after its table was built.
  const char* remake;  // "table:NAME.tbl", "texture:NAME.tex", "delete:NAME", "cut:NAME" or ""
  const char* why;
  // A second edit the first one needs, in the same way (or none).
  const char* file2 = "";
  // Used only when file2 is not empty. The bow texture case needs it: with the column gone from
  // the schema, the table source must also stop giving that column a value before it can be
  // remade.
  const char* find2 = "";
  const char* replace2 = "";
};

// The line has to bring its own line end, as nothing is put between the copies. A count of 0 gives
// an empty string.
std::string repeated(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}
// 31 hit rows in the Sword's first slash; four more keys in a caption's group.
const std::string kManyHits =
    "  hit           4..7 bone=blade3 stop=2 power=100 radius=60 height=8\n" +
    repeated("  hit           8..9 bone=blade2 power=100 radius=60\n", 30);
// Begins with the very fade row that the edit finds, so that row is put back and the three blend
// rows are what the group gains. Like kManyHits, it must stay defined above kBroken, which takes
// its c_str() while the file's variables are initialised in order.
const std::string kManyKeys =
    "  fade   20..30 from=255 to=0\n" + repeated("  blend  0..30 kind=0\n", 3);

// clang-format off
const BrokenSource kBroken[] = {
  {"pack.missing", "", "", "", "delete:skarnh/Texture/window.mct",
   "a texture the boot needs is not made"},
  {"pack.unlisted", "manifest.txt", "skarnh/Texture/UI-04.mct                 boot\n", "", "",
   "the pack holds a file the manifest does not name"},
  {"pack.path-length", "textures/window.tex", "texture skarnh/Texture/window",
   "texture skarnh/Texture/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
   "texture:window.tex", "a name longer than 200 bytes"},
  {"dat.parse", "tables/weapon_db.tbl", "defaults id=r", "raw 00 01\ndefaults id=r", "table:weapon_db.tbl",
   "a partial row after the last row"},
  {"dat.schema", "schema/armor_db.schema", "column spare4          s1", "column spare4          s2", "",
   "the table was made with other columns than its schema's"},
  {"dat.engine", "schema/armor_db.schema", "column texture_bow     t16  file:skarnh/ar/{}.mct\n", "",
   "table:armor_db.tbl", "the bow texture column the engine reads is gone",
   "tables/armor_db.tbl", " texture_bow=\"pl_b{r:02}\"", ""},
  {"dat.rows", "tables/skill_db.tbl", "row 0..23", "row 0..22", "table:skill_db.tbl",
   "a row less than the schema says"},
  {"dat.range", "tables/weapon_db.tbl", "row 0       class=1", "row 0       class=9",
   "table:weapon_db.tbl", "a weapon class outside 1 to 7"},
  {"dat.range", "tables/material_db.tbl", "row 0..77   id=r name=416+r", "row 0..77   id=r name=2000+r",
   "table:material_db.tbl", "material names that are no texts"},
  {"dat.range", "tables/weapon_db.tbl", "row 0       class=1 attack=480 model=\"claymore01\"",
   "row 0       class=1 attack=480 model=\"claymore99\"", "table:weapon_db.tbl",
   "a model the manifest does not name"},
  {"dat.range", "tables/monster_db.tbl", "solo_item1=1 ", "solo_item1=0 ", "table:monster_db.tbl",
   "a supply of an item without a name"},
  {"dat.text-width", "tables/weapon_db.tbl", "row 0       class=1 attack=480 model=\"claymore01\"",
   "row 0       class=1 attack=480 model=\"claymore01abcdef\"", "table:weapon_db.tbl",
   "a text that fills its 16 bytes"},
  {"dat.rule:armor-defence", "tables/armor_db.tbl", "defence=40+4*r", "defence=0",
   "table:armor_db.tbl", "an armour defence of 0 (the engine would divide by it)"},
  {"dat.rule:supplies-differ", "tables/monster_db.tbl", "solo_item2=if(poisoner[r],4,10)",
   "solo_item2=1", "table:monster_db.tbl", "both solo supplies are one item"},
  {"dat.no-schema", "", "", "", "delete-source:schema/skill_db.schema",
   "a table no schema describes"},
  {"mct.parse", "", "", "", "cut:skarnh/Texture/window.mct",
   "a texture file cut short"},
  {"mct.cell", "textures/window.tex", "cell window 0 0 368 168", "cell window 400 0 368 168",
   "texture:window.tex", "a cell outside the texture"},
  {"mct.overlap", "textures/UI-04.tex", "cell menu_word_short 96 0 120 48 shares=menu_word",
   "cell menu_word_short 96 0 120 48", "", "two cells overlapping without saying so"},
  {"mct.key", "textures/window.tex", "format  rgba", "format  paletted\nkey     0 255 0", "",
   "the recipe asks for a transparent key the texture lacks"},
  {"mct.no-recipe", "", "", "", "delete-source:textures/window.tex",
   "a texture no recipe makes"},
  {"mct.no-recipe", "", "", "", "delete-source:models/pl_body.skins",
   "the armour textures with their skins gone"},
  {"mcm.parse", "", "", "", "cut:skarnh/we/mcm/claymore01.mcm",
   "a model file cut short"},
  {"mcm.bones", "models/pl_body.model", "layout  64 64", "bone    spare  hips  0 0 0\nlayout  64 64", "",
   "the body with a 25th bone"},
  {"mcm.field-dark", "models/map_00.model", "part 1  ambient=#9a9a9a diffuse=#ffffff",
   "part 1  ambient=#9a9a9a diffuse=#0a0a0a", "", "the meadow's earth ring drawn unlit in near black"},
  {"mca.parse", "", "", "", "cut:skarnh/pl/m_pl_06.mca",
   "an action file cut short"},
  {"mca.series", "", "", "", "delete:skarnh/pl/m_pl_30.mca",
   "the hunter's table ends at action 29"},
  // The hunt's tables.
  {"dat.rule:zones-record-1", "tables/db_em_035.tbl", "c79=2 c80=45", "c79=2 c80=30", "table:db_em_035.tbl",
   "the monster's body a cut zone of 30: the starter weapons would bounce"},
  {"dat.rule:defence-divisor", "tables/db_em_035.tbl", "c155=30", "c155=0", "table:db_em_035.tbl",
   "a defence divisor of 0 (every hit divides by it)"},
  {"dat.rule:rage-threshold", "tables/db_em_035.tbl", "c191=900", "c191=0", "table:db_em_035.tbl",
   "a rage threshold of 0 (enraged at the first action's end)"},
  {"dat.capacity", "tables/sound_info.tbl", "row 3  id=4  name=\"fx_heal\"",
   "row 3..99  id=4+i  name=\"fx_heal\"", "table:sound_info.tbl",
   "more sound rows than the cues the monster's lists may fill"},
  {"act.zones", "tables/act_em_035.tbl", "row 6  c0=213", "row 6  c0=195", "table:act_em_035.tbl",
   "the far zone only has an enraged rule: a calm monster there has nothing to do"},
  {"score.time-borders", "tables/score.tbl", "list time_border   1000 1500", "list time_border   5000 1500",
   "table:score.tbl", "the first time border above the last"},
  // Frame scripts.
  {"fsc.chain", "", "", "", "cut:skarnh/script/em_035/scr_em_035.dat",
   "the monster's script cut short: the opening claims rows that are not there"},
  {"fsc.command", "scripts/scr_em_035.fsc", "script 47 idle length=28\n", "script 47 idle length=28\n  row 0 0 40 0 0 0\n",
   "fscript:scr_em_035.fsc", "a command 40"},
  {"fsc.register", "scripts/scr_em_035.fsc", "script 47 idle length=28\n", "script 47 idle length=28\n  row 0 0 6 1 50 15\n",
   "fscript:scr_em_035.fsc", "an arithmetic row on register 50"},
  {"fsc.bone", "scripts/scr_em_035.fsc", "at 14..20  bone_attack bone=beak", "at 14..20  bone_attack bone=30",
   "fscript:scr_em_035.fsc", "a bite on bone 30 of a rig of 22"},
  {"fsc.hit-values", "scripts/scr_em_035.fsc", "at 12+1    hit_values kind=plain power=18", "at 12      hit_values kind=plain power=18",
   "fscript:scr_em_035.fsc", "a bite's hit values with no length (they would only clear the timers)"},
  {"fsc.hit-values", "scripts/scr_em_035.fsc", "power=24 impact=40", "power=24 impact=0",
   "fscript:scr_em_035.fsc", "a tail sweep of impact 0 (no damage)"},
  {"fsc.required", "scripts/scr_em_035.fsc", "script 63 training", "script 64 training",
   "fscript:scr_em_035.fsc", "no script 63 (the training dummy the engine starts)"},
  {"fsc.required", "scripts/ef_scr_puff.fsc", "script 37 puff", "script 38 puff",
   "fscript:ef_scr_puff.fsc", "an effect script without 37"},
  {"fsc.battle-flag", "scripts/scr_em_035.fsc", "  at 72      timer slot=30 value=1\n", "",
   "fscript:scr_em_035.fsc", "an opening that never sets the battle flag"},
  {"fsc.idle-runs-out", "scripts/scr_em_035.fsc", "  at 0..12   turn mode=toward angle=r15 max=60\n",
   "  at 0..12   turn mode=toward angle=r15 max=60\n  at 27      jump by=-27\n",
   "fscript:scr_em_035.fsc", "an idle that loops, so no next action is chosen"},
  {"fsc.death-holds", "scripts/scr_em_035.fsc", "  at 59      jump by=-1\n", "",
   "fscript:scr_em_035.fsc", "a death that runs out (the monster would stand up)"},
  {"fsc.death-result", "scripts/scr_em_035.fsc", "  at 52      result\n", "",
   "fscript:scr_em_035.fsc", "a death without the results tally (a clear would never end)"},
  {"fsc.death-result", "scripts/scr_em_035.fsc", "  at 52      result\n", "  at 59      result\n",
   "fscript:scr_em_035.fsc", "the tally inside the hold's loop (it would start again every other frame)"},
  {"fsc.behaviour", "tables/act_em_035.tbl", "c3=55 c4=40", "c3=56 c4=40", "table:act_em_035.tbl",
   "the behaviour table picks an action without a script"},
  {"fsc.series", "scripts/scr_em_035.fsc", "flinch=6 ", "flinch=26 ", "fscript:scr_em_035.fsc",
   "a flinch animation past the monster's 20 actions"},
  // Weapon scripts.
  {"wsc.counts", "", "", "", "cut:skarnh/script/player/weapon02.dat",
   "the Sword's script cut short: its first block's count runs past the end"},
  {"wsc.block", "scripts/weapon02.wsc", "action 17\n", "action 40\n", "wscript:weapon02.wsc",
   "the Sword's flinch (17) has no block"},
  {"wsc.block", "scripts/weapon03.wsc", "action 4\n", "action 40\n", "wscript:weapon03.wsc",
   "the Bow's draw (4, a press) has no block"},
  {"wsc.block", "scripts/weapon04.wsc", "action 23 first_hit=11", "action 24 first_hit=11",
   "wscript:weapon04.wsc", "the Hammer's release at charge level 1 (23) has no block"},
  {"wsc.block", "scripts/weapon05.wsc", "action 7 first_hit=11", "action 27 first_hit=11",
   "wscript:weapon05.wsc", "the Lance's guard attack (7) has no block"},
  {"wsc.block", "scripts/weapon06.wsc", "action 6 first_hit=7", "action 26 first_hit=7",
   "wscript:weapon06.wsc", "the GunLance's shell out of the guard (6) has no block"},
  {"wsc.block", "scripts/weapon07.wsc", "action 6 first_hit=10", "action 26 first_hit=10",
   "wscript:weapon07.wsc", "the TwoSword's skill (6) has no block"},
  {"wsc.series", "scripts/weapon03.wsc", "loose=11 ", "loose=32 ", "wscript:weapon03.wsc",
   "the Bow's charged shot past its 32 actions"},
  {"wsc.rows", "scripts/weapon02.wsc",
   "  hit           4..7 bone=blade3 stop=2 power=100 radius=60 height=8\n", kManyHits.c_str(),
   "wscript:weapon02.wsc", "31 hit rows in one block"},
  {"wsc.bone", "scripts/weapon02.wsc", "hit           4..7 bone=blade3", "hit           4..7 bone=hand_r",
   "wscript:weapon02.wsc", "a hit row on the hand, not the blade"},
  {"wsc.double-hit", "scripts/weapon01.wsc", "bone=blade4 stop=4 power=170 radius=100 height=10\n",
   "bone=blade4 stop=4 power=170 radius=100 height=10\n  hit           8..11 bone=tip stop=4 power=170 radius=80 height=10\n",
   "wscript:weapon01.wsc", "the Claymore's opening cut with a second row on its tip: one tap lands twice"},
  {"wsc.double-hit", "scripts/weapon02.wsc", "bone=blade3 stop=2 power=100 radius=60 height=8\n",
   "bone=blade3 stop=2 power=100 radius=60 height=8\n  hit           6..9 bone=blade3 stop=2 power=100 radius=60 height=8\n",
   "wscript:weapon02.wsc", "the Sword's first slash with a second, overlapping window on the same bone"},
  {"wsc.item", "scripts/weapon00.wsc", "use_item   14 slot=1", "use_item   14 slot=12",
   "wscript:weapon00.wsc", "the Healing Tonic takes from item slot 12"},
  {"wsc.series", "scripts/weapon02.wsc", "escape=1 ", "escape=40 ", "wscript:weapon02.wsc",
   "a roll animation past the kind's 32 actions"},
  // UIAnimation tables.
  {"uia.shape", "hud/UIAnimation01.uia", "  fade   20..30 from=255 to=0\n", kManyKeys.c_str(),
   "uianim:UIAnimation01.uia", "a caption's group of nine rows"},
  {"uia.key", "hud/UIAnimation01.uia", "fade   20..30 from=255", "fade   20 from=255",
   "uianim:UIAnimation01.uia", "a fade whose end is its start (its step divides by the length)"},
  {"screen.cell", "screens/options.screen", "from 96 120 192 48", "from 96 120 200 48", "",
   "a screen cuts a rectangle that lies in no cell"},
  {"screen.texture", "screens/title.screen", "slot 2 skarnh/Texture/talvenor-logo", "slot 2 skarnh/Texture/UI-99", "",
   "a screen draws from a texture the pack lacks"},
};
// clang-format on

// Shown in a failing case's name: the rule and why it breaks.
void PrintTo(const BrokenSource& c, std::ostream* os) { *os << c.rule << " (" << c.why << ")"; }

// One test a broken source, so that the cases (each packs and checks a whole
// copy of the content) run side by side.
class BrokenSourceTest : public CheckerTest, public ::testing::WithParamInterface<BrokenSource> {};

// The order matters: the edits come first, then the remake that reads them or the damage to a made
// file, and the check last.
TEST_P(BrokenSourceTest, TheCheckerCatchesIt) {
  const BrokenSource& c = GetParam();
  // Adds the rule and its reason to every failure below, including those reported inside the
  // remake helpers and check().
  SCOPED_TRACE(std::string(c.rule) + ": " + c.why);
  if (c.file[0] != 0) {
    // In the test body an ASSERT ends the case, so a text that is no longer in the source shows up
    // as a failed edit and not as a rule that was missed.
    ASSERT_TRUE(edit(c.file, c.find, c.replace)) << c.file;
  }
  // Runs after the first edit, so it would see that edit's result if both named the same file.
  if (c.file2[0] != 0) {
    ASSERT_TRUE(edit(c.file2, c.find2, c.replace2)) << c.file2;
  }
  const std::string remake = c.remake;
  const std::size_t colon = remake.find(':');
  // Without a colon find gives npos, and substr(0, npos) is the whole string; for "" the kind is
  // empty and no branch below is taken.
  const std::string kind = remake.substr(0, colon);
  // The test for npos is needed because npos + 1 wraps round to 0, which would make the whole
  // string the target. "table:weapon_db.tbl" has its colon at 5 and gives "table" and
  // "weapon_db.tbl".
  const std::string target = colon == std::string::npos ? "" : remake.substr(colon + 1);
  // There is no final else: a misspelt kind changes nothing, and the case then depends on its edit
  // alone.
  if (kind == "table") {
    remakeTable(target);
  } else if (kind == "texture") {
    remakeTexture(target);
  } else if (kind == "fscript" || kind == "wscript" || kind == "uianim") {
    remakeScript(kind, target);
  } else if (kind == "delete") {
    // Removing a file that isn't there is no error, so a wrong path shows only when the expected
    // rule is not found.
    std::filesystem::remove(plain() + "/" + target);
  } else if (kind == "delete-source") {
    // Only the source goes; the file made from it stays in the plain folder and is packed, which
    // leaves it without its schema or recipe.
    std::filesystem::remove(content() + "/" + target);
  } else if (kind == "cut") {
    // Keeps the first 100 bytes. The target must be longer than that, since resize_file would fill
    // a shorter file up with zeros instead of cutting it.
    std::filesystem::resize_file(plain() + "/" + target, 100);
  }
  const std::vector<content::Problem> problems = check();
  EXPECT_TRUE(found(problems, c.rule)) << "found instead:\n" << listed(problems);
}

// A case's name: its place in the table and its rule, in the letters a test
// name may hold ("fsc.death-result" gives "12_fsc_death_result").
std::string caseName(const ::testing::TestParamInfo<BrokenSource>& info) {
  // The index keeps names unique where rows share a rule, as the dat.range rows do. It counts from
  // 0 and shifts when a row is inserted above, so a test filter is steadier on the rule's part of
  // the name.
  std::string name = std::to_string(info.index) + "_";
  for (const char* p = info.param.rule; *p != 0; ++p) {
    const char ch = *p;
    // Dots, colons and hyphens all turn into underscores: "dat.rule:armor-defence" at index 12
    // gives "12_dat_rule_armor_defence".
    const bool plain =
        (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    name += plain ? ch : '_';
  }
  return name;
}

// Each row becomes a test with its own SetUp and so its own copy of the content. The folder's name
// holds the process id and a serial number, which keeps cases run in separate processes apart.
INSTANTIATE_TEST_SUITE_P(EachRule, BrokenSourceTest, ::testing::ValuesIn(kBroken), caseName);

}  // namespace
