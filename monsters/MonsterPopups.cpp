// The floating damage numbers: made over the struck point, shrunk, lifted,
// faded and drawn from the HUD sheet's digit cells.
#include "engine/Common.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCAppearance.h"
#include "engine/host/SKIF.h"
#include "hud/SKActionUI.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "monsters/Monster.h"
#include "monsters/MonsterTables.h"

namespace {

// The digits of the HUD sheet: 10 x 16 cells from (336, 64).
constexpr int kDigitTexture = 34;
constexpr int kDigitU = 336;
constexpr int kDigitV = 64;
constexpr int kDigitW = 10;
constexpr int kDigitH = 16;

// Where a number may stand on the 480 x 320 layout.
constexpr float kLeft = 60.0f;
constexpr float kRight = 420.0f;
constexpr float kTop = 40.0f;
constexpr float kBottom = 280.0f;

// Size when made and the size it settles to, by hit kind.
struct PopupSize {
  // Both are multipliers of the 10 x 16 digit cell, so 3.5 draws a digit 35 x 56.
  float size;
  float target;
};
constexpr PopupSize kPopupSizes[3] = {{3.5f, 1.75f}, {4.0f, 2.0f}, {4.5f, 2.25f}};

// The colour of a number by hit kind: white, yellow, red.
constexpr unsigned int kPopupColours[3] = {0xFFFFFF00u, 0xFFDC0000u, 0xFF000000u};

float clampTo(float value, float low, float high) {
  return value < low ? low : value > high ? high : value;
}

}  // namespace

// An unknown kind takes the sizes of kind 0. The kind itself is stored as given, and damageDraw
// makes the same fallback for the colour.
void Monster::addPopup(int value, int kind, float x, float y) {
  const PopupSize& size = kPopupSizes[kind >= 0 && kind <= 2 ? kind : 0];
  addPopup(value, kind, x, y, size.size, size.target);
}

// Takes the first popup whose life has run out. When they are all in use the new number is
// dropped, and running ones are left alone.
void Monster::addPopup(int value, int kind, float x, float y, float size, float targetSize) {
  for (DamagePopup& popup : m_popups) {
    if (popup.life > 0) continue;
    popup.value = value;
    // Life doubles as the alpha of the number, so 255 starts it opaque.
    popup.life = 255;
    popup.kind = kind;
    popup.size = size;
    popup.targetSize = targetSize;
    popup.x = x;
    popup.y = y;
    popup.offset = 0.0f;
    return;
  }
}

void Monster::addPopupAt(int value, int kind, const Vector3D* point) {
  const PopupSize& size = kPopupSizes[kind >= 0 && kind <= 2 ? kind : 0];
  addPopupAt(value, kind, point, size.size, size.target);
}

// Projects the world point once, when the number is made. The popup then keeps its screen position
// and does not follow the monster or the camera.
void Monster::addPopupAt(int value, int kind, const Vector3D* point, float size, float targetSize) {
  Camera* camera = m_camera;
  if (camera == nullptr || point == nullptr) return;
  Vector3D projected = {};
  camera->projection(point, &projected);
  Vector3D pixel = {};
  Common::getPixelPosition(&projected, &pixel);
  addPopup(value, kind, static_cast<float>(monster_tables::saturate(pixel.x)),
           static_cast<float>(monster_tables::saturate(pixel.y)), size, targetSize);
}

// One step for each popup, in three phases: shrink, one step that starts the lift, then rise and
// fade. Kind 0 goes from 3.5 towards 1.75 by halving the gap, which takes six calls to get within
// 0.03. The next call sets life to 245, and thirteen more bring it from 245 to -15, where drawing
// stops.
void Monster::damageMotion() {
  for (DamagePopup& popup : m_popups) {
    if (popup.life < 0) continue;
    if (popup.size >= popup.targetSize + 0.03f) {
      popup.size = popup.size - (popup.size - popup.targetSize) * 0.5f;
    } else if (popup.life > 254) {
      popup.offset = -1.0f;
      popup.life -= 10;
    } else {
      // The offset grows by half each step, -1, -1.5, -2.25, so the number speeds up as it fades.
      popup.offset *= 1.5f;
      popup.life -= 20;
    }
  }
}

void Monster::damageDraw() {
  for (const DamagePopup& popup : m_popups) {
    if (popup.life < 0) continue;
    // The table colours leave the low byte at zero, so the life can be put in there as alpha.
    const unsigned int colour = kPopupColours[popup.kind >= 0 && popup.kind <= 2 ? popup.kind : 0] |
                                (static_cast<unsigned int>(popup.life) & 0xFFu);
    drawDamage(popup.value, popup.x, popup.y, popup.offset, popup.size, colour);
  }
}

void Monster::drawDamage(int value, float x, float y, float offset, float size,
                         unsigned int colour) {
  Player* local = getLocalPlayer();
  GraphicsMC* graphics = getGraphics();
  if (graphics == nullptr || (local != nullptr && local->m_bTrainingLesson)) return;
  // Display type 1 works in doubled pixels: x 700 becomes 350 on the layout.
  const float divisor = SKIF::displayType == 1 ? 2.0f : 1.0f;
  graphics->setColorRGBA(colour >> 24 & 0xFFu, colour >> 16 & 0xFFu, colour >> 8 & 0xFFu,
                         colour & 0xFFu);
  // The clamp holds the first digit's corner, not the whole number. The lift is added after it, so
  // a rising number may pass above kTop.
  const float left = clampTo(x / divisor, kLeft, kRight);
  const float top = clampTo(y / divisor, kTop, kBottom);
  char digits[12];
  int count = 0;
  // A negative value is shown as 0, and the do loop makes sure that 0 still yields one digit.
  unsigned int rest = value > 0 ? static_cast<unsigned int>(value) : 0u;
  do {
    digits[count++] = static_cast<char>(rest % 10);
    rest /= 10;
  } while (rest != 0 && count < 12);
  const int w = monster_tables::saturate(size * 10.0f);
  const int h = monster_tables::saturate(size * 16.0f);
  for (int k = 0; k < count; ++k) {
    // The digits were stored lowest first, so 407 lies as 7, 0, 4 and is read backwards.
    const int digit = digits[count - 1 - k];
    graphics->drawImage(monster_tables::saturate(left + static_cast<float>(k) * size * 10.0f),
                        monster_tables::saturate(top + offset), w, h, 0.0f, kDigitTexture,
                        kDigitU + 10 * digit, kDigitV, kDigitW, kDigitH,
                        MCAppearance::eTextureFilterNearest);
  }
}

// Shows the eight part records in rows from y 80 to 220: the flinch life on the left, the part
// life on the right.
void Monster::drawDivisionHp() {
  if (m_actionUI == nullptr) return;
  for (int k = 0; k < kPartRecords; ++k) {
    const int y = 80 + 20 * k;
    m_actionUI->drawNumber(m_iFlinchHpLeft[k], 20, y, 255, 0, false);
    m_actionUI->drawNumber(m_iPartHpLeft[k], 470, y, 255, 0, false);
  }
}
