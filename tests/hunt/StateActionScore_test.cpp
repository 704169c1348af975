// The score table the hunt reads when it is made: each kind of row into its
// table, the rows the reader skips, the end row, and a missing file.
#include <gtest/gtest.h>

#include <vector>

#include <unistd.h>

#include "engine/files/ByteDataControl.h"
#include "hunt/StateAction.h"
#include "tests/hunt/HuntTestEnvironment.h"

namespace {

class HuntScoreTable : public hunttest::HuntTest {};

template <size_t N>
std::vector<int> all(const int32_t (&table)[N]) {
  return std::vector<int>(table, table + N);
}

TEST_F(HuntScoreTable, EachKindOfRowFillsItsTable) {
  makeHunt();
  ASSERT_NE(hunt->m_pScoreData, nullptr);
  EXPECT_EQ(hunt->m_pScoreData->getRowCount(), 19) << "the whole file, the row after the end too";
  // The fixture's rows (tests/hunt/fixtures/HuntFixture.cpp), worked out by hand:
  EXPECT_EQ(all(hunt->m_aScoreRecord[3]), (std::vector<int>{11, 12, 13, 14}));
  for (int i = 0; i < 20; ++i) {
    if (i != 3) {
      EXPECT_EQ(all(hunt->m_aScoreRecord[i]), (std::vector<int>{0, 0, 0, 0})) << i;
    }
  }
  // Five type-1 rows, column 2 each; the sixth is skipped.
  EXPECT_EQ(all(hunt->m_aTimeBorder), (std::vector<int>{100, 150, 250, 400, 600}));
  // Bands 0 and 4; band 5 is outside.
  EXPECT_EQ(all(hunt->m_aDamageBorder), (std::vector<int>{50, 0, 0, 0, 900}));
  EXPECT_EQ(all(hunt->m_aDamagePoint), (std::vector<int>{4000, 0, 0, 0, 500}));
  // The row after the end row is not read.
  EXPECT_EQ(all(hunt->m_aGradeBorder), (std::vector<int>{18, 0, 0, 0, 6}));
  // Counter 6; counter 7 is outside.
  EXPECT_EQ(all(hunt->m_aActionWeight), (std::vector<int>{0, 0, 0, 0, 0, 0, 35}));
  EXPECT_EQ(all(hunt->m_aActionBorder), (std::vector<int>{0, 40, 0, 0, 0}));
  EXPECT_EQ(all(hunt->m_aActionPoint), (std::vector<int>{0, 3000, 0, 0, 0}));
}

TEST_F(HuntScoreTable, WithoutTheFileEveryTableStaysZero) {
  char pattern[] = "/tmp/sk-hunt-empty-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  useResourceFolder(std::string(pattern) + "/");
  makeHunt();
  EXPECT_EQ(hunt->m_pScoreData, nullptr) << "no table is built";
  EXPECT_EQ(all(hunt->m_aTimeBorder), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(all(hunt->m_aGradeBorder), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(all(hunt->m_aActionWeight), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
  deleteHunt();
  rmdir(pattern);
}

}  // namespace
