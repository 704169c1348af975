// The posting screen's set-up, drawing and animations: the question of the
// visit, the labels, the text box and the two buttons.
#include "side/StateTwitter.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "engine/graphics/GraphicsMC.h"
#include "side/SocialScreen.h"
#include "town/NGWordFilter.h"
#include "ui/Image.h"
#include "ui/ImageMotion.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"

namespace {

// Sets up, draws and animates the screen where the player answers a question and posts the result.
// initialize picks the question from the number kept in the save, stores the new number, then
// builds the labels, fills them and places the buttons. Drawing and the title animations work on
// those same images, which live until the destructor. The constructor protects the parent screen,
// and BackState lifts that protection when it returns there.
constexpr int kTextTitle = 816;
constexpr int kTextTweet = 1636;
constexpr int kTextAccount = 1637;
constexpr int kTextCharactersLeft = 1639;
constexpr int kTextHintEven = 1641;
constexpr int kTextHintOdd = 1642;
constexpr int kTextHashtag = 1667;
// Serves twice: as the text that follows the question in the post, and as the base of the question
// numbers. Question id minus this gives 1 to 10, as 1669 - 1668 = 1 and 1678 - 1668 = 10.
constexpr int kTextAnswer = 1668;
constexpr int kTextFirstQuestion = 1669;
constexpr int kQuestionCount = 10;

constexpr int kLabelFontSize = 14;
constexpr int kLineFontSize = 10;
constexpr int kSlideDistance = 200;
constexpr int kSlideFrames = 6;

// clang-format off
struct Place {
  int x, y, w, h;
};
constexpr Place kQuestionPlace = { 48,  52, 310,  48};
constexpr Place kTextBoxPlace  = { 36,  74, 408, 116};
// The lines start 20 apart but are 48 high, so their areas overlap. The texts stay apart because
// makeLabels sets them at the top of each area.
constexpr Place kLinePlaces[StateTwitter::kLineCount] = {
    {48,  96, 310, 48}, {48, 116, 310, 48}, {48, 136, 310, 48}, {48, 156, 400, 48}};
constexpr Place kCounterPlace  = {  0, 208, 270,  24};
constexpr Place kTweetPlace    = {288, 199, 112,  32};
constexpr Place kAccountPlace  = { 80, 242, 208,  32};
// Sources on the logo sheet (slot 4).
constexpr Place kTextBoxCell   = {  0, 168, 408, 116};
constexpr Place kTweetCell     = {  0, 288, 112,  32};
// The glowing picture lies directly under the plain one on the sheet: 288 + 32 = 320.
constexpr Place kTweetGlowCell = {  0, 320, 112,  32};
// clang-format on

String text(int id) { return DataBaseManager::getStringData(id); }

}  // namespace

StateTwitter::StateTwitter(IStateBase* parent) : StateMenuBase(0), m_pParent(parent) {
  // initialize passes this count to initializeButtons, so the indices m_iTweetButton (0) and
  // m_iAccountButton (1) must stay below it.
  m_iButtonNum = 2;
  if (m_pParent != nullptr) m_pParent->setProtect(true);
}

// Members still null, because initialize never ran or an allocation failed, are harmless to
// delete. The parent is neither deleted nor unprotected here; BackState does the latter.
StateTwitter::~StateTwitter() {
  delete m_pQuestionLabel;
  for (ImageString* line : m_pLineLabel) delete line;
  delete m_pCounterLabel;
  delete m_pTextBox;
}

// A stored 3 gives 1669 + 3 = 1672, which initialize then stores as 4. A stored 10 is the normal
// end of the cycle and wraps to 1669 through the range test below.
int StateTwitter::chooseQuestion(int last, int timeSeed) {
  if (last == 0) {
    Random random(timeSeed);
    // Eleven remainders serve ten questions, so 0 is folded into the first one. A draw of 13
    // leaves k = 2 and gives 1668 + 2 = 1670.
    const int k = random.nextS32() % (kQuestionCount + 1);
    return k == 0 ? kTextFirstQuestion : kTextAnswer + k;
  }
  // A number out of range (a damaged or edited save) starts the cycle again.
  if (last < 0 || last + 1 > kQuestionCount) return kTextFirstQuestion;
  return kTextFirstQuestion + last;
}

String StateTwitter::filterPost(const String& text) {
  return ngword::filter(text, ngword::tweetList());
}

StateTwitter* StateTwitter::initialize() {
  m_sTitle = text(kTextTitle);
  m_bRetEnable = true;
  m_bOptEnable = false;
  m_bInputEnable = true;
  StateMenuBase::initialize();
  initializeButtons(m_iButtonNum);

  // One reading of the clock seeds both the question draw and the choice of hint below.
  const int seconds = static_cast<int>(WallClock::seconds());
  const int question = chooseQuestion(PlayerDataManager::m_TwitterRand, seconds);
  // The stored number is now 1 to 10 and no longer 0, so the next visit follows the cycle instead
  // of drawing. Saving at once moves the question on even if the player leaves without posting.
  PlayerDataManager::m_TwitterRand = question - kTextAnswer;
  PlayerDataManager::save();

  m_sQuestion = text(question);
  m_sPostLine[0] = m_sQuestion + text(kTextAnswer);
  m_sPost = m_sPostLine[0];
  for (int i = 1; i < kLineCount; ++i) m_sPostLine[i] = String();
  // Must come before the texts are set, because makeLabels empties the four line labels at its
  // end.
  makeLabels();
  if (m_pQuestionLabel != nullptr) m_pQuestionLabel->setString(m_sQuestion);
  // The hashtag goes on the label alone. m_sPostLine[0] and m_sPost stay without it, and the
  // counter below does not count it.
  if (m_pLineLabel[0] != nullptr) m_pLineLabel[0]->setString(m_sPostLine[0] + text(kTextHashtag));
  // A first line of 30 characters leaves 140 - 30 = 110.
  showCounter(kPostLimit - socialscreen::characterCount(m_sPostLine[0]), true);

  Random hint(seconds);
  SetInformation(text(hint.nextS32() % 2 == 0 ? kTextHintEven : kTextHintOdd));

  makeButtons();
  m_bPosting = false;
  return this;
}

void StateTwitter::initializeTexture() {
  // The order of the paths has to match kBannerSlot, kHeaderSlot and kLogoSlot (2, 3 and 4), since
  // the text box and the Tweet button pick their sheet by that number.
  readTextureSlots(5, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/UI-02",
                       "skarnh/Texture/UI-04", "skarnh/Texture/talvenor-logo"});
}

void StateTwitter::makeLabels() {
  auto make = [this](ImageString** label, const Place& p, int size) {
    // A label that already exists is kept and set up again, so a second initialize does not leak
    // the first set.
    if (*label == nullptr) *label = new (std::nothrow) ImageString();
    CreateImageString(*label, p.x, p.y, p.w, p.h, size, ImageString::STRING_POS_W_LEFT,
                      ImageString::STRING_POS_H_TOP);
  };
  make(&m_pQuestionLabel, kQuestionPlace, kLabelFontSize);
  for (int i = 0; i < kLineCount; ++i) {
    make(&m_pLineLabel[i], kLinePlaces[i], kLineFontSize);
    if (m_pLineLabel[i] != nullptr) m_pLineLabel[i]->setFont(ImageString::kFontJapanese);
  }
  make(&m_pCounterLabel, kCounterPlace, kLabelFontSize);
  // Aligned right in an area from 0 to 270, the count ends short of the Tweet button, which starts
  // at 288, however many digits it has.
  if (m_pCounterLabel != nullptr) m_pCounterLabel->setStringPosW(ImageString::STRING_POS_W_RIGHT);

  if (m_pTextBox == nullptr) m_pTextBox = new (std::nothrow) Image();
  if (m_pTextBox != nullptr) {
    m_pTextBox->setGraphics(getGraphicsMC());
    m_pTextBox->setTextureNum(kLogoSlot);
    m_pTextBox->setDrawRect(kTextBoxPlace.x, kTextBoxPlace.y, kTextBoxPlace.w, kTextBoxPlace.h);
    m_pTextBox->setClipRect(kTextBoxCell.x, kTextBoxCell.y, kTextBoxCell.w, kTextBoxCell.h);
  }
  for (ImageString* line : m_pLineLabel) {
    if (line != nullptr) line->setString(String());
  }
}

void StateTwitter::makeButtons() {
  const Place& t = kTweetPlace;
  const Place& a = kAccountPlace;
  SetOptionButton(getMenuButton(m_iTweetButton), t.x, t.y, t.w, t.h, text(kTextTweet), String());
  SetOptionButton(getMenuButton(m_iAccountButton), a.x, a.y, a.w, a.h, text(kTextAccount),
                  String());
  // Done after SetOptionButton, so the Tweet button ends up with the logo sheet's pictures rather
  // than the look shared with the account button.
  if (MenuButton* tweet = getMenuButton(m_iTweetButton)) {
    tweet->setTextureNum(kLogoSlot);
    tweet->setClipRect(kTweetCell.x, kTweetCell.y, kTweetCell.w, kTweetCell.h);
    tweet->setClipRectSelect(kTweetGlowCell.x, kTweetGlowCell.y, kTweetGlowCell.w,
                             kTweetGlowCell.h);
    tweet->setSelectState();
  }
}

void StateTwitter::SetOptionButton(MenuButton* button, int x, int y, int w, int h, String label,
                                   String value) {
  socialscreen::setOptionButton(button, getGraphicsMC(), x, y, w, h, label, value);
}

void StateTwitter::showCounter(int left, bool blank) {
  if (m_pCounterLabel == nullptr) return;
  String counter = text(kTextCharactersLeft);
  if (blank) counter += " ";
  m_pCounterLabel->setString(counter + left);
}

void StateTwitter::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBase();
  drawMenuButton();
  // Drawn before the line labels, so the box lies behind the answer.
  if (m_pTextBox != nullptr) m_pTextBox->draw();
  for (ImageString* line : m_pLineLabel) {
    if (line != nullptr) line->draw();
  }
  if (m_pQuestionLabel != nullptr) m_pQuestionLabel->draw();
  if (m_pCounterLabel != nullptr) m_pCounterLabel->draw();
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

void StateTwitter::setTitleStartAnimation() {
  StateMenuBase::setTitleStartAnimation();
  eachImage([](Image* image) {
    startSlide(image, Image::SLIDE_EASE_IN_FROM_MINUS, kSlideDistance, kSlideFrames);
  });
}

void StateTwitter::setTitleEndAnimation() {
  StateMenuBase::setTitleEndAnimation();
  // Leaving is a fade alone, where the entry was a slide; the images stay in place and run for
  // kAnimationFrames instead of kSlideFrames.
  eachImage([](Image* image) {
    if (image == nullptr) return;
    image->resetAnimation();
    image->setMotionFade(Image::FADE_OUT, 1.0f);
    image->startAnimation(kAnimationFrames);
  });
}

void StateTwitter::BackState() {
  // Cleared before the parent is tested, so the screen does not stay marked as leaving when there
  // is no parent to return to.
  m_bLeaving = false;
  if (m_pParent == nullptr) return;
  m_pParent->setProtect(false);
  setNextState(m_pParent);
}
