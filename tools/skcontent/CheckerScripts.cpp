// The checker's scripts: the frame scripts of monsters and effects, the
// weapon scripts and the HUD's UIAnimation tables, each read from the pack
// by the engine's ByteDataControl and held to what the engine needs of it
// to run: a header chain the interpreter can walk, commands in range, the
// scripts the engine starts by number, blocks for every action a weapon can
// start, animations the action series hold.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "engine/files/ByteDataControl.h"
#include "engine/files/WholeFile.h"
#include "monsters/MonsterTables.h"
#include "tools/skcontent/CheckerParts.h"
#include "tools/skcontent/FrameScriptSource.h"
#include "tools/skcontent/MotionSource.h"
#include "tools/skcontent/UIAnimationSource.h"
#include "tools/skcontent/WeaponScriptSource.h"

namespace content {

namespace {

// The scripts the engine starts or queues by number in every monster kind:
// ailments, recoveries, the fall, the opening, flinch, idle, the break and
// weak-strike reactions, the death and the tutorial's start.
constexpr int kRequiredMonsterScripts[] = {3,  4,  10, 16, 19, 27, 36, 40,
                                           42, 45, 46, 47, 48, 49, 63};
constexpr int kOpeningScript = 36;
constexpr int kIdleScript = 47;
constexpr int kDeathScript = 4;
constexpr int kEffectFirstScript = 37;  // what Effect::initialize starts
constexpr int kBattleFlagSlot = 30;
constexpr int kHighestRegister = 47;
// This ceiling holds for every rig, even when the source gives no bone count of its own. A table
// with a count is held to the lower of the two limits.
constexpr int kHighestBone = 44;
constexpr int kSleepHit = 8;  // hit values kind: the sleep element

// The blocks a weapon can start: the common script's items, reactions and
// ailments; each made kind's attacks (by its gesture table) and the actions
// of its constant table.
struct StartableActions {
  // The full pack name, compared whole with the name the compiled source carries. A table whose
  // name differs in any character finds no entry here and skips the check of startable blocks.
  const char* table;
  const char* series;  // the kind's motion table, "" for the common script
  std::vector<int> actions;
};

// Both ends are included, so span(14, 17) gives 14, 15, 16, 17. A first above the last gives an
// empty list.
std::vector<int> span(int first, int last) {
  std::vector<int> out;
  for (int a = first; a <= last; ++a) out.push_back(a);
  return out;
}

// Takes the first list by value and appends to that copy, so calls can be nested. Nothing is
// sorted or made unique: an action listed twice would be reported twice when its block is absent.
std::vector<int> joined(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Built at the first call and kept for the life of the program. checkWeaponScript holds a pointer
// to one entry, so the list must stay constant. Gaps in the spans are deliberate input to the
// check: weapon01 lists 0 to 9, 14 to 17, 19 and 20 to 30, so a lack of 10 to 13 or 18 is no
// problem.
const std::vector<StartableActions>& startableActions() {
  static const std::vector<StartableActions> tables = {
      {"skarnh/script/player/weapon00.dat", "", joined(span(0, 12), span(14, 23))},
      {"skarnh/script/player/weapon01.dat", "skarnh/we/mca/m_we_01",
       joined(joined(span(0, 9), span(14, 17)), joined({19}, span(20, 30)))},
      {"skarnh/script/player/weapon02.dat", "skarnh/we/mca/m_we_03",
       joined(span(0, 6), span(11, 21))},
      // The bow: its draws and shots 0 to 7.
      {"skarnh/script/player/weapon03.dat", "skarnh/we/mca/m_we_11",
       joined(span(0, 7), span(8, 19))},
      // The hammer: the combo, the spin, the golf swing, the skill, the
      // charge 8 and its two releases 22 and 23.
      {"skarnh/script/player/weapon04.dat", "skarnh/we/mca/m_we_05",
       joined(joined(span(0, 5), {8}), joined(span(10, 21), {22, 23}))},
      // The lance: 6 the skill's tap, 7 the guard's attack.
      {"skarnh/script/player/weapon05.dat", "skarnh/we/mca/m_we_07",
       joined(span(0, 7), span(8, 18))},
      // The gunlance: 6 the guard's shell.
      {"skarnh/script/player/weapon06.dat", "skarnh/we/mca/m_we_08",
       joined(span(0, 6), span(7, 17))},
      {"skarnh/script/player/weapon07.dat", "skarnh/we/mca/m_we_04",
       joined(span(0, 6), span(7, 17))},
  };
  return tables;
}

constexpr int kBladeFirst = 24;  // the six blade bones of every weapon model
constexpr int kBladeLast = 29;
constexpr int kMostSectionRows = 45;
constexpr int kMostHitRows = 30;
constexpr int kItemSlots = 12;
constexpr int kUIGroups = 8;
constexpr int kUIRowsPerGroup = 8;
constexpr int kMostSounds = 96;    // the cues 54 + k the monster's lists fill end at 149
constexpr int kMostEffects = 200;  // the frame script's effect slots

// Gives null both for a file that cannot be read and for a table with no rows, so a caller with a
// non-null table can count on at least one row. Whether null is a problem is left to the caller: a
// script table gets reported, an optional behaviour table is passed over.
std::unique_ptr<ByteDataControl> readTable(CheckContext* context, const std::string& name) {
  int size = 0;
  unsigned char* bytes = readWholeFile(context->files, String(name.c_str()), &size);
  if (bytes == nullptr) return nullptr;
  std::unique_ptr<ByteDataControl> table(new ByteDataControl(bytes, size));
  // The raw bytes go before the table is first used, so the table must not depend on this buffer
  // once it is constructed.
  delete[] bytes;
  if (table->getRowCount() == 0) return nullptr;
  return table;
}

// Counts from number 0 up to the first gap, so files 0, 1 and 3 give a length of 2 and the last
// one does not count. An action index is playable when it is below this length, and a series with
// no file 0 has length 0.
int seriesLength(const CheckContext& context, const std::string& series) {
  int count = 0;
  while (context.inPack(seriesFile(series, count))) ++count;
  return count;
}

std::string shortName(const std::string& table) {
  const std::size_t slash = table.rfind('/');
  return slash == std::string::npos ? table : table.substr(slash + 1);
}

// "skarnh/script/em_035/scr_em_035.dat" gives "035"; "" for other tables.
std::string monsterKind(const std::string& table) {
  // Three tests must pass: the folder prefix, a slash after the kind, and a file name that starts
  // with scr_em_. The last one keeps out other tables of the same folder, such as act_em_035.dat.
  const std::string folder = "skarnh/script/em_";
  if (table.compare(0, folder.size(), folder) != 0) return "";
  const std::size_t slash = table.find('/', folder.size());
  if (slash == std::string::npos) return "";
  if (table.compare(slash + 1, 7, "scr_em_") != 0) return "";
  return table.substr(folder.size(), slash - folder.size());
}

// The header is a row index in the table and rows counts the command rows after it, so a script's
// commands lie from header + 1 to header + rows, both included.
struct FrameScript {
  int id = 0, length = 0, header = 0, rows = 0;
};

// The frame-script rules of one table (rules fsc.*).
void checkFrameScript(CheckContext* context, const FrameScriptTable& source) {
  const std::string name = shortName(source.table);
  std::unique_ptr<ByteDataControl> table = readTable(context, source.table);
  if (!table) {
    context->report("fsc.chain", name + ": the engine cannot read it");
    return;
  }
  const int rows = table->getRowCount();
  std::vector<FrameScript> scripts;
  int row = 0;
  // Each header tells how many rows to step over to reach the next one, so the scripts are found
  // only by walking from row 0. The whole chain is walked before any command is looked at, because
  // the later rules need every script's place.
  while (row < rows) {
    FrameScript s;
    s.header = row;
    s.id = table->getNumber(row, 0);
    s.length = table->getNumber(row, 1);
    s.rows = table->getNumber(row, 2);
    // The last claimed row must still be inside the table. With 10 rows, a header at row 6 may
    // claim 3, as 6 + 3 = 9 is the last index; a claim of 4 gives 10 and is reported. The check
    // stops there, since a wrong count leaves no way to tell where the next header is.
    if (s.rows < 0 || row + s.rows >= rows) {
      context->report("fsc.chain", name + " row " + std::to_string(row) + ": script " +
                                       std::to_string(s.id) + " claims " + std::to_string(s.rows) +
                                       " rows of the " + std::to_string(rows - row - 1) +
                                       " after it");
      return;
    }
    // A zero id does not break the walk, so it is reported and the script is still checked like
    // the others.
    if (s.id == 0) {
      context->report("fsc.chain", name + " row " + std::to_string(row) + ": a script id of 0");
    }
    scripts.push_back(s);
    // The extra one steps over the header itself.
    row += s.rows + 1;
  }
  int reported = 0;
  // At most eight problems come from one table through this function, so one repeated mistake does
  // not flood the list. The chain problems above go straight to the context and are not counted.
  auto report = [&](const std::string& rule, const std::string& message) {
    if (reported++ < 8) context->report(rule, message);
  };
  // Stays at -1 when no action is noted. The series test at the end then cannot fail, even for a
  // series of length 0.
  int highestAction = -1;
  std::map<int, const FrameScript*> byId;
  for (const FrameScript& s : scripts) {
    // The map points into the scripts vector, which must not grow from here on or the pointers
    // would dangle. When an id occurs twice, the later script is the one the required-script rules
    // see, though the rows of both are checked.
    byId[s.id] = &s;
    for (int r = s.header + 1; r <= s.header + s.rows; ++r) {
      const int command = table->getNumber(r, 2);
      const std::string where =
          name + " script " + std::to_string(s.id) + " row " + std::to_string(r);
      const FrameCommandInfo* info = frameCommand(command);
      if (info == nullptr) {
        report("fsc.command", where + ": command " + std::to_string(command) + " (1 to 39)");
        // Without a description of the command there are no parameter kinds to test, so the row's
        // other rules are skipped too.
        continue;
      }
      for (int p = 0; p < 3; ++p) {
        // A command row holds its frame in column 0, its length in column 1, the command in column
        // 2 and three parameters in columns 3 to 5.
        const int v = table->getNumber(r, 3 + p);
        const std::string kind = info->kinds[p];
        // The third parameter of command 4 is exempt: a value outside r0 to r47 is accepted there
        // even though its kind is a register.
        if (kind == "register" && (v < 0 || v > kHighestRegister) && !(command == 4 && p == 2)) {
          report("fsc.register", where + ": " + info->name + " " + info->params[p] + " r" +
                                     std::to_string(v) + " (r0 to r47)");
        }
        // A negative bone is let through except for commands 7 and 39. A -1 under command 8 is
        // thus not tested at all, while under command 7 it goes on to the range test and is
        // reported.
        const bool bone = kind == "bone" && !(v < 0 && command != 7 && command != 39);
        // A negative bone count in the source turns off the comparison with the rig and leaves the
        // general ceiling. With a count of 30, bone 29 passes and bone 30 is reported.
        if (bone &&
            (v < 0 || v > kHighestBone || (source.boneCount >= 0 && v >= source.boneCount))) {
          report("fsc.bone", where + ": " + info->name + " bone " + std::to_string(v) +
                                 " (the rig has " + std::to_string(source.boneCount) + ")");
        }
      }
      // Hit values and bone attacks with no length only clear the bones'
      // attack timers: a row meant to set them needs a length.
      const int duration = table->getNumber(r, 1);
      if (command == 8 && duration == 0 &&
          (table->getNumber(r, 4) != 0 || table->getNumber(r, 5) != 0)) {
        report("fsc.hit-values", where +
                                     ": hit values with no length only clear the bones' "
                                     "attack timers");
      } else if (command == 8 && duration > 0 && table->getNumber(r, 5) <= 0 &&
                 table->getNumber(r, 3) != kSleepHit) {
        // A sleep hit (kind 8) does its work with impact 0: any knock-back
        // would wake the hunter it has just put to sleep.
        report("fsc.hit-values", where + ": an impact of " +
                                     std::to_string(table->getNumber(r, 5)) +
                                     ", which does no damage");
      }
      // Action 127 is kept out of the highest, as it would otherwise be measured against the
      // number of files in the series and fail for any shorter one.
      if (command == 3 && table->getNumber(r, 3) != 127) {
        highestAction = std::max(highestAction, table->getNumber(r, 3));
      }
    }
  }
  const std::string kind = monsterKind(source.table);
  if (source.table.compare(0, 21, "skarnh/script/effect/") == 0 &&
      byId.count(kEffectFirstScript) == 0) {
    report("fsc.required", name + ": no script 37, which every effect starts with");
  }
  // The rules below need a monster's kind to build the names of its behaviour tables and its
  // motion series, so effects and other tables end here with their chain and commands checked.
  if (kind.empty()) return;

  for (int id : kRequiredMonsterScripts) {
    if (byId.count(id) == 0) {
      report("fsc.required",
             name + ": no script " + std::to_string(id) + ", which the engine starts by number");
    }
  }
  // Looks for a command by its first two parameters, at any frame of the script. INT32_MIN as the
  // second one matches any value.
  auto hasRow = [&](const FrameScript& s, int command, int p1, int p2) {
    for (int r = s.header + 1; r <= s.header + s.rows; ++r) {
      if (table->getNumber(r, 2) == command && table->getNumber(r, 3) == p1 &&
          (p2 == INT32_MIN || table->getNumber(r, 4) == p2)) {
        return true;
      }
    }
    return false;
  };
  // Command 15 with a negative first parameter is a jump backwards. The idle must have none and
  // the death must have one, so both rules rest on this test.
  auto loops = [&](const FrameScript& s) {
    for (int r = s.header + 1; r <= s.header + s.rows; ++r) {
      if (table->getNumber(r, 2) == 15 && table->getNumber(r, 3) < 0) return true;
    }
    return false;
  };
  // A result row (command 34) ahead of where the hold's backward jump lands:
  // once, as the hunt's clear needs, not again at every loop.
  auto opensResult = [&](const FrameScript& s) {
    // With no backward jump the landing stays at the largest int, so a result row at any ordinary
    // frame is accepted; the lack of a hold is then reported by the rule for the death alone.
    int landing = INT32_MAX;
    for (int r = s.header + 1; r <= s.header + s.rows; ++r) {
      if (table->getNumber(r, 2) == 15 && table->getNumber(r, 3) < 0) {
        // The jump's offset is relative to its own frame: a jump at frame 120 with -30 lands on
        // 90. With several jumps the earliest landing counts, since a result row must lie ahead of
        // all of them.
        landing = std::min(landing, table->getNumber(r, 0) + table->getNumber(r, 3));
      }
    }
    for (int r = s.header + 1; r <= s.header + s.rows; ++r) {
      // The comparison is strict because the landing frame belongs to the loop. With a landing on
      // 90, a result row at frame 89 runs once, while one at 90 would come round again.
      if (table->getNumber(r, 2) == 34 && table->getNumber(r, 0) < landing) return true;
    }
    return false;
  };
  // The count must be tested before the lookup: indexing a map with an absent id inserts a null
  // pointer, which would then be followed. An absent script has already been reported as required.
  if (byId.count(kOpeningScript) != 0 && !hasRow(*byId[kOpeningScript], 12, kBattleFlagSlot, 1)) {
    report("fsc.battle-flag", name +
                                  ": the opening (36) never sets the battle flag (timer slot "
                                  "30 to 1): the clock would never run");
  }
  if (byId.count(kIdleScript) != 0 && loops(*byId[kIdleScript])) {
    report("fsc.idle-runs-out",
           name + ": the idle (47) jumps back, so the monster never chooses its next action");
  }
  if (byId.count(kDeathScript) != 0 && !loops(*byId[kDeathScript])) {
    report("fsc.death-holds", name + ": the death (4) runs out, and a dead monster would stand up");
  }
  if (byId.count(kDeathScript) != 0 && !opensResult(*byId[kDeathScript])) {
    report("fsc.death-result", name +
                                   ": the death (4) opens no results tally before its hold, so "
                                   "a cleared hunt never ends");
  }
  // Every action the behaviour tables can choose has a script.
  for (const char* variant : {"", "c", "g"}) {
    const std::string act = "skarnh/script/em_" + kind + "/act_em_" + kind + variant + ".dat";
    std::unique_ptr<ByteDataControl> rules = readTable(context, act);
    // A kind need not have all three variants, so an absent table is passed over without a
    // problem.
    if (!rules) continue;
    for (int r = monster_tables::kFirstRule; r < rules->getRowCount(); ++r) {
      // After column 0 the row holds pairs, the action first and its share after it. The bound
      // keeps the second of the pair inside the row: 7 columns give pairs at 1, 3 and 5, and an
      // eighth column without a partner would be left out.
      for (int c = 1; c + 1 < rules->getColumnCount(); c += 2) {
        const int action = rules->getNumber(r, c);
        // A pair whose second value is zero or less is taken as not in use, so its action number
        // may be anything.
        if (rules->getNumber(r, c + 1) > 0 && byId.count(action) == 0) {
          report("fsc.behaviour", shortName(act) + " row " + std::to_string(r) + ": action " +
                                      std::to_string(action) + " has no script");
        }
      }
    }
  }
  const std::string series = "skarnh/em/em_" + kind + "/m_em_" + kind;
  const int length = seriesLength(*context, series);
  // Actions count from 0, so with 12 files the highest playable one is 11 and a 12 is reported.
  if (highestAction >= length) {
    report("fsc.series", name + ": plays action " + std::to_string(highestAction) + " of " +
                             series + ", which holds " + std::to_string(length));
  }
}

// Whether one bone is the other or lies below it in the model's tree: two
// bones of one blade.
bool oneBlade(const std::vector<int>& parents, int a, int b) {
  // Climbs from the bone through its parents until it meets the other or passes the root. The step
  // limit ends the climb if the parents form a ring, and a bone outside the list counts as having
  // no parent. Both directions are tried below, so two children of the same bone are not one
  // blade, but each is one with that parent.
  auto below = [&](int bone, int above) {
    for (int at = bone, steps = 0; at >= 0 && steps <= static_cast<int>(parents.size()); ++steps) {
      if (at == above) return true;
      at = at < static_cast<int>(parents.size()) ? parents[static_cast<std::size_t>(at)] : -1;
    }
    return false;
  };
  return a == b || below(a, b) || below(b, a);
}

// Hit rows open at once on one blade land apart: only rows of the same
// start, length and bone land together, once (rule wsc.double-hit).
struct HitWindow {
  long long start, length, bone;
};
// The report function is the caller's own, so these problems count towards the same limit per
// table.
void checkDoubleHits(const std::vector<HitWindow>& hits, const std::vector<int>& parents,
                     const std::string& where,
                     const std::function<void(const std::string&, const std::string&)>& report) {
  for (std::size_t i = 0; i < hits.size(); ++i) {
    for (std::size_t j = i + 1; j < hits.size(); ++j) {
      const HitWindow& a = hits[i];
      const HitWindow& b = hits[j];
      const bool together = a.start == b.start && a.length == b.length && a.bone == b.bone;
      // A window covers its start but not its end: start 10 with length 5 is open on frames 10 to
      // 14. One starting at 14 overlaps it, one starting at 15 does not, and a swing may therefore
      // pass from one row to the next without a gap.
      const bool overlap = a.start < b.start + b.length && b.start < a.start + a.length;
      if (together || !overlap ||
          !oneBlade(parents, static_cast<int>(a.bone), static_cast<int>(b.bone))) {
        continue;
      }
      report("wsc.double-hit", where + ": hit rows on bones " + std::to_string(a.bone) + " and " +
                                   std::to_string(b.bone) + " of one blade open at once (frames " +
                                   std::to_string(std::max(a.start, b.start)) +
                                   "): one swing lands twice");
    }
  }
}

// The weapon-script rules of one table (rules wsc.*).
void checkWeaponScript(CheckContext* context, const WeaponScriptTable& source) {
  const std::string name = shortName(source.table);
  std::unique_ptr<ByteDataControl> table = readTable(context, source.table);
  if (!table) {
    context->report("wsc.counts", name + ": the engine cannot read it");
    return;
  }
  int reported = 0;
  auto report = [&](const std::string& rule, const std::string& message) {
    if (reported++ < 8) context->report(rule, message);
  };
  const int rows = table->getRowCount();
  std::vector<ScriptRow> cells(static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < 8 && c < table->getColumnCount(); ++c) {
      cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = table->getNumber(r, c);
    }
  }
  // The counts are worked out afresh on a copy, and the stored cells are kept for comparison. The
  // walk over blocks and sections below uses the fresh counts, so a wrong stored count is reported
  // without leading the other rules to the wrong rows.
  std::vector<ScriptRow> filled = cells;
  fillScriptCounts(&filled);
  for (int r = 0; r < rows; ++r) {
    if (filled[static_cast<std::size_t>(r)][5] != cells[static_cast<std::size_t>(r)][5]) {
      report("wsc.counts", name + " row " + std::to_string(r) + ": a row count of " +
                               std::to_string(cells[static_cast<std::size_t>(r)][5]) +
                               ", the loader counts " +
                               std::to_string(filled[static_cast<std::size_t>(r)][5]));
    }
  }
  if (rows == 0 || cells[0][0] != kWeaponBlockRow || cells.back()[0] != kWeaponEndRow) {
    report("wsc.counts", name + ": a weapon script starts with a block row and ends with 9999");
  }
  // Stays null for a table not in the list. Its rows are still checked, but animations from the
  // kind's own series have no length to be held to and no block is required.
  const StartableActions* startable = nullptr;
  for (const StartableActions& s : startableActions()) {
    if (source.table == s.table) startable = &s;
  }
  std::set<int> animated;
  for (int r = 0; r < rows; ++r) {
    if (cells[static_cast<std::size_t>(r)][0] != kWeaponBlockRow) continue;
    const int action = static_cast<int>(cells[static_cast<std::size_t>(r)][1]);
    const std::string where = name + " action " + std::to_string(action);
    int hits = 0;
    std::vector<HitWindow> windows;
    bool animation = false;
    // The last row of the block, as the count does not include the block row itself.
    const int end = r + static_cast<int>(filled[static_cast<std::size_t>(r)][5]);
    for (int s = r + 1; s <= end; ++s) {
      const ScriptRow& head = cells[static_cast<std::size_t>(s)];
      // Rows that are not a section head are stepped over one at a time.
      if (head[0] < 1001 || head[0] > 1023) continue;
      const int data = static_cast<int>(filled[static_cast<std::size_t>(s)][5]);
      if (data > kMostSectionRows) {
        report("wsc.rows", where + ": section " + std::to_string(head[0]) + " has " +
                               std::to_string(data) + " rows (at most 45)");
      }
      for (int d = s + 1; d <= s + data; ++d) {
        const ScriptRow& row = cells[static_cast<std::size_t>(d)];
        if (head[0] == 1001) {
          animation = true;
          const int index = static_cast<int>(row[4]);
          // Column 5 chooses the series: below 0 the hunter's own, 0 the weapon kind's, and above
          // 0 none that is checked here. The series also stays empty for the common script and for
          // tables with no entry, and the length rule is then skipped.
          std::string series = row[5] < 0 ? "skarnh/pl/m_pl" : "";
          if (row[5] == 0) series = startable != nullptr ? startable->series : "";
          if (!series.empty() && index >= seriesLength(*context, series)) {
            report("wsc.series", where + ": animation " + std::to_string(index) + " of " + series +
                                     ", which holds " +
                                     std::to_string(seriesLength(*context, series)));
          }
        } else if (head[0] == 1004) {
          // Hits add up over all sections of the block, so the limit of 30 is per action, while
          // the limit of 45 rows is per section.
          ++hits;
          windows.push_back(HitWindow{row[0], row[1], row[2]});
          const int bone = static_cast<int>(row[2]);
          if (bone < kBladeFirst || bone > kBladeLast ||
              (source.boneCount >= 0 && bone >= source.boneCount)) {
            report("wsc.bone", where + ": a hit on bone " + std::to_string(bone) +
                                   " (the blade bones are 24 to 29)");
          }
        } else if (head[0] == 1015 && (row[1] < 0 || row[1] >= kItemSlots)) {
          report("wsc.item", where + ": item slot " + std::to_string(row[1]) + " (0 to 11)");
        }
      }
      // Skips the data rows just handled. For a section head at row 5 with 3 data rows, this gives
      // 8 and the loop's own step moves on to 9, where the next head can stand.
      s += data;
    }
    if (hits > kMostHitRows) {
      report("wsc.rows", where + ": " + std::to_string(hits) + " hit rows (at most 30)");
    }
    checkDoubleHits(windows, source.boneParents, where, report);
    // Only an animation section with at least one data row sets the flag, so an empty one does not
    // count as a block the weapon can start.
    if (animation) animated.insert(action);
  }
  if (startable == nullptr) return;
  for (int action : startable->actions) {
    if (animated.count(action) == 0) {
      report("wsc.block", name + ": action " + std::to_string(action) +
                              " can be started but has no block with an animation");
    }
  }
}

// The UIAnimation rules of one table (rules uia.*).
void checkUIAnimation(CheckContext* context, const std::string& tableName) {
  const std::string name = shortName(tableName);
  std::unique_ptr<ByteDataControl> table = readTable(context, tableName);
  if (!table) {
    context->report("uia.shape", name + ": the engine cannot read it");
    return;
  }
  int groups = 0, inGroup = 0;
  bool ended = false;
  // The walk ends at the first end row, and what follows it is not looked at.
  for (int r = 0; r < table->getRowCount() && !ended; ++r) {
    const int type = table->getNumber(r, 0);
    const std::string where = name + " row " + std::to_string(r);
    if (type == kUIAnimationEndRow) {
      ended = true;
    } else if (type == kUIAnimationGroupRow) {
      ++groups;
      // The group row is counted as the first of its eight, which leaves room for seven keys.
      inGroup = 1;
      if (groups > kUIGroups) context->report("uia.shape", where + ": a ninth group");
    } else if (groups == 0) {
      context->report("uia.shape", where + ": a key before the first group");
    } else {
      if (++inGroup > kUIRowsPerGroup) {
        context->report("uia.shape", where + ": a ninth row in group " + std::to_string(groups));
      }
      const int start = table->getNumber(r, 1), end = table->getNumber(r, 2);
      if (type < 0 || type > 8) {
        context->report("uia.key", where + ": key type " + std::to_string(type) + " (0 to 8)");
      } else if ((type == 1 || type == 2 || type == 3 || type == 6) && end <= start) {
        context->report("uia.key", where + ": a key of type " + std::to_string(type) + " from " +
                                       std::to_string(start) + " to " + std::to_string(end) +
                                       " (its step divides by the length)");
      }
    }
  }
  if (!ended) context->report("uia.shape", name + ": no 9999 row ends it");
}

// Rules across the rows of the hunt's tables, which a schema's row rules
// cannot see: the lists' capacities, the score's time borders, the
// behaviour tables' zones.
void checkHuntTables(CheckContext* context) {
  // An absent or empty table counts as 0 rows, so the sums below work for a monster without lists
  // of its own.
  auto rowsOf = [&](const std::string& name) {
    std::unique_ptr<ByteDataControl> table = readTable(context, name);
    return table ? table->getRowCount() : 0;
  };
  std::set<std::string> kinds;
  for (const std::string& file : context->packFiles) {
    const std::string folder = "skarnh/script/em_";
    // Takes the three characters after the prefix as the kind, 035 from a file under em_035. The
    // size test makes sure that something follows them, and the set merges the many files of one
    // folder.
    if (file.compare(0, folder.size(), folder) == 0 && file.size() > folder.size() + 3) {
      kinds.insert(file.substr(folder.size(), 3));
    }
  }
  const int sounds = rowsOf("skarnh/sound_list/sound_info.dat") +
                     rowsOf("skarnh/sound_list/sound_info_monster.dat");
  const int effects = rowsOf("skarnh/effect_list/effect_info.dat");
  for (const std::string& kind : kinds) {
    const std::string folder = "skarnh/script/em_" + kind + "/";
    // The shared lists are loaded along with each monster's own, so their rows count again for
    // every kind. The 96th row is k = 95 and gets cue 54 + 95 = 149; one more would reach 150.
    const int s = sounds + rowsOf(folder + "sound_info_em_" + kind + ".dat");
    if (s > kMostSounds) {
      context->report("dat.capacity", "monster " + kind + ": " + std::to_string(s) +
                                          " sound rows in its three lists (at most 96: cue 54 "
                                          "+ k must stay below 150)");
    }
    const int e = effects + rowsOf(folder + "effect_info_em_" + kind + ".dat");
    if (e > kMostEffects) {
      context->report("dat.capacity", "monster " + kind + ": " + std::to_string(e) +
                                          " effect rows in its two lists (at most 200 slots)");
    }
    for (const char* variant : {"", "c", "g"}) {
      const std::string act = folder + "act_em_" + kind + variant + ".dat";
      std::unique_ptr<ByteDataControl> rules = readTable(context, act);
      if (!rules) continue;
      std::set<int> used, always;
      for (int r = monster_tables::kFirstRule; r < rules->getRowCount(); ++r) {
        const int head = rules->getNumber(r, 0);
        // One number packs two values: the low six bits are the condition, the rest is the zone
        // plus one. A head of 149 is 2 * 64 + 21, so it is zone 1 with condition 21.
        used.insert((head >> 6) - 1);
        if ((head & 63) == monster_tables::kConditionAlways) always.insert((head >> 6) - 1);
      }
      for (int zone : used) {
        if (always.count(zone) == 0) {
          context->report("act.zones", shortName(act) + ": zone " + std::to_string(zone) +
                                           " has no rule of condition 21, so the monster can "
                                           "stand there with nothing to do");
        }
      }
    }
  }
  std::unique_ptr<ByteDataControl> score = readTable(context, "skarnh/script/player/score.dat");
  if (score) {
    std::vector<int> borders;
    for (int r = 0; r < score->getRowCount() && score->getNumber(r, 0) != 9999; ++r) {
      // Rows of type 1 hold a time border in column 2. They are collected in table order, so the
      // first and the fifth are told by their position among such rows.
      if (score->getNumber(r, 0) == 1) borders.push_back(score->getNumber(r, 2));
    }
    if (borders.size() >= 5 && borders[0] >= borders[4]) {
      context->report("score.time-borders",
                      "score.dat: the first time border (" + std::to_string(borders[0]) +
                          ") is not below the fifth (" + std::to_string(borders[4]) +
                          "): the time score divides by their difference");
    }
  }
}

}  // namespace

// Returns false only when a source does not compile, and the remaining sources are then left
// unread. Problems in the pack go to the context's list and do not change the result.
bool checkScripts(CheckContext* context, std::string* error) {
  checkHuntTables(context);
  const std::string& contentDir = context->input->contentDir;
  for (const std::string& file : frameScriptSources(contentDir)) {
    FrameScriptTable source;
    if (!compileFrameScript(contentDir, file, &source, error)) return false;
    // The name is noted even when the pack lacks the table, so the list tells what the sources
    // make and not what was packed. The rules themselves need the packed bytes and run only if the
    // table is there.
    context->scriptTables.push_back(source.table);
    if (context->inPack(source.table)) checkFrameScript(context, source);
  }
  for (const std::string& file : weaponScriptSources(contentDir)) {
    WeaponScriptTable source;
    if (!compileWeaponScript(contentDir, file, &source, error)) return false;
    context->scriptTables.push_back(source.table);
    if (context->inPack(source.table)) checkWeaponScript(context, source);
  }
  for (const std::string& file : uiAnimationSources(contentDir)) {
    UIAnimationTable source;
    if (!compileUIAnimation(file, &source, error)) return false;
    context->scriptTables.push_back(source.table);
    if (context->inPack(source.table)) checkUIAnimation(context, source.table);
  }
  return true;
}

}  // namespace content
