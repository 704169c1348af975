// The licence pages over a test parent: fifteen lines a page at their
// places, the page number as the title, L and R turning at once (the decide
// sound, no end animation) and wrapping both ways, the notice's lines and
// the empty text around them, and Back.
#include <gtest/gtest.h>

#include <string>

#include "side/StateTwitterLicense.h"
#include "tests/side/social/SocialTestEnvironment.h"

namespace socialtest {
namespace {

template <class Display>
class LicenseTest : public SocialTest<Display> {
 protected:
  StateTwitterLicense* openPages() {
    parent = new TestParent();
    StateTwitterLicense* pages =
        this->openOver(parent, (new StateTwitterLicense(parent))->initialize());
    this->frames(6);
    return pages;
  }
  void tapL() { this->tapFrame(140, 24); }
  void tapR() { this->tapFrame(340, 24); }
  // The title and the fifteen lines of page k (1 to 15) as the host got them.
  void expectPage(int k) {
    const uitest::HostText* title = this->textAt(240, 24);
    ASSERT_NE(title, nullptr) << "page " << k;
    EXPECT_EQ(title->text, std::to_string(k) + "/15");
    int shownLines = 0;
    for (int line = 0; line < 15; ++line) {
      const std::string wanted =
          StateTwitterLicense::getLicenseStr(15 * (k - 1) + line).toCharArray();
      const uitest::HostText* t = this->textAt(16, 60 + 16 * line);
      if (wanted.empty()) {
        EXPECT_EQ(t, nullptr) << "page " << k << " line " << line;
        continue;
      }
      ++shownLines;
      ASSERT_NE(t, nullptr) << "page " << k << " line " << line;
      EXPECT_EQ(t->text, wanted);
      EXPECT_EQ(t->size, 10);
      EXPECT_EQ(t->horizontal, 1);
      EXPECT_EQ(t->vertical, 1);
    }
    EXPECT_EQ(this->texts().size(), 1u + shownLines) << "the title and the lines only";
  }

  TestParent* parent = nullptr;
};

TYPED_TEST_SUITE(LicenseTest, Displays);

TYPED_TEST(LicenseTest, TheFirstPageShowsLinesZeroToFourteenUnderItsNumber) {
  StateTwitterLicense* pages = this->openPages();
  EXPECT_EQ(pages->getClassID(), 10);
  EXPECT_TRUE(this->parent->isProtect());
  this->expectPage(1);
  // The two arrows of the UI sheet at 128 and 328 (about their centres:
  // they sway a little outward and back), the return button.
  Drawn d{};
  ASSERT_TRUE(this->drewCell(StateMenuBase::kSheetSlot, 400, 168, &d));
  EXPECT_NEAR(d.x + d.w / 2, 140 * this->s(), 2 * this->s());
  ASSERT_TRUE(this->drewCell(StateMenuBase::kSheetSlot, 448, 168, &d));
  EXPECT_NEAR(d.x + d.w / 2, 340 * this->s(), 2 * this->s());
  EXPECT_TRUE(this->drewCell(StateMenuBase::kSheetSlot, 0, 120));
}

TYPED_TEST(LicenseTest, RAndLTurnAtOnceWithTheDecideSoundAndWrapBothWays) {
  StateTwitterLicense* pages = this->openPages();
  this->sound().take();
  this->tapR();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  EXPECT_EQ(pages->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL) << "no end animation";
  this->expectPage(2);
  for (int k = 3; k <= 15; ++k) this->tapR();
  this->expectPage(15);
  this->tapR();  // on the last page: the first again
  this->expectPage(1);
  this->tapL();  // on the first page: the last
  this->expectPage(15);
  this->tapL();
  this->expectPage(14);
  EXPECT_EQ(this->current(), pages);
}

TEST(LicenseTextTest, TheNoticeHas244LinesOfPlainAsciiAndNothingOutside) {
  EXPECT_GT(StateTwitterLicense::getLicenseStr(0).length(), 0);
  int longest = 0;
  for (int i = 0; i < 244; ++i) {
    const std::string line = StateTwitterLicense::getLicenseStr(i).toCharArray();
    for (unsigned char c : line) EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << "line " << i;
    if (static_cast<int>(line.size()) > longest) longest = static_cast<int>(line.size());
    if (i >= 224) {
      EXPECT_TRUE(line.empty()) << "line " << i << ": the last 20 lines are empty";
    }
  }
  EXPECT_LE(longest, 100);
  for (int outside : {-1, -1000, 244, 245, 100000}) {
    EXPECT_EQ(StateTwitterLicense::getLicenseStr(outside).length(), 0) << outside;
  }
}

TYPED_TEST(LicenseTest, BackSelectsTheParentsFirstButtonAndHandsItBack) {
  this->openPages();
  this->tapR();
  this->sound().take();
  this->tapFrame(24, 24);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  EXPECT_EQ(this->framesUntilHandOver(), 5);
  EXPECT_EQ(this->current(), this->parent);
  EXPECT_FALSE(this->parent->isProtect());
  EXPECT_EQ(this->parent->selections, std::vector<int>{0});
}

}  // namespace
}  // namespace socialtest
