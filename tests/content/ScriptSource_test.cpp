// The script assemblers: frame scripts by command name, weapon scripts by
// block and section, UIAnimation tables by group and key, each turned into
// the rows the engine reads (expected rows worked out from the formats).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/skcontent/FrameScriptSource.h"
#include "tools/skcontent/UIAnimationSource.h"
#include "tools/skcontent/WeaponScriptSource.h"

namespace {

using content::ScriptRow;

class ScriptSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir =
        (std::filesystem::temp_directory_path() / ("sk-scr-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(m_dir + "/models");
    // A rig of three bones: names become bone numbers 0, 1, 2.
    write("models/beast.rig",
          "rig  beast\n"
          "bone root  -     0 0 0\n"
          "bone neck  root  0 2 0\n"
          "bone head  neck  0 1 1\n");
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(m_dir + "/" + name) << text;
  }
  std::string source(const std::string& text) {
    write("s.src", text);
    return m_dir + "/s.src";
  }
  static ScriptRow row(std::vector<long long> cells) {
    ScriptRow r{};
    for (std::size_t c = 0; c < cells.size(); ++c) r[c] = cells[c];
    return r;
  }
  std::string m_dir;
};

TEST_F(ScriptSourceTest, FrameScriptsCountTheirRowsAndNameTheirParameters) {
  content::FrameScriptTable table;
  std::string error;
  ASSERT_TRUE(
      content::compileFrameScript(m_dir,
                                  source("table skarnh/test/scr.dat\n"
                                         "rig   beast\n"
                                         "names action idle=0 bite=3\n"
                                         "script 36 opening length=72\n"
                                         "  at 0..72  animation action=bite from=0 to=720\n"
                                         "  at 72     timer slot=30 value=1\n"
                                         "script 47 idle length=28 billboard=1\n"
                                         "  at 4+6    turn mode=toward angle=r15 max=60\n"
                                         "  at 14..20 bone_attack bone=head radius=100\n"
                                         "  at 12+1   hit_values kind=roar power=18 impact=1\n"
                                         "  row 1 2 3 4 5 6\n"),
                                  &table, &error))
      << error;
  EXPECT_EQ(table.table, "skarnh/test/scr.dat");
  EXPECT_EQ(table.boneCount, 3);
  const std::vector<ScriptRow> expected = {
      row({36, 72, 2, 0, 0, 0}),   // the header counts its two rows
      row({0, 72, 3, 3, 0, 720}),  // animation: action bite = 3, frames in tenths
      row({72, 0, 12, 30, 1, 0}),  // timer slot 30 = 1 (the battle flag)
      row({47, 28, 4, 0, 1, 0}),   // billboard in column 4
      row({4, 6, 2, 1, 15, 60}),   // START+DURATION; toward = 1, register 15
      row({14, 6, 7, 2, 0, 100}),  // bone head = 2 of the rig
      row({12, 1, 8, 13, 18, 1}),  // a roar is kind 13, held one frame
      row({1, 2, 3, 4, 5, 6}),     // a raw row as it stands
  };
  EXPECT_EQ(table.rows, expected);
}

TEST_F(ScriptSourceTest, FrameScriptsRefuseWhatTheEngineCouldNotRun) {
  struct Case {
    const char* body;
    const char* why;
  };
  const Case cases[] = {
      {"script 1 a length=4\n  at 0 dance\n", "an unknown command"},
      {"script 1 a length=4\n  at 0 turn spin=3\n", "a parameter the command does not take"},
      {"script 1 a length=4\n  at 0 load op=1 dest=r48\n", "a register past r47"},
      {"script 1 a length=4\n  at 0 bone_attack bone=tail\n", "a bone the rig lacks"},
      {"script 1 a length=4\nscript 1 b length=4\n", "one id twice"},
      {"  at 0 jump by=-1\n", "a row before any script"},
      {"script 0 a length=4\n", "script id 0 means none"},
      {"script 1 a length=4\n  at 5..2 jump\n", "a window ending before it starts"},
  };
  for (const Case& c : cases) {
    content::FrameScriptTable table;
    std::string error;
    EXPECT_FALSE(content::compileFrameScript(
        m_dir, source(std::string("table skarnh/test/scr.dat\nrig beast\n") + c.body), &table,
        &error))
        << c.why;
    EXPECT_FALSE(error.empty()) << c.why;
  }
}

TEST_F(ScriptSourceTest, WeaponScriptsGroupSectionsAndFillTheLoadersCounts) {
  content::WeaponScriptTable table;
  std::string error;
  ASSERT_TRUE(content::compileWeaponScript(
      m_dir,
      source("table skarnh/test/weapon.dat\n"
             "rig   beast\n"
             "names anim slash=4\n"
             "action 0 first_hit=2\n"
             "  anim    0..12 from=0 to=120 index=slash table=kind\n"
             "  hit     4..7 bone=head stop=2 power=100 radius=60 height=8\n"
             "  anim    12..14 from=120 to=140 index=slash table=pl\n"
             "  section anim value=5\n"
             "action 11\n"
             "  jump    23 target=0 limit=-1\n"
             "  effect  3 id=trail_a height=8\n"),
      &table, &error))
      << error;
  const std::vector<ScriptRow> expected = {
      row({9000, 0, 2, 0, 0, 5}),        // block: five rows up to the next block
      row({1001, 5, 0, 0, 0, 2}),        // the animation section, its step 0.5, two rows
      row({0, 12, 0, 120, 4, 0}),        // the kind's table is 0
      row({12, 2, 120, 140, 4, -1}),     // the hunter's own table is -1
      row({1004, 0, 0, 0, 0, 1}),        // the hit section after, as first named
      row({4, 3, 2, 2, 100, 60, 8, 0}),  // bone head = 2
      row({9000, 11, 0, 0, 0, 4}),
      row({1011, 0, 0, 0, 0, 1}),
      row({23, 0, -1}),  // jump to 0 for ever
      row({1007, 0, 0, 0, 0, 1}),
      row({3, -1, 0, 8}),  // trail A is effect -1
      row({9999}),
  };
  EXPECT_EQ(table.rows, expected);

  // The loader's counts, as it fills them, over rows a source cannot write:
  // a section whose data rows are followed by a section of the next block.
  std::vector<ScriptRow> rows = {row({9000, 0, 0, 0, 0, 99}),
                                 row({1001, 0, 0, 0, 0, 99}),
                                 row({0, 4}),
                                 row({1000, 2}),
                                 row({1009, 0, 0, 0, 0, 99}),
                                 row({9999})};
  content::fillScriptCounts(&rows);
  EXPECT_EQ(rows[0][5], 4) << "the block runs to the end row";
  EXPECT_EQ(rows[1][5], 2) << "1000 is still a frame: a data row";
  EXPECT_EQ(rows[4][5], 0);
}

TEST_F(ScriptSourceTest, AFurtherSectionGivesOneCodeTwoSectionsInABlock) {
  // The bow's arrows: one section per charge level, which the weapon keeps
  // or skips by its value; a plain section line after rows of its code
  // still sets that section's own row.
  content::WeaponScriptTable table;
  std::string error;
  ASSERT_TRUE(content::compileWeaponScript(m_dir,
                                           source("table skarnh/test/weapon.dat\n"
                                                  "action 3\n"
                                                  "  section arrow value=0 v4=100\n"
                                                  "  arrow   2 a=6\n"
                                                  "  section further arrow value=1 v2=1 v4=150\n"
                                                  "  arrow   2 a=7\n"
                                                  "  arrow   2 a=6 b=-6\n"
                                                  "  flash   4\n"
                                                  "  section flash value=2\n"),
                                           &table, &error))
      << error;
  const std::vector<ScriptRow> expected = {
      row({9000, 3, 0, 0, 0, 7}),
      row({1010, 0, 0, 0, 100, 1}),  // level 0: one arrow of 100 %
      row({2, 6}),
      row({1010, 1, 1, 0, 150, 2}),  // level 1: two piercing arrows of 150 %
      row({2, 7}),
      row({2, 6, -6}),
      row({1018, 2, 0, 0, 0, 1}),  // the flash section's own row, given after its row
      row({4}),
      row({9999}),
  };
  EXPECT_EQ(table.rows, expected);
}

TEST_F(ScriptSourceTest, WeaponScriptsRefuseRowsWithoutABlockOrPastTheFrames) {
  for (const char* body : {"  anim 0..12 from=0 to=120\n", "action 0\naction 0\n  flash 2\n",
                           "action 0\n  flash 1001\n", "action 0\n  cancel 2..4 next=1\n",
                           "action 0\n  anim 0..12 index=lunge\n", "action 0\n"}) {
    content::WeaponScriptTable table;
    std::string error;
    EXPECT_FALSE(content::compileWeaponScript(
        m_dir, source(std::string("table skarnh/test/weapon.dat\n") + body), &table, &error))
        << body;
  }
}

TEST_F(ScriptSourceTest, UIAnimationsWriteGroupsKeysAndTheStockPlace) {
  content::UIAnimationTable table;
  std::string error;
  ASSERT_TRUE(content::compileUIAnimation(source("table skarnh/test/ui.dat\n"
                                                 "group texture=sheet u=472 v=16 w=24 h=24\n"
                                                 "  show 0..12 x=240 y=120 w=24 h=24 alpha=255\n"
                                                 "  move 0..12 x=240 y=120 to_x=stock\n"
                                                 "  gain_stock 12\n"
                                                 "  end 13\n"
                                                 "group texture=caption w=240 h=80\n"
                                                 "  fade 20..30 from=255 to=0\n"),
                                          &table, &error))
      << error;
  const std::vector<ScriptRow> expected = {
      row({9000, 0, 472, 16, 24, 24, 1}),  // the HUD sheet is texture kind 1
      row({0, 0, 12, 240, 120, 24, 24, 255}),
      row({1, 0, 12, 240, 120, 10001, 0}),  // stock: the next place of the stock row
      row({8, 12, 12}),
      row({5, 13, 13}),
      row({9000, 0, 0, 0, 240, 80, 0}),  // the caption texture is kind 0
      row({3, 20, 30, 255, 0}),
      row({9999}),
  };
  EXPECT_EQ(table.rows, expected);
  for (const char* body :
       {"  end 3\n", "group\n  wobble 1\n", "group\n  end 2..4\n", "group size=3\n"}) {
    EXPECT_FALSE(content::compileUIAnimation(
        source(std::string("table skarnh/test/ui.dat\n") + body), &table, &error))
        << body;
  }
}

}  // namespace
