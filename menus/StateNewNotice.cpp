// The notice screen's frame: the checks while no notice is up, the notice
// opening, waiting for its tap and closing, the fade to black once nothing
// is left, and the hand-over, which unequips the single-play drinks and
// saves the progress first.
#include "menus/StateNewNotice.h"

#include <new>

#include "coop/AdHocMatchDataManager.h"
#include "coop/StateAdHocMatchDataSynchro.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateMissionExtraReady.h"
#include "menus/StateMissionExtraSelect.h"
#include "menus/StateMissionReady.h"
#include "menus/StateMissionSelect.h"
#include "town/StateTrainingSelect.h"
#include "ui/MenuButton.h"
#include "ui/SimpleDialog.h"

namespace {

using PDM = PlayerDataManager;

constexpr int kTextProceed = 895;
constexpr int kLeaveMaskStep = 51;
// The weapon classes in the order the checks visit them.
constexpr DataBaseManager::eDBWeaponKindCategory kClassOrder[] = {
    DataBaseManager::WEAPON_KIND_SWORD,       DataBaseManager::WEAPON_KIND_GREAT_SWORD,
    DataBaseManager::WEAPON_KIND_HAMMER,      DataBaseManager::WEAPON_KIND_BOW,
    DataBaseManager::WEAPON_KIND_DUAL_BLADES, DataBaseManager::WEAPON_KIND_LANCE,
    DataBaseManager::WEAPON_KIND_GUNLANCE,
};

}  // namespace

// The screen has a single button, Proceed, at index 0. The dialog is built later, when a check
// finds something, so m_pDialog may be null anywhere in this class.
StateNewNotice::StateNewNotice(eNoticeType type) : StateMenuBase(0), m_eNoticeType(type) {
  m_iButtonNum = 1;
}

StateNewNotice::~StateNewNotice() { delete m_pDialog; }

// The order fixes the slot numbers: the icon sheet comes third, so it is slot 2, the one the
// crafting notices pass to setIcon.
void StateNewNotice::initializeTexture() {
  readTextureSlots(3, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/item-icon"});
}

// Returns this, so a caller can build the screen and pass it to setNextState in one expression.
// The button must exist before SetCommonButton1 places it, hence initializeButtons first.
StateNewNotice* StateNewNotice::initialize() {
  m_sTitle = String();
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sInformation = String();
  m_bRetEnable = false;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  initializeButtons(1);
  SetCommonButton1(getMenuButton(0), 320, 264, DataBaseManager::getStringData(kTextProceed));
  SetSelectIndex(m_iSelectIndex);
  return this;
}

// The index is ignored because button 0 is the only one. It slides and fades in over
// kAnimationFrames.
void StateNewNotice::setButtonStartAnimation(int) {
  MenuButton* button = getMenuButton(0);
  if (button == nullptr) return;
  button->resetAnimation();
  button->setMotionSlide(Image::SLIDE_EASE_IN_FROM_PLUS, 100, 0);
  button->setMotionFade(Image::FADE_IN, 1.0f);
  button->setEffectMotionFade(Image::FADE_IN, 1.0f);
  button->startAnimation(kAnimationFrames);
}

// Stops at the first hit, so one frame opens at most one notice. Each hit has been marked in the
// progress by then, so calling this again on later frames moves on to the next find and in the end
// returns false.
bool StateNewNotice::runChecks() {
  if (CheckGetOrderUpNotice() != 0) return true;
  if (CheckLevelUpNotice() != 0) return true;
  for (DataBaseManager::eDBWeaponKindCategory weaponClass : kClassOrder) {
    if (CheckCreateWeaponNotice(weaponClass) != 0) return true;
  }
  return CheckCreateArmorNotice() != 0;
}

// m_iAnimationCount is shared by the opening, the closing and the final fade. Each notice phase
// puts it back to 0 when it ends, because the next phase recognises its first frame by a count of
// 0.
void StateNewNotice::run() {
  // The count starts only once the screen's own animation is in its normal state. With
  // kAnimationFrames at 10, say, the notice becomes tappable in the frame that finds the count at
  // 10.
  if (isNormalAnimation() && m_eDialogState == DIALOG_OPENING) {
    if (m_iAnimationCount > kAnimationFrames - 1) {
      m_iAnimationCount = 0;
      m_eDialogState = DIALOG_OPEN;
      playMenuSE(MENU_SOUND_17, false);
    } else {
      ++m_iAnimationCount;
    }
  }
  // A hit that opens no dialog leaves the state at DIALOG_NONE, so the checks simply run again
  // next frame. Only a frame in which they all come back empty ends the search.
  if (m_eDialogState == DIALOG_NONE && !m_bDone && !runChecks()) m_bDone = true;
  if (m_bDone) {
    if (m_bBlank) {
      // Nothing was ever shown: on at once, from black.
      NextState(0);
    } else {
      if (isNormalAnimation()) setAnimationState(MENU_ANIMATION_END);
      // Starts the black mask at the first frame of the fade; the hand-over below waits until the
      // count has passed kAnimationFrames - 1.
      if (m_iAnimationCount == 0) m_iMaskStep = kLeaveMaskStep;
      if (m_iAnimationCount > kAnimationFrames - 1) NextState(0);
    }
  }
  StateMenuBase::run();
  if (m_pDialog != nullptr) m_pDialog->motion();
}

// The button's decide state doubles as the marker that a notice is closing: the tap sets it, the
// frames after it count the closing animation, and the last one takes it back.
void StateNewNotice::CheckClickMenuButton() {
  MenuButton* button = getMenuButton(0);
  if (button == nullptr) return;
  // Taps count only while the notice is fully open. One is enough, since the button rests in the
  // select state and setNextState moves it straight on to decide.
  if (isNormalAnimation() && m_eDialogState == DIALOG_OPEN && isClickOnceButton(0)) {
    button->setNextState();
    setButtonNormalAnimation(0);
  }
  if (!button->IsDecideState()) return;
  // The count is 0 only in the first frame after the tap, so the closing animation is started once
  // and not restarted by the increments below.
  if (m_iAnimationCount == 0) CloseDialog();
  if (m_eDialogState != DIALOG_CLOSING) return;
  ++m_iAnimationCount;
  if (m_iAnimationCount > kAnimationFrames - 1) {
    // The next frame's checks look for the next notice.
    button->setSelectState();
    m_iAnimationCount = 0;
    m_eDialogState = DIALOG_NONE;
  }
}

// Drawing goes from back to front: base, button, notice, then the mask, which has to come last to
// darken everything. The button is left out once the search is over.
void StateNewNotice::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  graphics->setColorRGBA(0, 0, 0, 255);
  graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendOpaque);
  graphics->clear();
  if (m_bBlank) {
    graphics->fillRect(0, 0, 480, 320);
  } else {
    drawBase();
    if (!m_bDone) drawMenuButton();
    if (m_pDialog != nullptr) m_pDialog->draw();
    drawMask(0, 0, 0);
  }
  graphics->drawEnd();
}

// run() can call this in several successive frames, so the flag lets only the first call through.
// Without it the progress would be saved and a successor built again each time.
void StateNewNotice::NextState(int) {
  if (m_bHandedOver) return;
  m_bHandedOver = true;
  if (!PDM::isMultiMode()) {
    PDM::setEquipDrink(2, false);
    PDM::setEquipDrink(5, false);
  }
  // Saved after the drinks are taken off, so the stored progress already has them unequipped,
  // along with everything the checks marked without saving.
  PDM::save();
  switch (m_eNoticeType) {
    case NOTICE_TUTORIAL:
      if (PDM::m_bTutorialFlag) {
        // Cleared here, so the training list is opened only when the flag was still set on
        // leaving; otherwise the quest list follows.
        PDM::m_bTutorialFlag = false;
        if (StateTrainingSelect* training = new (std::nothrow) StateTrainingSelect(0, false)) {
          setNextState(training->initialize());
        }
        return;
      }
      handOverToQuestList();
      return;
    case NOTICE_QUEST_LIST:
      if (PDM::isMultiMode()) {
        // Co-op: the host chooses the next quest; a joiner meets it at the
        // data synchronisation.
        if (AdHocMatchDataManager::m_isHost) {
          if (StateMissionSelect* list = new (std::nothrow) StateMissionSelect(0)) {
            setNextState(list->initialize());
          }
        } else {
          handOverToSynchro();
        }
        return;
      }
      handOverToQuestList();
      return;
    case NOTICE_NEXT_QUEST:
    default:
      if (PDM::isMultiMode()) {
        handOverToSynchro();
        return;
      }
      // Right after the ending the quest list replaces the next quest. The flag is left at 1 for
      // handOverToQuestList, which reads it before resetting it.
      if (PDM::m_iEndingViewFlag == 1) {
        handOverToQuestList();
        return;
      }
      PDM::m_iEndingViewFlag = 0;
      if (PDM::m_bExtraMode) {
        if (StateMissionExtraReady* ready = new (std::nothrow) StateMissionExtraReady(2)) {
          setNextState(ready->initialize());
        }
      } else if (StateMissionReady* ready = new (std::nothrow) StateMissionReady(2)) {
        setNextState(ready->initialize());
      }
      return;
  }
}

void StateNewNotice::handOverToSynchro() {
  StateAdHocMatchDataSynchro* synchro = new (std::nothrow) StateAdHocMatchDataSynchro();
  if (synchro != nullptr) setNextState(synchro->initialize());
}

// The ending flag must be read before it is cleared. With the flag at 1 in extra mode,
// m_iAppStoreExtraViewFlag at 1 gives argument 0 and at 0 gives 2; with the ending flag at 0 the
// argument stays 0.
void StateNewNotice::handOverToQuestList() {
  // The argument is 0, or, right after the ending, 0 when the review prompt
  // of that mode has been seen and 2 otherwise; the lists do not read it.
  int argument = 0;
  if (PDM::m_iEndingViewFlag == 1) {
    const int seen = PDM::m_bExtraMode ? PDM::m_iAppStoreExtraViewFlag : PDM::m_iAppStoreViewFlag;
    argument = seen == 1 ? 0 : 2;
  }
  PDM::m_iEndingViewFlag = 0;
  if (PDM::m_bExtraMode) {
    if (StateMissionExtraSelect* quests = new (std::nothrow) StateMissionExtraSelect(argument)) {
      setNextState(quests->initialize());
    }
  } else if (StateMissionSelect* quests = new (std::nothrow) StateMissionSelect(argument)) {
    setNextState(quests->initialize());
  }
}
