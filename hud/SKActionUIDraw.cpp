// Drawing the HUD: the local hunter's panel, the monster gauge, the clock,
// the continue marks and skill stock, the item buttons, the co-op minimap
// and teammate panels, the status icons and the combo count, with the
// animations and transient effects at their places in the order.
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/host/SKIF.h"
#include "hud/SKActionUI.h"
#include "hunt/Field.h"
#include "hunt/ItemData.h"
#include "hunt/Player.h"
#include "monsters/Monster.h"
#include "ui/ImageString.h"

namespace {

constexpr int kHudSheet = 34;
constexpr int kMapSheet = 41;
constexpr auto kNearest = MCAppearance::eTextureFilterNearest;

// ePlayerState values the HUD shows.
constexpr int kStateFainted = 10;
constexpr int kStateParalysed = 11;
constexpr int kStateAsleep = 12;
constexpr int kStateStunned = 14;
constexpr int kHammer = 3;  // eWeaponType: the kind that stuns, with its pips

// The weapon button's icon column by eWeaponType.
const int kWeaponIconU[] = {0, 80, 160, 240, 400, 400, 320};
// A teammate's small weapon icon by eWeaponType.
const int kTeammateIconU[] = {336, 336, 360, 384, 432, 432, 408};
// The two columns are read as a pair by the same eWeaponType, so weapon 3 takes the icon at (384,
// 248). Kinds 4 and 5 share one picture.
const int kTeammateIconV[] = {224, 248, 248, 248, 248, 248, 248};
// The length of the three tables above. Both readers test the weapon against it before indexing,
// so a longer table needs this raised too.
constexpr int kWeaponKinds = 7;

// Keeps the low eight bits and does not clamp: 256 becomes 0 and -18 becomes 238. Alphas that a
// fade may push below zero therefore go through atLeastZero first.
unsigned char byteOf(int value) { return static_cast<unsigned char>(value); }
int atLeastZero(int value) { return value > 0 ? value : 0; }
int atMost255(int value) { return value < 255 ? value : 255; }

}  // namespace

// Scales current/max to pixels in hundredths and rounds half up. With length 235, max 150 and
// current 100, v is 15666, which gives 156 and, for the remainder 66, one more: 157. The result is
// not clamped, so a current above max runs past length and a negative one gives a negative length.
// The product current * length * 100 has to fit an int.
int SKActionUI::calcGaugeLength(int length, int max, int current) {
  if (max <= 0) return 0;  // a damaged table's maximum: an empty gauge
  const int v = current * length * 100 / max;
  return v / 100 + (v % 100 >= 50 ? 1 : 0);
}

// The digit must be 0 to 9, as it indexes straight into the sheet. The style picks the artwork and
// its layout; colour and blend mode are whatever the caller last set.
void SKActionUI::drawDigit(int digit, int x, int y, int style) {
  int u, v, w, h;
  switch (style) {
    case 0:
      u = 336 + 10 * digit;
      v = 64;
      w = 10;
      h = 16;
      break;
    case 1:
      // Five digits to a row: 7 is the third cell of the second row, at u 440 and v 360.
      u = 392 + 24 * (digit % 5);
      v = 328 + 32 * (digit / 5);
      w = 24;
      h = 32;
      break;
    case 2:
      u = 392 + 24 * (digit % 5);
      v = 392 + 32 * (digit / 5);
      w = 24;
      h = 32;
      break;
    // Any other style uses the small size again, but laid out in two rows of five, so 7 is at u
    // 356 and v 80.
    default:
      u = 336 + 10 * (digit % 5);
      v = 64 + 16 * (digit / 5);
      w = 10;
      h = 16;
      break;
  }
  m_graphics->drawImage(x, y, w, h, 0.0f, kHudSheet, u, v, w, h, kNearest);
}

// Draws from the units leftwards, x being the left edge of the units digit. No minus sign is
// drawn; with tint a negative value is red instead. Without tint the caller's colour stays in
// force and alpha is not used. The magnitude is taken in unsigned arithmetic, so even the lowest
// int has one.
void SKActionUI::drawNumber(int value, int x, int y, int alpha, int style, bool tint) {
  if (tint) {
    if (value < 0) {
      m_graphics->setColorRGBA(255, 0, 0, byteOf(alpha));
    } else {
      m_graphics->setColorRGBA(255, 255, 255, byteOf(alpha));
    }
  }
  // The magnitude; only the six lowest digits are drawn.
  unsigned int rest =
      value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
  // The large digits are 24 wide but stand 22 apart, overlapping by two pixels. 305 at x 378 puts
  // the 5 at 378, the 0 at 356 and the 3 at 334.
  const int step = style == 1 || style == 2 ? 22 : 10;
  int digit = 0;
  // The test comes last so that a value of 0 still draws one digit.
  do {
    drawDigit(static_cast<int>(rest % 10u), x - step * digit, y, style);
    rest /= 10u;
    ++digit;
  } while (rest > 0u && digit < 6);
}

void SKActionUI::drawTime(String text, int x, int y) {
  const char* c = text.toCharArray();
  for (; *c != '\0'; ++c, x += 8) {
    int u;
    if (*c >= '0' && *c <= '9') {
      u = 336 + 8 * (*c - '0');
    } else if (*c == ':') {
      u = 416;
    } else if (*c == '-') {
      u = 424;
    } else {
      // The loop's own step still moves x on by 8, so an unknown character leaves a blank cell.
      continue;
    }
    m_graphics->drawImage(x, y, 8, 16, 0.0f, kHudSheet, u, 208, 8, 16, kNearest);
  }
}

void SKActionUI::eraseOffsets(int* slide, int* fade) const {
  if (m_bErase) {
    *slide = m_iEraseCounter * m_iEraseSlideStep;
    *fade = m_iEraseCounter * m_iEraseAlphaStep;
  } else {
    *slide = *fade = 0;
  }
}

// The order of the steps is the order of layering: later images cover earlier ones. Colour and
// blend mode are state held by m_graphics, so a block that changes them has to put back what the
// next one relies on. The replay flag is stored before the early returns; drawEf_01_line reads it
// to choose its camera.
void SKActionUI::draw(bool replayView) {
  // 1.
  m_bReplayCamera = replayView;
  Player* hunter = localPlayer();
  if (m_graphics == nullptr || hunter == nullptr) return;
  // Outside co-op nothing is drawn without a monster whose flag is set. In co-op the monster may
  // be null here, so later steps test it again.
  if (!m_bCoop && (m_monster == nullptr || !m_monster->m_bSlot30Flag)) return;

  // 2. The gauge shake moves the whole status cluster on even frames.
  const int s = m_bGaugeShake && m_iGaugeShakeCounter % 2 == 0 ? m_iGaugeShakeAmount : 0;
  // The map works out its own erase offsets and does not take the shake, so it stays still when
  // the panels jump.
  drawMap();

  // 3.
  int E, EA;
  // E is the slide in pixels and EA the loss of alpha. Pieces at the top subtract E and those at
  // the bottom add it, so each leaves by its nearer edge.
  eraseOffsets(&E, &EA);
  // Without the floor at zero, an EA of 273 would give -18, which byteOf turns into a nearly
  // opaque 238.
  const int A = atLeastZero(255 - EA);
  const int D = atLeastZero(100 - EA);
  const unsigned char a8 = byteOf(A);
  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  m_graphics->setColorRGBA(255, 255, 255, a8);

  // 4, 5.
  if (!m_bCoop) {
    m_graphics->drawImage(0, s - E, 72, 24, 0.0f, kHudSheet, m_bMenuPressed ? 240 : 168, 272, 72,
                          24, kNearest);
  }
  m_graphics->drawImage(80, 240 + s + E, 256, 80, 0.0f, kHudSheet, 80, 0, 256, 80, kNearest);

  // 6, 7. The weapon button.
  const int maxHp = hunter->m_iMaxHp;
  const int hp = hunter->getHp();
  // L is kept for the health bar in step 10, where the pending change is placed against its end.
  const int L = calcGaugeLength(235, maxHp, hp);
  const int panelY = 240 + s + E;
  m_graphics->setColorRGBA(byteOf(m_iWeaponIconR), byteOf(m_iWeaponIconG), byteOf(m_iWeaponIconB),
                           a8);
  m_graphics->drawImage(0, panelY, 80, 80, 0.0f, kHudSheet, 0, 0, 80, 80, kNearest);
  drawAnimationUI(2);
  const int weapon = hunter->getWeaponType();
  // An unknown weapon leaves the button without an icon instead of reading outside the table.
  if (weapon >= 0 && weapon < kWeaponKinds) {
    m_graphics->drawImage(0, panelY, 80, 80, 0.0f, kHudSheet, kWeaponIconU[weapon], 80, 80, 80,
                          kNearest);
  }

  // 8. A full skill gauge glows, with its badge.
  if (hunter->isGaugeMax() && !hunter->isGaugeEnd()) {
    // The glow and the strip add light to what is below; normal blending returns before the badge
    // so that it keeps its own colours.
    m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAdd);
    m_graphics->setColorRGBA(255, 255, 255, byteOf(atLeastZero(m_iSkillGlowAlpha - EA)));
    m_graphics->drawImage(0, panelY, 80, 80, 0.0f, kHudSheet, 0, 328, 80, 80, kNearest);
    m_graphics->drawImage(56, 292 + s + E, 104, 28, 0.0f, kHudSheet, 160, 332, 104, 28, kNearest);
    m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
    m_graphics->setColorRGBA(255, 255, 255, a8);
    m_graphics->drawImage(8, 232 + s + E + m_iSkillBadgeOffset, 64, 32, 0.0f, kHudSheet, 264, 328,
                          64, 32, kNearest);
  }

  // 9.
  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  // At most 100 of 255, so the button beneath shows through this layer.
  m_graphics->setColorRGBA(255, 255, 255, byteOf(D));
  m_graphics->drawImage(0, panelY, 80, 80, 0.0f, kHudSheet, 0, 408, 80, 80, kNearest);

  // 10. The health bar; below 30 % it is red and blinks.
  const int barY = 285 + s + E;
  // The comparison is strict: with a maximum of 100, 29 is red and 30 is not.
  if (static_cast<double>(hp) < 0.3 * static_cast<double>(maxHp)) {
    // A solid dark red bar goes down first and a bright one is blended over it, so the blink
    // swings between the two colours and the bar does not vanish at its low point.
    m_graphics->setColorRGBA(100, 0, 0, a8);
    m_graphics->drawImage(82, barY, L, 7, 0.0f, kHudSheet, 508, 0, 2, 1, kNearest);
    m_graphics->setColorRGBA(255, 66, 0, byteOf(atLeastZero(m_iLowHpBlinkAlpha - EA)));
    m_graphics->drawImage(82, barY, L, 7, 0.0f, kHudSheet, 508, 0, 2, 1, kNearest);
  } else {
    m_graphics->setColorRGBA(255, 255, 255, a8);
    m_graphics->drawImage(82, barY, L, 7, 0.0f, kHudSheet, 472, 0, 7, 7, kNearest);
  }
  m_graphics->setColorRGBA(255, 255, 255, a8);
  // A pending gain extends the bar from its end; a pending loss covers its last part. With 50 of
  // 100 health L is 118, so +20 draws 47 pixels from x 200 and -20 draws 47 pixels from x 153.
  const int pending = hunter->getAddHpPoint();
  const int L2 = calcGaugeLength(235, maxHp, pending < 0 ? -pending : pending);
  m_graphics->drawImage(pending >= 0 ? 82 + L : 82 + L - L2, barY, L2, 7, 0.0f, kHudSheet, 480, 0,
                        2, 1, kNearest);

  // 11.
  m_graphics->drawImage(72, 304 + s + E,
                        calcGaugeLength(63, hunter->getSkillGaugeMax(), hunter->getSkillGauge()), 3,
                        0.0f, kHudSheet, 480, 0, 2, 2, kNearest);

  // 12. The monster block; while the clock is kept it stays in place.
  const int T = m_bClockKept ? 0 : E;
  // drawMonsterGauge uses m_monster without a test of its own, so this check has to stay. It takes
  // both E and T because its stun pips slide away even when the rest is kept.
  if (!m_bMonsterGaugeHidden && m_monster != nullptr) drawMonsterGauge(s, E, T, A);

  // 13. The clock.
  m_graphics->drawImage(368, s - T, 112, 24, 0.0f, kHudSheet, 400, 160, 112, 24, kNearest);
  m_sTime = String::getFormatString("%02d:%02d:%02d", m_iMinute, m_iSecond, m_iHundredth);
  // A kept clock stays opaque while everything around it fades.
  const unsigned char c = m_bClockKept ? 255 : a8;
  if (m_bClockDrink) {
    m_graphics->setColorRGBA(0, 120, 255, c);
  } else {
    m_graphics->setColorRGBA(255, 255, 255, c);
  }
  drawTime(m_sTime, 406, 5 + s - T);
  const unsigned char b =
      byteOf(m_bClockKept ? m_iTimeBlinkAlpha : atLeastZero(m_iTimeBlinkAlpha - EA));
  // The same digits are drawn a second time over the first pass. At a blink alpha of 0 the base
  // colour shows, at 255 this one hides it, and values between mix the two.
  if (m_bClockDrink) {
    m_graphics->setColorRGBA(0, 255, 255, b);
  } else {
    m_graphics->setColorRGBA(255, 0, 0, b);
  }
  drawTime(m_sTime, 406, 5 + s - T);
  // The continue marks and the skill stock below are drawn with this colour, not the clock's.
  m_graphics->setColorRGBA(255, 255, 255, a8);

  // 14. The continue marks of a normal quest.
  const int continues = hunter->m_iContinuesAtStart;
  if (!PlayerDataManager::m_bTutorialFlag && PlayerDataManager::m_bFinishFirstTutorial &&
      !m_bCoop && !PlayerDataManager::m_bExtraMode && continues > 0) {
    // The row keeps the length it had at the start and its marks empty from the right. With 3 at
    // the start and 1 remaining, the mark at x 80 is full and those at 94 and 108 are empty.
    for (int i = 0; i < continues; ++i) {
      m_graphics->drawImage(80 + 14 * i, 252 + s + E, 16, 16, 0.0f, kHudSheet,
                            i < hunter->m_iContinues ? 440 : 456, 64, 16, 16, kNearest);
    }
  }

  // 15. The skill stock.
  const int stockMax = hunter->getSkillPointStart();
  const int skillPoints = hunter->getSkillPoint();
  const int pulse = m_iSkillGlowPulse;
  for (int i = 0; i < stockMax; ++i) {
    const int x = 156 + 18 * i;
    if (i < skillPoints) {
      m_graphics->drawImage(x, 300 + s + E, 16, 16, 0.0f, kHudSheet, 456, 32, 16, 16, kNearest);
      m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAdd);
      m_graphics->setColorRGBA(255, 255, 255, byteOf(D));
      // The glow grows around a fixed centre. A pulse of 8 makes it 32 wide and starts it at x -
      // 8, so its middle stays at x + 8, that of the 16-pixel icon.
      const int g = 24 + pulse;
      m_graphics->drawImage(x - 4 - pulse / 2, 296 + s + E - pulse / 2, g, g, 0.0f, kHudSheet, 472,
                            16, 24, 24, kNearest);
      // Normal blending and full colour come back inside the loop, since the next slot's icon is
      // drawn with them.
      m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
      m_graphics->setColorRGBA(255, 255, 255, a8);
    } else {
      m_graphics->drawImage(x, 300 + s + E, 16, 16, 0.0f, kHudSheet, 456, 48, 16, 16, kNearest);
    }
  }

  // 16.
  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAdd);
  drawAnimationUI(1);
  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);

  // 17. The item buttons.
  for (int k = 0; k < 2; ++k) {
    const int x = 360 + 60 * k;
    const int y = 260 + s + E;
    m_graphics->setColorRGBA(255, 255, 255, a8);
    const ItemData* item = buttonItem(k);
    // An unassigned button and one whose item has run out look the same, as buttonItem returns
    // null for both.
    if (item == nullptr) {
      m_graphics->drawImage(x, y, 56, 56, 0.0f, kHudSheet, 80, 408, 56, 56, kNearest);
    } else {
      m_graphics->drawImage(x, y, 56, 56, 0.0f, kHudSheet, item->m_iIconX, 160, 56, 56, kNearest);
      m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAdd);
      m_graphics->setColorRGBA(255, 255, 255, byteOf(atLeastZero(m_iItemGlowAlpha - EA)));
      m_graphics->drawImage(x, y, 56, 56, 0.0f, kHudSheet, 0, 272, 56, 56, kNearest);
    }
    // Runs on both paths, so the second button and the counts below do not inherit the additive
    // glow.
    m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
    m_graphics->setColorRGBA(255, 255, 255, a8);
  }

  // 18. The hunter's name, through the host's text view.
  SKIF::setString2DView(m_sPlayerName[m_iPlayerNumber].toCharArray(), 11, 82, 272, 255, 255, 255, A,
                        true, 1, 0);

  // 19. Counts on the two buttons: units, and tens from 10 up.
  if (hunter->isHaveItem()) {
    for (int k = 0; k < 2 && k < m_iHaveItemCount; ++k) {
      const ItemData* item = buttonItem(k);
      // Goes on to the other button, which may still hold something.
      if (item == nullptr) continue;
      const int count = item->m_iCount;
      drawDigit(count % 10, 402 + 60 * k, 296 + s + E, 0);
      // Two digits at most: 25 puts the 5 at x 402 and the 2 at 392, while 125 would also read 25.
      if (count > 9) drawDigit(count / 10 % 10, 392 + 60 * k, 296 + s + E, 0);
    }
  }

  // 20. The co-op bottom line while this hunter lies fainted.
  if (m_bCoop && hunter->getState() == kStateFainted && !m_bEraseKindA && !m_bEraseKindB &&
      m_bottomLine != nullptr) {
    m_bottomLine->draw();
  }

  // 21.
  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAdd);
  // drawEffects sets no blend mode, so the additive one chosen just above is what it draws with.
  // It is handed EA because it does not look up the erase itself.
  drawEffects(EA);

  // 22.
  drawTeammateInfo(100);
  drawAnimationUI(0);

  // 23.
  drawLine();
  // drawLine tests m_bLose itself and can leave additive blending behind. drawHelp and
  // drawStatusIcon set their own mode for that reason.
  if (!m_bLose) drawMessage();
  drawStamp();
  drawHelp();
  drawStatusIcon(196, 268, A);
  // The clear covers everything drawn so far, so whatever should be seen during a flash has to be
  // drawn after it.
  if (m_bAttackFlash) {
    m_graphics->setColorRGBA(255, 255, 255, 255);
    m_graphics->clear();
  }

  // 24. The combo count, over the white of a flash.
  const int hits = hunter->getHitCount();
  if (hits > 1) {
    // Set again because the steps above may have left another blend mode.
    m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
    m_graphics->setColorRGBA(255, 255, 255, a8);
    m_graphics->drawImage(406, 116, 64, 32, 0.0f, kHudSheet, 328, 328, 64, 32, kNearest);
    drawNumber(hits, 378, 120, A, 1, true);
    // The flash is a second set of digits in style 2 over the same positions. Tint is off in that
    // call so that the fading alpha set here is kept.
    const int f = m_iComboFlashLevel - EA;
    if (f > 0) {
      m_graphics->setColorRGBA(255, 255, 255, byteOf(f));
      drawNumber(hits, 378, 120, f, 2, false);
    }
  }
}

// Returns the item only while some of it is left, so callers can draw a non-null result without
// checking its count. An unassigned slot may be negative. The button itself is not checked;
// callers pass 0 or 1.
const ItemData* SKActionUI::buttonItem(int button) const {
  const int slot = m_iItemButton[button];
  if (slot < 0 || slot >= kItemCount || m_itemData[slot] == nullptr) return nullptr;
  if (m_itemData[slot]->m_iCount <= 0) return nullptr;
  return m_itemData[slot];
}

// Expects m_monster to be set. s is the shake, E the slide of the stun pips, T the slide of the
// icons and bar, which is 0 while the clock is kept, and A the faded alpha.
void SKActionUI::drawMonsterGauge(int s, int E, int T, int A) {
  const unsigned char a = byteOf(m_bClockKept ? 255 : A);
  const int n = m_monster->m_iDivisionCount;
  const int left = m_monster->m_iDivisionsLeft;
  // A count of 0 or less (a damaged table) draws no icons and a full green.
  auto green = [n](int i) { return n > 0 ? atMost255(255 / n * i) : 255; };

  if (!m_monster->isExtraMode()) {
    for (int i = 1; i <= n; ++i) {
      // Draws the icons 1 to left, so they disappear from the right as divisions are lost.
      if (i - 1 >= left) continue;
      // Red is full and green climbs with i, from red towards yellow. With n = 4 the step is 255 /
      // 4 = 63, giving 63, 126, 189 and 252.
      m_graphics->setColorRGBA(255, byteOf(green(i)), 0, a);
      m_graphics->drawImage(147 + 16 * i, s - T, 24, 24, 0.0f, kHudSheet, 312, 272, 24, 24,
                            kNearest);
    }
  }
  m_graphics->setColorRGBA(255, 255, 255, a);
  Player* hunter = localPlayer();
  if (hunter != nullptr && hunter->getWeaponType() == kHammer) {
    for (int i = 0; i < 3; ++i) {
      m_graphics->drawImage(76 + 16 * i, s + 4 - E, 16, 16, 0.0f, kHudSheet, 456,
                            i < m_monster->m_iStunPoint ? 0 : 16, 16, 16, kNearest);
    }
  }
  int dx = 0, dy = 0;
  if (m_bMonsterHpShake) {
    // stepGaugeShakes picks the factors from -1 to 2, so an amplitude of 3 moves the bar by -3 to
    // 6 pixels on each axis.
    dx = m_iMonsterHpShakeX * m_iMonsterHpShakeAmplitude;
    dy = m_iMonsterHpShakeY * m_iMonsterHpShakeAmplitude;
  }
  const int size = m_monster->m_iDivisionSize;
  // The bar shows the current division, not the monster's whole health. With a size of 500 and a
  // gauge of 40 percent, value is 200 and G is 57.6 rounded to 58.
  float value = static_cast<float>(size) * m_monster->getPerHpGauge() / 100.0f;
  if (value < 0.0f) value = 0.0f;
  if (value > static_cast<float>(size)) value = static_cast<float>(size);
  int G = calcGaugeLength(144, size, static_cast<int>(value));
  if (G < 0) G = 0;
  if (G > 144) G = 144;

  m_graphics->drawImage(136 + dx, s - T + dy, 184, 32, 0.0f, kHudSheet, 168, 296, 184, 32,
                        kNearest);
  // The emptied part tells whether another division follows: dark red if so, black on the last
  // one.
  if (left > 0) {
    m_graphics->setColorRGBA(128, 0, 0, a);
  } else {
    m_graphics->setColorRGBA(0, 0, 0, a);
  }
  // The two pieces meet at G and fill 144 pixels together. A G of 58 puts this one at 226 with a
  // width of 86, which is why G has to stay within 0 to 144.
  m_graphics->drawImage(168 + dx + G, s + 16 - T + dy, 144 - G, 7, 0.0f, kHudSheet, 472, 8, 7, 7,
                        kNearest);
  // The same shade as the rightmost icon still standing, and pure red once left is 0.
  m_graphics->setColorRGBA(255, byteOf(green(left)), 0, a);
  m_graphics->drawImage(168 + dx, s + 16 - T + dy, G, 7, 0.0f, kHudSheet, 472, 8, 7, 7, kNearest);
  m_graphics->setColorRGBA(255, 255, 255, a);
}

void SKActionUI::drawMap() {
  if (!m_bCoop || m_graphics == nullptr) return;
  int E, EA;
  eraseOffsets(&E, &EA);
  const int mapAlpha = m_bErase ? atLeastZero(100 - EA) : 100;
  const int markerAlpha = m_bErase ? atLeastZero(255 - EA) : 255;
  const int x0 = m_bErase ? 4 - E : 4;
  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  m_graphics->setColorRGBA(255, 255, 255, byteOf(mapAlpha));
  m_graphics->drawImage(x0, 28, 96, 96, 0.0f, kMapSheet, 0, 0, 96, 96, kNearest);
  const float fieldSize = m_field != nullptr ? m_field->getSize() : 0.0f;
  if (fieldSize <= 0.0f) return;  // no arena to scale the markers by
  // Pixels per world unit, with positions measured from the centre of the field. A size of 2400
  // gives 0.02, so x = 1200 lies 24 pixels right of the map's centre at (52, 76). The offsets in
  // the calls below are that centre less half of each marker.
  const double k = 48.0 / fieldSize;

  m_graphics->setColorRGBA(255, 255, 255, byteOf(markerAlpha));
  // Counts down so that lower player numbers are drawn later and lie on top.
  for (int i = kPlayerCount - 1; i >= 0; --i) {
    Player* player = m_players[i];
    if (player == nullptr || !player->isVisible()) continue;
    m_graphics->drawImage(static_cast<int>(k * player->getPositionX()) + 48 - E,
                          static_cast<int>(k * player->getPositionZ()) + 69, 10, 14,
                          player->getRotateY() - 180.0f, kHudSheet, 336 + 10 * i, 160, 10, 14,
                          kNearest);
  }
  // The monster's mark is left out while its timer slot 19 is not zero. It is drawn after the
  // hunters and so covers them.
  if (m_monster != nullptr && m_monster->getTimerSlot(19) == 0) {
    const int icon = m_iMonsterMapIcon;
    // Icons stand four to a row: icon 6 is at u (2 + 21) * 16 = 368 and v (1 + 11) * 16 = 192.
    m_graphics->drawImage(static_cast<int>(k * m_monster->getPositionX()) + 44 - E,
                          static_cast<int>(k * m_monster->getPositionZ()) + 68, 16, 16,
                          m_monster->getRotateY() - 180.0f, kHudSheet, (icon % 4 + 21) * 16,
                          (icon / 4 + 11) * 16, 16, 16, kNearest);
  }
  for (int i = 0; i < kTrapIconCount; ++i) {
    const TrapIcon& trap = m_trapIcons[i];
    if (!trap.shown) continue;
    // The size starts at -10, so a ping opens 14 pixels wide. Subtracting half of g keeps it
    // centred on the trap as it grows.
    const int g = trap.size + 24;
    m_graphics->setColorRGBA(255, 255, 255, byteOf(atLeastZero(trap.alpha - EA)));
    m_graphics->drawImage(static_cast<int>(k * trap.x) + 52 - g / 2 - E,
                          static_cast<int>(k * trap.z) + 76 - g / 2, g, g, 0.0f, kHudSheet, 24 * i,
                          488, 24, 24, kNearest);
  }
}

void SKActionUI::drawTeammateInfo(int alpha) {
  int X = 0, Y = 0;
  // Unlike the other panels, these leave only in an erase of kind A or B; during any other erase
  // they stay in place at full strength.
  if (m_bErase && (m_bEraseKindA || m_bEraseKindB)) {
    X = m_iEraseCounter * m_iEraseSlideStep;
    Y = m_iEraseCounter * m_iEraseAlphaStep;
  }
  const unsigned char barAlpha = byteOf(atLeastZero(255 - Y));
  int n = 0;
  for (int i = 0; i < kPlayerCount; ++i) {
    Player* mate = m_players[i];
    if (i == m_iPlayerNumber || mate == nullptr || !mate->isVisible()) continue;
    // n counts the panels drawn, not the player numbers, so the rows close up at 140, 178 and 216
    // when someone is skipped.
    const int y = 140 + 38 * n;
    m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
    m_graphics->setColorRGBA(255, 255, 255, byteOf(atLeastZero(alpha - Y)));
    m_graphics->drawImage(28 - X, y, 96, 24, 0.0f, kHudSheet, 360, 224, 96, 24, kNearest);
    const int length = calcGaugeLength(88, mate->m_iMaxHp, mate->getHp());
    if (mate->isPoison()) {
      m_graphics->setColorRGBA(130, 185, 247, barAlpha);
    } else {
      m_graphics->setColorRGBA(47, 255, 71, barAlpha);
    }
    m_graphics->drawImage(28 - X, y + 17, length, 1, 0.0f, kHudSheet, 504, 0, 2, 2, kNearest);
    m_graphics->setColorRGBA(255, 255, 255, barAlpha);
    // The lost health starts where the bar ends. At 25 of 100 the bar takes 22 pixels and this
    // part the other 66.
    m_graphics->drawImage(28 - X + length, y + 17, 88 - length, 1, 0.0f, kHudSheet, 480, 0, 2, 2,
                          kNearest);
    const int weapon = mate->getWeaponType();
    if (weapon >= 0 && weapon < kWeaponKinds) {
      m_graphics->drawImage(4 - X, y, 24, 24, 0.0f, kHudSheet, kTeammateIconU[weapon],
                            kTeammateIconV[weapon], 24, 24, kNearest);
    }
    // The name fades with the panel, but its position leaves out X, so it does not slide.
    SKIF::setString2DView(m_sPlayerName[i].toCharArray(), 11, 29, 146 + 38 * n, 255, 255, 255,
                          atLeastZero(255 - Y), true, 1, 0);
    ++n;
  }
}

// Shows up to two icons side by side. Poison is a flag apart from the state, so it can appear
// together with any one of the three states, which then moves 12 pixels right.
void SKActionUI::drawStatusIcon(int x, int y, int alpha) {
  Player* hunter = localPlayer();
  if (hunter == nullptr) return;
  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  m_graphics->setColorRGBA(255, 255, 255, byteOf(alpha));
  const bool poisoned = hunter->isPoison();
  if (poisoned) {
    m_graphics->drawImage(x, y, 12, 16, 0.0f, kHudSheet, 472, 40, 12, 16, kNearest);
  }
  // A negative u means that the state has no icon.
  int u = -1, v = 0;
  switch (hunter->getState()) {
    case kStateParalysed:
      u = 484;
      v = 40;
      break;
    case kStateAsleep:
      u = 472;
      v = 56;
      break;
    case kStateStunned:
      u = 484;
      v = 56;
      break;
    default:
      break;
  }
  if (u >= 0) {
    m_graphics->drawImage(poisoned ? x + 12 : x, y, 12, 16, 0.0f, kHudSheet, u, v, 12, 16,
                          kNearest);
  }
}
