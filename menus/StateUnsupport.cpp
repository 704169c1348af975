/*
 * Shows fixed lines of text on black and goes on to the logo when touched. run is a two-step
 * machine: its first frame builds the texts, later frames count down a wait and then look for a
 * touch. draw works from the same line array and skips entries not built yet, so it may run before
 * the first run.
 */
#include "menus/StateUnsupport.h"

#include <new>

#include "engine/graphics/GraphicsMC.h"
#include "engine/input/TouchManager.h"
#include "menus/StateTalvenorLogo.h"

namespace {

// One row of the notice; y is the top of its text box, and a step of 28 instead of 14 leaves a
// blank row.
struct NoticeLine {
  int y;
  const char* text;
};

// clang-format off
constexpr NoticeLine kNotice[StateUnsupport::kLineCount] = {
    { 26, "ご使用中の端末は非対応機種になります。"},
    { 40, "起動処理へ進みますが、動作保証は致しかねます。"},
    { 54, "このアプリは下記の機種にのみ対応しております。"},
    { 82, "■対応機種について"},
    { 96, "iPhone3GS"},
    {110, "iPhone4"},
    {124, "iPod touch 第3世代（モデル番号A1318）※"},
    {138, "iPod touch 第4世代"},
    {166, "※モデル番号は端末の裏面に記載されています。"},
    {180, "A1288 は第2世代です。非対応となりますのでご注意ください。"},
};
// clang-format on

constexpr int kTouchWaitFrames = 10;
constexpr int kFontSize = 14;

}  // namespace

StateUnsupport::StateUnsupport() : StateMenuBase(0) {}

StateUnsupport::~StateUnsupport() {
  for (ImageString* line : m_pLine) delete line;
}

StateUnsupport* StateUnsupport::initialize() {
  m_sTitle = String();
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sBackgroundPath = String();
  m_bRetEnable = false;
  m_bOptEnable = false;
  m_iButtonNum = 0;
  StateMenuBase::initialize();
  // Back to set-up, so the next run fills the texts in again, reusing the line objects that exist.
  m_eState = UNSUPPORT_SET_UP;
  return this;
}

void StateUnsupport::run() {
  if (m_eState == UNSUPPORT_SET_UP) {
    for (int i = 0; i < kLineCount; ++i) {
      if (m_pLine[i] == nullptr) m_pLine[i] = new (std::nothrow) ImageString();
      // CreateImageString ignores a null line, but setString is a call on the object itself and
      // needs the check after it.
      CreateImageString(m_pLine[i], 10, kNotice[i].y, 400, 14, kFontSize,
                        ImageString::STRING_POS_W_LEFT, ImageString::STRING_POS_H_TOP);
      if (m_pLine[i] != nullptr) m_pLine[i]->setString(kNotice[i].text);
    }
    m_iWait = kTouchWaitFrames;
    m_eState = UNSUPPORT_WAIT_TOUCH;
    return;
  }
  TouchManager* touches = getTouchManager();
  // A touch held since earlier counts as well.
  if (touches != nullptr && touches->isTouchInRect(0, 0, 480, 320) && m_iWait <= 0) {
    // True tells the logo that the sound is set up, so it skips that step.
    StateTalvenorLogo* logo = new (std::nothrow) StateTalvenorLogo(true);
    if (logo != nullptr) setNextState(logo->initialize());
  }
  if (m_iWait > 0) --m_iWait;
}

void StateUnsupport::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  graphics->setColorRGBA(0, 0, 0, 255);
  graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  // drawBase is not used here, so this fill is what clears the last frame.
  graphics->fillRect(0, 0, 480, 320);
  for (ImageString* line : m_pLine) {
    if (line != nullptr) line->draw();
  }
  graphics->drawEnd();
}
