// The HUD's frame: every timer, blink and pulse in the order the hunt's
// replays rely on, and the two button presses.
#include "hud/SKActionUI.h"
#include "hunt/ItemData.h"
#include "hunt/Player.h"
#include "ui/ImageString.h"

namespace {

// The item slots the item hint points at: the two healing items, the antidote.
constexpr int kHealItemA = 0;
constexpr int kHealItemB = 1;
constexpr int kAntidoteItem = 4;

// One step of a level that bounces between 0 and max.
void bounce(int32_t* level, bool* down, int step, int max) {
  // The flag turns on the same frame as the clamp, so a level that starts between 0 and max stays
  // there. With step 24 and max 255 it stands at 240 after ten frames, at 255 on the eleventh, and
  // takes eleven more to fall back to 0.
  if (*down) {
    *level -= step;
    if (*level <= 0) {
      *level = 0;
      *down = false;
    }
  } else {
    *level += step;
    if (*level >= max) {
      *level = max;
      *down = true;
    }
  }
}

}  // namespace

void SKActionUI::motion() {
  // 1.
  if (m_bottomLine != nullptr) m_bottomLine->motion();
  exeAnimationUI();
  // 2 to 5.
  stepItemPress();
  if (m_bSkillButton) {
    --m_iSkillButtonFrames;
    if (m_iSkillButtonFrames <= 0) m_bSkillButton = false;
  }
  stepWeaponPress();
  stepItemMenu();
  // 6 to 8.
  stepEvaluation();
  Player* hunter = localPlayer();
  // When the poison ends the level stops where it is, and the next poisoning carries on from
  // there.
  if (hunter != nullptr && hunter->isPoison()) {
    bounce(&m_iPoisonBlinkAlpha, &m_bPoisonBlinkDown, 2, 255);
  }
  // Strictly below 30 percent: with a maximum of 100, 29 HP blinks and 30 does not.
  if (hunter != nullptr &&
      static_cast<double>(hunter->getHp()) < 0.3 * static_cast<double>(hunter->m_iMaxHp)) {
    bounce(&m_iLowHpBlinkAlpha, &m_bLowHpBlinkDown, 24, 255);
  }
  // 9.
  stepAttackFlash();
  stepLine();
  stepFlash();
  stepWeaponBackFlash();
  // 10.
  if (hunter != nullptr && hunter->isKairiki() && hunter->isNintai()) {
    ++m_iBuffCounter;
    if (m_iBuffCounter > 19) {
      m_iBuffCounter = 0;
      m_iBuffShown = m_iBuffShown == 0 ? 1 : 0;
    }
  }
  // 11.
  stepGaugeShakes();
  stepSharpness();
  stepSeenChange();
  stepStamp();
  stepErase();
  stepFade();
  stepMessage();
  // 12 to 14.
  if (hunter != nullptr && hunter->getSkillPoint() > 0) {
    // The first frame with a point starts the mark at 0 and rising. Losing the last point clears
    // m_bSkillStock, so the next point starts from 0 again.
    if (!m_bSkillStock) {
      m_bSkillStock = true;
      m_iSkillMarkLevel = 0;
      m_bSkillMarkDown = false;
    } else {
      bounce(&m_iSkillMarkLevel, &m_bSkillMarkDown, 20, 255);
    }
  } else {
    m_bSkillStock = false;
  }
  bounce(&m_iSkillGlowPulse, &m_bSkillGlowPulseDown, 1, 10);
  if (m_iComboFlashLevel > 0) {
    m_iComboFlashLevel -= m_iComboFlashStep;
    if (m_iComboFlashLevel < 0) m_iComboFlashLevel = 0;
  }
  // 15.
  blinkItem();
  // Each call moves the result screen on by one frame, so a second call in the same frame would
  // double its pace. The return value is not used here.
  motion_result();
  stepEffects();
  stepTrapIcons();
  // 16 to 18.
  stepClockBlink();
  if (hunter != nullptr && hunter->isGaugeMax()) {
    blinkAlpha(&m_iSkillGlowAlpha, &m_bSkillGlowUp, 20, 255);
    blinkAlpha(&m_iSkillBadgeOffset, &m_bSkillBadgeUp, 1, 10);
  }
  blinkAlpha(&m_iItemGlowAlpha, &m_bItemGlowUp, 5, 100);
}

// touchItem() starts phase 1 with both levels at 255. Falling by 10, they pass 0 on the 26th
// frame; phase 2 then raises level 2 from 0 to 255 in 26 more, while level 1 stays at 0.
void SKActionUI::stepItemPress() {
  if (m_iItemPressPhase == 1) {
    m_iItemPressLevel1 -= 10;
    m_iItemPressLevel2 -= 10;
    m_iItemPressOffset += 4;
    if (m_iItemPressLevel1 < 0) {
      m_iItemPressPhase = 2;
      m_iItemPressLevel1 = m_iItemPressLevel2 = m_iItemPressOffset = 0;
    }
  } else if (m_iItemPressPhase == 2) {
    m_iItemPressLevel2 += 10;
    if (m_iItemPressLevel2 > 255) {
      m_iItemPressLevel2 = 255;
      m_iItemPressPhase = 0;
    }
  }
}

void SKActionUI::stepWeaponPress() {
  // Unlike the item pulse, it stays in phase 2 at 255 until the next press.
  if (m_iWeaponPressPhase == 1) {
    m_iWeaponPressLevel1 -= 10;
    m_iWeaponPressLevel2 -= 10;
    m_iWeaponPressOffset += 4;
    if (m_iWeaponPressLevel1 < 0) {
      m_iWeaponPressPhase = 2;
      m_iWeaponPressLevel1 = m_iWeaponPressOffset = 0;
      // Level 2 restarts at 10, not 0, so it is back at 255 after 25 frames, one fewer than the
      // item pulse.
      m_iWeaponPressLevel2 = 10;
    }
  } else if (m_iWeaponPressPhase == 2) {
    m_iWeaponPressLevel2 += 10;
    if (m_iWeaponPressLevel2 > 255) m_iWeaponPressLevel2 = 255;
  }
}

void SKActionUI::stepItemMenu() {
  if (!m_bItemMenu) return;
  // Counts the first frames of the open menu and holds at 4.
  if (m_iItemMenuFrames < 4) ++m_iItemMenuFrames;
  if (m_bItemMenuFalling) {
    m_fItemMenuLevel -= 20.0f;
    if (m_fItemMenuLevel <= 0.0f) {
      m_fItemMenuLevel = 0.0f;
      m_bItemMenuFalling = false;
    }
  } else {
    m_fItemMenuLevel += 20.0f;
    if (m_fItemMenuLevel >= 255.0f) {
      m_fItemMenuLevel = 255.0f;
      m_bItemMenuFalling = true;
    }
  }
}

void SKActionUI::stepClockBlink() {
  // The clock blinks once as the minutes run out, then on and on below 30
  // seconds; the slow-clock drink keeps it blinking all the time.
  const bool quiet = m_iMinute > 0 || (m_bTimeBlinkFirstDone && m_iSecond > 29);
  if (!quiet) m_bTimeBlink = true;
  // A result of 2 means the level has reached 0, so a blink ends dark. At 0:45 the first blink
  // ends here and the clock rests until 0:29, from where m_bTimeBlink is set again on the frame
  // after each end.
  if (m_bTimeBlink && blinkAlpha(&m_iTimeBlinkAlpha, &m_bTimeBlinkUp, 20, 255) == 2) {
    m_bTimeBlink = false;
    m_bTimeBlinkFirstDone = true;
  }
  // If the blink above ran as well, the level moves twice this frame, by 40 in all.
  if (m_bClockDrink) {
    blinkAlpha(&m_iTimeBlinkAlpha, &m_bTimeBlinkUp, 20, 255);
  } else if (m_iMinute == 0 && m_iSecond == 0 && m_iHundredth == 0) {
    m_iTimeBlinkAlpha = 0;
  }
}

// The flag has the opposite sense to the one in bounce(): true means rising. The result is 2 on
// reaching 0, 1 on reaching max and 0 in between.
int SKActionUI::blinkAlpha(int* level, bool* rising, int step, int max) {
  if (!*rising) {
    *level -= step;
    if (*level < 1) {
      *level = 0;
      *rising = true;
      return 2;
    }
  } else {
    *level += step;
    if (*level >= max) {
      *level = max;
      *rising = false;
      return 1;
    }
  }
  return 0;
}

// Moves the value by 20 towards the target and returns true on arrival. From 0 to 50 it gives 20,
// 40, then 50; the snap within 20 keeps it from stepping past the target and back.
bool SKActionUI::addColor(int* value, int target) {
  const int gap = target - *value;
  if (gap <= 20 && gap >= -20) {
    *value = target;
    return true;
  }
  *value += gap > 0 ? 20 : -20;
  return false;
}

void SKActionUI::startBlinkItem() {
  // blinkItem() calls this on every frame the hint applies; without this return the level would be
  // put back to 255 each time and the blink would not show.
  if (m_bItemHint) return;
  m_bItemHint = true;
  m_iItemHintDirection = 0;
  m_iItemHintLevel = 255;
}

void SKActionUI::blinkItem() {
  if (m_bItemHint) {
    // Direction 0 falls to 0, 1 rises to 255.
    if (m_iItemHintDirection == 0) {
      m_iItemHintLevel -= 20;
      if (m_iItemHintLevel <= 0) {
        m_iItemHintLevel = 0;
        m_iItemHintDirection = 1;
      }
    } else {
      m_iItemHintLevel += 20;
      if (m_iItemHintLevel >= 255) {
        m_iItemHintLevel = 255;
        m_iItemHintDirection = 0;
      }
    }
  }
  Player* hunter = localPlayer();
  if (hunter == nullptr || !hunter->isHaveItem()) return;
  // The half is an integer division: with a maximum of 101, 50 HP brings the hint and 51 does not.
  const bool healing = hunter->getHp() <= hunter->m_iMaxHp / 2 &&
                       (m_iSelectItem == kHealItemA || m_iSelectItem == kHealItemB);
  const bool antidote = hunter->isPoison() && m_iSelectItem == kAntidoteItem;
  if (healing || antidote) {
    startBlinkItem();
  } else {
    m_bItemHint = false;
    m_iItemHintLevel = 255;
  }
}

void SKActionUI::touchItem(int side) {
  // A press during a running pulse restarts it from full.
  m_iItemPressPhase = 1;
  m_iItemPressLevel1 = m_iItemPressLevel2 = 255;
  m_iItemPressOffset = 0;
  m_iItemPressSide = side;
  if (side == 0) {
    showAnimationUI(ANIMATION_UI_ITEM_L);
    showAnimationUI(ANIMATION_UI_ITEM_L_BACK);
  } else {
    showAnimationUI(ANIMATION_UI_ITEM_R);
    showAnimationUI(ANIMATION_UI_ITEM_R_BACK);
  }
}

void SKActionUI::touchWeapon() {
  m_iWeaponPressPhase = 1;
  m_iWeaponPressLevel1 = m_iWeaponPressLevel2 = 255;
  m_iWeaponPressOffset = 0;
}
