// The titles page from save files: the rows by edition and language, their
// colours, the emblem's sheet, cell and place, the condition on the
// information line, the choice through the dialog read back from
// "playerData.bbf", and the page arrows sliding the emblem out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OptionData.h"
#include "tests/town/HuntLogTestEnvironment.h"
#include "town/StateHuntLogGetOrder.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace huntlogtest {
namespace {

using menutest::MenuTest;
using menutest::MenuTestDoubled;

// Edition 3; titles 0, 1, 8, 19 and 45 held (45 is listed in edition 4
// only), title 0 shown on the card.
SaveFixture titledHunter(int edition = 3, int shown = 0) {
  SaveFixture save;
  save.number("PDM_VERSION", edition)
      .flags("PDM_HAVE_ORDER", 50, {0, 1, 8, 19, 45})
      .number("PDM_EQ_ORDER", shown);
  return save;
}

template <class Display>
class TitlesTest : public HuntLogTest<Display> {
 protected:
  StateHuntLogGetOrder* openTitles(int startFrames = 6) {
    page = this->open(new StateHuntLogGetOrder(), startFrames);
    return page;
  }
  std::vector<int> rowTitles() const {
    std::vector<int> out;
    for (int row = 0; row < page->m_iButtonNum; ++row) out.push_back(page->m_iRowID[row]);
    return out;
  }
  MenuButton* row(int r) const { return page->getMenuButton(r); }
  std::string label(int r) const { return row(r)->m_sString.toCharArray(); }
  // A tap on the row drawn in slot k of the list (the middle slot is 2).
  void tapSlot(int k) { this->tapFrame(300, 64 + 40 * k + 20); }
  // Lets the list settle on a newly selected row.
  void settle() { this->frames(8); }
  Drawn emblem() const {
    const int slot = page->m_pLargeIcon->m_iTextureNum;
    const std::vector<Drawn> found = this->drawnFrom(page->getGraphicsMC(), slot);
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? Drawn{} : found[0];
  }

  StateHuntLogGetOrder* page = nullptr;
};

using Displays = ::testing::Types<MenuTest, MenuTestDoubled>;
TYPED_TEST_SUITE(TitlesTest, Displays);

std::vector<int> range(int first, int last) {
  std::vector<int> out;
  for (int t = first; t <= last; ++t) out.push_back(t);
  return out;
}
std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const std::vector<int>& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TYPED_TEST(TitlesTest, TheRowsAreTheTitlesOfTheEdition) {
  struct Case {
    int edition;
    std::vector<int> titles;
  };
  const Case cases[] = {
      {1, join({range(0, 3), range(8, 10), range(14, 28), range(40, 41)})},
      {2, join({range(0, 4), range(8, 11), range(14, 31), range(40, 41)})},
      {3, join({range(0, 5), range(8, 12), range(14, 34), range(40, 41)})},
      {4, join({range(0, 6), range(8, 49)})},  // every title but 7
  };
  for (const Case& c : cases) {
    this->loadSave(titledHunter(c.edition));
    StateHuntLogGetOrder* page = this->show(new StateHuntLogGetOrder());
    this->page = page;
    EXPECT_EQ(this->rowTitles(), c.titles) << "edition " << c.edition;
  }
  EXPECT_EQ(this->page->m_iButtonNum, 49);
  EXPECT_EQ(this->page->getClassID(), 19);
}

TYPED_TEST(TitlesTest, EditionThreeListsThirtyFourTitles) {
  this->loadSave(titledHunter(3));
  this->openTitles();
  EXPECT_EQ(this->page->m_iButtonNum, 34);
}

TYPED_TEST(TitlesTest, RowLabelsByLanguageAndTheirColours) {
  struct Case {
    eLanguageCode language;
    const char* blank;  // before the ideographic space of a held title
  };
  const Case cases[] = {{LANGUAGE_JP, ""},  {LANGUAGE_EN, " "}, {LANGUAGE_SP, " "},
                        {LANGUAGE_FR, " "}, {LANGUAGE_KN, ""},  {LANGUAGE_HN, ""}};
  this->loadSave(titledHunter(3, 1));
  for (const Case& c : cases) {
    OptionData::getInstance()->setLanguage(c.language);
    StateHuntLogGetOrder* page = this->show(new StateHuntLogGetOrder());
    this->page = page;
    const std::string held0 = std::string(c.blank) + "　" + TestFixture::text(610);
    const std::string held1 = std::string(c.blank) + "　" + TestFixture::text(611);
    EXPECT_EQ(this->label(0), held0) << c.language;
    EXPECT_EQ(this->label(1), held1) << c.language;
    EXPECT_EQ(this->label(2), "　？？？") << c.language;
    EXPECT_EQ(this->label(6), std::string(c.blank) + "　" + TestFixture::text(618)) << "title 8";
    // The shown title (1) yellow, another held one white, the rest grey and
    // not decidable.
    MenuButton* shown = this->row(1);
    EXPECT_EQ(shown->m_iStrColorR, 255);
    EXPECT_EQ(shown->m_iStrColorG, 255);
    EXPECT_EQ(shown->m_iStrColorB, 128);
    EXPECT_EQ(this->row(0)->m_iStrColorB, 255);
    EXPECT_EQ(this->row(2)->m_iStrColorR, 128);
    EXPECT_EQ(this->row(2)->m_iStrColorB, 128);
    EXPECT_TRUE(page->m_bDecideEnable[0]);
    EXPECT_FALSE(page->m_bDecideEnable[2]);
  }
}

TYPED_TEST(TitlesTest, TheRowsAsTheHostShowsThem) {
  OptionData::getInstance()->setLanguage(LANGUAGE_FR);
  this->loadSave(titledHunter(3, 1));
  StateHuntLogGetOrder* page = this->openTitles();
  const int s = this->s();
  // Row 0 in the middle slot at y 144, the next two below it; rows are 216
  // wide, cut from (32, 80) and lit from (280, 80).
  const std::vector<Drawn> plain = this->cells(page->getGraphicsMC(), 1, 32, 80);
  ASSERT_EQ(plain.size(), 4u);  // rows 0 to 3; row 3 in the faded bottom slot
  EXPECT_EQ(plain[0].x, 208 * s);
  EXPECT_EQ(plain[0].y, 144 * s);
  EXPECT_EQ(plain[0].w, 216 * s);
  EXPECT_EQ(plain[0].sw, 216);
  EXPECT_EQ(this->cells(page->getGraphicsMC(), 1, 280, 80).size(), 1u) << "row 0's glow";
  const std::vector<uitest::HostText> texts = this->texts();
  auto find = [&](const std::string& text) -> const uitest::HostText* {
    for (const uitest::HostText& t : texts) {
      if (t.text == text) return &t;
    }
    return nullptr;
  };
  const uitest::HostText* first = find(" 　" + TestFixture::text(610));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->x, 214);
  EXPECT_EQ(first->y, 164);
  EXPECT_EQ(first->size, 14);
  EXPECT_EQ(first->horizontal, 1);
  EXPECT_EQ(first->red, 255);
  EXPECT_EQ(first->blue, 255);
  const uitest::HostText* second = find(" 　" + TestFixture::text(611));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->y, 204);
  EXPECT_EQ(second->blue, 128) << "the shown title in yellow";
  EXPECT_EQ(second->alpha, 255);
  // The condition of the selected title on the information line.
  EXPECT_NE(find(TestFixture::text(660)), nullptr);
}

TYPED_TEST(TitlesTest, TheEmblemComesFromItsSheetAndCell) {
  struct Case {
    int title;
    int slot, sx, sy;
  };
  const Case cases[] = {
      {0, 4, 0, 0},      {8, 4, 0, 256}, {15, 4, 384, 384}, {19, 5, 384, 0},
      {45, 6, 128, 384}, {48, 7, 0, 0},  {49, 7, 128, 0},
  };
  this->loadSave(titledHunter(4).flags("PDM_HAVE_ORDER", 50, {0, 8, 15, 19, 45, 48, 49}));
  StateHuntLogGetOrder* page = this->openTitles();
  const int s = this->s();
  for (const Case& c : cases) {
    int row = 0;
    while (page->m_iRowID[row] != c.title) ++row;
    page->setLargrIcon(row);
    this->frame();
    const Drawn d = this->emblem();
    EXPECT_EQ(page->m_pLargeIcon->m_iTextureNum, c.slot) << c.title;
    EXPECT_EQ(d.sx, c.sx) << c.title;
    EXPECT_EQ(d.sy, c.sy) << c.title;
    EXPECT_EQ(d.sw, 128);
    EXPECT_EQ(d.x, (40 - 1) * s) << "the slide in leaves it a unit short";
    EXPECT_EQ(d.y, 100 * s);
    EXPECT_EQ(d.w, 128 * s);
  }
  // A title not held keeps its emblem off the screen.
  page->setLargrIcon(1);
  EXPECT_EQ(page->m_pLargeIcon->m_iDrawX, 480);
  EXPECT_EQ(page->m_pLargeIcon->m_iDrawY, 320);
  // The frame around it, from UI-12.
  const std::vector<Drawn> frame = this->cells(page->getGraphicsMC(), 3, 0, 0);
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(frame[0].x, (26 - 1) * s);
  EXPECT_EQ(frame[0].y, 86 * s);
  EXPECT_EQ(frame[0].w, 156 * s);
  EXPECT_EQ(frame[0].sw, 156);
}

TYPED_TEST(TitlesTest, ATitleNotHeldShowsNoEmblemNorConditionAndCannotBeChosen) {
  this->loadSave(titledHunter(3));
  StateHuntLogGetOrder* page = this->openTitles();
  this->tapSlot(4);  // row 2: title 2, not held
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  this->settle();
  EXPECT_STREQ(page->m_sInformation.toCharArray(), "？？？");
  EXPECT_EQ(page->m_pLargeIcon->m_iDrawX, 480);
  EXPECT_EQ(this->emblem().x, (480 - 1) * this->s()) << "drawn off the screen";
  this->tapSlot(2);  // the selected row, now in the middle
  EXPECT_EQ(this->sound().take(), Strings{"playSE(10, 0)"});
  this->frames(6);
  EXPECT_FALSE(page->isDialogShown());
}

TYPED_TEST(TitlesTest, YesMakesTheTitleTheCardsAndSavesIt) {
  this->loadSave(titledHunter(3, 0));
  StateHuntLogGetOrder* page = this->openTitles();
  this->tapSlot(3);  // row 1: title 1
  this->settle();
  EXPECT_STREQ(page->m_sInformation.toCharArray(), TestFixture::text(661).c_str());
  EXPECT_EQ(page->m_pLargeIcon->m_iClipX, 128);
  this->sound().take();
  this->tapSlot(2);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  EXPECT_TRUE(page->isDialogShown());
  this->frames(5);
  // The dialog asks over a dark veil; the rows' labels hide behind it.
  EXPECT_EQ(this->textsSaying(TestFixture::text(949)).size(), 1u);
  EXPECT_EQ(this->textsSaying(" 　" + TestFixture::text(611)).size(), 0u);
  bool veil = false;
  for (const Drawn& f : this->fills()) {
    veil = veil || (f.x == 0 && f.y == 0 && f.w == 480 * this->s() && f.color == 128u << 24);
  }
  EXPECT_TRUE(veil);
  // YES is selected as the dialog opens: one tap decides it, with the equip sound.
  this->tapFrame(88 + 20, 180 + 20);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(13, 0)"});
  EXPECT_EQ(PlayerDataManager::m_iEquipOrder, 0) << "not before the dialog has closed";
  this->frames(4);
  EXPECT_EQ(PlayerDataManager::m_iEquipOrder, 1);
  EXPECT_FALSE(page->isDialogShown());
  EXPECT_EQ(this->savedNumber("PDM_EQ_ORDER"), 1);
  // The rows recoloured: title 1 yellow, title 0 white again.
  EXPECT_EQ(this->row(1)->m_iStrColorB, 128);
  EXPECT_EQ(this->row(0)->m_iStrColorB, 255);
  this->frame();
  EXPECT_EQ(this->textsSaying(" 　" + TestFixture::text(611)).size(), 1u) << "labels back";
}

TYPED_TEST(TitlesTest, NoChangesNothingAndSavesNothing) {
  this->loadSave(titledHunter(3, 0));
  const std::string saved = this->saveBytes();
  StateHuntLogGetOrder* page = this->openTitles();
  this->tapSlot(3);
  this->settle();
  this->tapSlot(2);
  this->frames(5);
  this->sound().take();
  this->tapFrame(240 + 20, 180 + 20);  // NO: selected,
  this->tapFrame(240 + 20, 180 + 20);  // then decided
  EXPECT_EQ(this->sound().take(), (Strings{"playSE(8, 0)", "playSE(11, 0)"}));
  this->frames(5);
  EXPECT_FALSE(page->isDialogShown());
  EXPECT_EQ(PlayerDataManager::m_iEquipOrder, 0);
  EXPECT_EQ(this->saveBytes(), saved);
}

TYPED_TEST(TitlesTest, ChoosingTheShownTitleAgainSavesAndLooksTheSame) {
  this->loadSave(titledHunter(3, 0));
  StateHuntLogGetOrder* page = this->openTitles();
  this->tapSlot(2);  // row 0, already selected: decided
  this->frames(5);
  this->tapFrame(88 + 20, 180 + 20);
  this->frames(5);
  EXPECT_EQ(this->savedNumber("PDM_EQ_ORDER"), 0) << "saved";
  EXPECT_EQ(this->row(0)->m_iStrColorB, 128);
  EXPECT_EQ(page->m_iSelectIndex, 0);
}

TYPED_TEST(TitlesTest, AnArrowSlidesTheEmblemAndItsFrameOut) {
  this->loadSave(titledHunter(3, 0));
  StateHuntLogGetOrder* page = this->openTitles();
  this->frame();
  this->sound().take();
  const int s = this->s();
  // Out to the left over five frames, 200 units: 6, 18, 43, 93, 193 (the
  // step doubles from 200 / 32), fading by a quarter a frame.
  this->tapFrame(340, 20);
  EXPECT_EQ(this->sound().take(), (Strings{"playSE(9, 0)", "playSE(9, 0)"}))
      << "the arrow's sound, and the page's own on the decision";
  const int offsets[] = {-6, -18, -43, -93};
  const int alphas[] = {191, 127, 63, 0};
  for (int k = 0; k < 4; ++k) {
    if (k > 0) this->frame();
    const std::vector<Drawn> frame = this->cells(page->getGraphicsMC(), 3, 0, 0);
    ASSERT_EQ(frame.size(), 1u) << k;
    EXPECT_EQ(frame[0].x, (26 + offsets[k]) * s) << k;
    EXPECT_EQ(frame[0].alpha(), alphas[k]) << k;
    EXPECT_EQ(this->emblem().x, (40 + offsets[k]) * s) << k;
  }
}

}  // namespace
}  // namespace huntlogtest
