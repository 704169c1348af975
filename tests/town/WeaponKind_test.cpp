// The town's weapon kinds: which weapon table rows a page lists, how many by
// edition, where the page arrows lead, the names and the last weapons.
#include <gtest/gtest.h>

#include <vector>

#include "data/PlayerDataManager.h"
#include "town/WeaponKind.h"

namespace {

TEST(WeaponKindTest, EachKindListsItsRunOfRowsAndTheLancePageAlternatesWithGunlances) {
  struct Case {
    int kind;
    std::vector<int> firstRows;  // candidates 0, 1, 2, ...
    const char* why;
  };
  const Case cases[] = {
      {0, {27, 28, 29, 30}, "sword and shield from 27"},
      {1, {0, 1, 2}, "great sword from 0"},
      {2, {54, 55}, "dual blades from 54"},
      {3, {81, 82}, "hammer from 81"},
      {4, {108, 122, 109, 123, 110, 124}, "lance, gunlance, lance, ..."},
      {5, {136, 137}, "bow from 136"},
  };
  for (const Case& c : cases) {
    // The first row and candidate 0 have to agree, since both describe the start of the same run.
    EXPECT_EQ(weaponkind::firstRow(c.kind), c.firstRows[0]) << c.why;
    for (size_t j = 0; j < c.firstRows.size(); ++j) {
      EXPECT_EQ(weaponkind::candidateRow(c.kind, static_cast<int>(j)), c.firstRows[j]) << c.why;
    }
  }
  // The last of the lance page in edition 4 (28 candidates) is gunlance 135.
  EXPECT_EQ(weaponkind::candidateRow(4, 27), 135);
  // Candidates 26 and 27 are the last pair: 108 + 13 = 121 for the lance and 122 + 13 = 135 for
  // the gunlance.
  EXPECT_EQ(weaponkind::candidateRow(4, 26), 121);
  // Kinds on either side of 0 to 5 give -1, which is no table row.
  EXPECT_EQ(weaponkind::firstRow(6), -1);
  EXPECT_EQ(weaponkind::firstRow(-1), -1);
}

TEST(WeaponKindTest, TheEditionDecidesHowManyWeaponsAPageListsAndWhichKindsTheArrowsOffer) {
  struct Case {
    int edition, count, kinds;
  };
  // The last two cases are editions outside 1 to 4; they get the numbers of edition 1.
  const Case cases[] = {{1, 13, 3}, {2, 17, 4}, {3, 21, 5}, {4, 27, 6}, {0, 13, 3}, {7, 13, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(weaponkind::candidateCount(0, c.edition), c.count) << c.edition;
    // The plain counts are odd, so the extra candidate completes the last pair: 13 + 1 gives seven
    // lances and seven gunlances, 27 + 1 gives fourteen of each.
    EXPECT_EQ(weaponkind::candidateCount(4, c.edition), c.count + 1) << "one lance more";
    EXPECT_EQ(weaponkind::kindCount(c.edition), c.kinds) << c.edition;
  }
}

TEST(WeaponKindTest, TheArrowsWrapWithinTheEditionsKinds) {
  struct Case {
    int kind, edition, previous, next;
    const char* why;
  };
  const Case cases[] = {
      {0, 3, 4, 1, "below 0 to the highest"},
      {4, 3, 3, 0, "above the highest to 0"},
      {2, 1, 1, 0, "edition 1 offers 0 to 2"},
      {5, 4, 4, 0, "edition 4 offers the bow"},
      {5, 3, 4, 0, "a bow page in edition 3 steps into the offered kinds"},
      {5, 1, 2, 0, "and in edition 1 too"},
  };
  for (const Case& c : cases) {
    // A kind above the offered ones goes to the highest offered, not to its neighbour. Kind 5 in
    // edition 1 shows it: the answer is 2, while subtracting one would give 4. In edition 3 both
    // ways give 4.
    EXPECT_EQ(weaponkind::previousKind(c.kind, c.edition), c.previous) << c.why;
    EXPECT_EQ(weaponkind::nextKind(c.kind, c.edition), c.next) << c.why;
  }
}

TEST(WeaponKindTest, EachKindHasItsNameAndItsLastWeapon) {
  // The player data is static and shared by the tests, so it is put back to its initial values
  // before the last weapons are read.
  PlayerDataManager::initialize();
  // 125 lies in the gunlance run, 122 to 135: the page's two weapon types share this one last
  // weapon.
  PlayerDataManager::m_iEquipLastWeaponLance = 125;
  const int expectedLast[6] = {27, 0, 54, 81, 125, 136};
  for (int kind = 0; kind < 6; ++kind) {
    // The names are consecutive texts, so the lance page, kind 4, reads text 795.
    EXPECT_EQ(weaponkind::titleText(kind), 791 + kind);
    EXPECT_EQ(weaponkind::lastWeapon(kind), expectedLast[kind]) << kind;
  }
  EXPECT_EQ(weaponkind::lastWeapon(6), -1);
}

}  // namespace
