// The licence pages: fifteen lines a page, turned by the arrows.
#include "side/StateTwitterLicense.h"

#include <new>

#include "data/LicenseNotice.h"
#include "engine/graphics/GraphicsMC.h"
#include "ui/ImageString.h"
#include "ui/NormalButton.h"

namespace {

// Shows a long text through one fixed set of labels: turning a page changes m_iPage, and
// showPage() refills the title and the same labels from it. The labels are built once in
// initialize() and deleted with the screen. The parent is protected from construction until
// BackState() releases it.
constexpr int kLineX = 10, kLineTop = 60, kLineStep = 16, kLineW = 440, kLineH = 12;
constexpr int kLineFontSize = 10;
constexpr int kSwitchLX = 128, kSwitchRX = 328;

}  // namespace

StateTwitterLicense::StateTwitterLicense(IStateBase* parent) : StateMenuBase(0), m_pParent(parent) {
  m_iButtonNum = 0;
  if (m_pParent != nullptr) m_pParent->setProtect(true);
}

StateTwitterLicense::~StateTwitterLicense() {
  for (ImageString* line : m_pLine) delete line;
}

String StateTwitterLicense::getLicenseStr(int i) { return licensenotice::getLine(i); }

StateTwitterLicense* StateTwitterLicense::initialize() {
  m_sTitle = String("1/15");
  m_sSubTitle = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  for (int k = 0; k < kLinesPerPage; ++k) {
    if (m_pLine[k] == nullptr) m_pLine[k] = new (std::nothrow) ImageString();
    // Lines are 16 apart, so the first sits at y 60 and the last at 60 + 16 * 14 = 284.
    CreateImageString(m_pLine[k], kLineX, kLineTop + kLineStep * k, kLineW, kLineH, kLineFontSize,
                      ImageString::STRING_POS_W_LEFT, ImageString::STRING_POS_H_TOP);
  }
  m_iPage = 0;
  showPage();
  SetSwitchLButton(kSwitchLX, 0);
  SetSwitchRButton(kSwitchRX, 0);
  return this;
}

void StateTwitterLicense::showPage() {
  SetTitle(String(m_iPage + 1) + "/" + kPageCount);
  for (int k = 0; k < kLinesPerPage; ++k) {
    if (m_pLine[k] != nullptr) m_pLine[k]->setString(getLicenseStr(m_iPage * kLinesPerPage + k));
  }
}

void StateTwitterLicense::CheckClickLRButton() {
  if (m_pSwitchL == nullptr || m_pSwitchR == nullptr) return;
  if (isNormalAnimation() && isClickOnceButton(m_pSwitchL)) {
    SwitchL();
    playMenuSE(MENU_SOUND_DECIDE, false);
  }
  if (isNormalAnimation() && isClickOnceButton(m_pSwitchR)) {
    playMenuSE(MENU_SOUND_DECIDE, false);
    SwitchR();
  }
  m_pSwitchL->motion();
  m_pSwitchR->motion();
}

void StateTwitterLicense::SwitchR() {
  // From page 14 the next would be 15, which is not below kPageCount, so it wraps to 0.
  m_iPage = m_iPage + 1 < kPageCount ? m_iPage + 1 : 0;
  showPage();
}

void StateTwitterLicense::SwitchL() {
  m_iPage = m_iPage > 0 ? m_iPage - 1 : kPageCount - 1;
  showPage();
}

void StateTwitterLicense::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBase();
  for (ImageString* line : m_pLine) {
    if (line != nullptr) line->draw();
  }
  // Drawn after the lines so that the mask covers them as well as the base.
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

void StateTwitterLicense::BackState() {
  if (m_pParent == nullptr) return;
  // The parent is known only as an IStateBase, so its selection is reset only if it proves to be a
  // menu.
  if (StateMenuBase* menu = dynamic_cast<StateMenuBase*>(m_pParent)) menu->SetSelectIndex(0);
  m_pParent->setProtect(false);
  setNextState(m_pParent);
}
