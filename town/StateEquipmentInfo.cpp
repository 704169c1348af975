// The equipment overview's widgets: the name button and its caption, the
// weapon and armour tiles with their value lines, the drink icons, and
// their start and end animations.
#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "town/StateEquipment.h"
#include "town/WeaponClassLook.h"
#include "ui/Image.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

using DB = DataBaseManager;
using PDM = PlayerDataManager;

constexpr int kAttackText = 750;
constexpr int kDefenseText = 761;
constexpr int kArmorIcon = 8;
// A caption and its value share one rectangle of this size, the caption aligned left and the value
// right, so the pair reads as one row.
constexpr int kLineWidth = 88;
constexpr int kLineHeight = 20;
constexpr int kLineFontSize = 12;
constexpr int kTileFontSize = 12;
constexpr int kLabelWidthLimit = 1024;
// How far a decided tile expands on the way out; its glow uses 1.0 instead.
constexpr float kChosenGrowth = 0.16f;
// The element and resistance lines' colour.
constexpr int kBlueR = 152, kBlueG = 216, kBlueB = 240;

// The caption of an element kind (weapon column 6); none for kinds 0 and 1
// (no element) and any value outside the table.
int elementCaption(int element) {
  // The ids do not follow the order of the cases: ice is 754 and thunder 755. They therefore
  // cannot be computed as an offset from the element.
  switch (element) {
    case DB::WEAPON_ATTR_FIRE:
      return 752;
    case DB::WEAPON_ATTR_WATER:
      return 753;
    case DB::WEAPON_ATTR_THUNDER:
      return 755;
    case DB::WEAPON_ATTR_ICE:
      return 754;
    case DB::WEAPON_ATTR_DRAGON:
      return 756;
    case DB::WEAPON_ATTR_POISON:
      return 757;
    case DB::WEAPON_ATTR_PARALYSIS:
      return 758;
    case DB::WEAPON_ATTR_SLEEP:
      return 759;
    default:
      // Not a text id. setEquipInformation asks for a caption only from WEAPON_ATTR_FIRE up, so a
      // weapon without an element does not get here.
      return -1;
  }
}

// The five resistances: caption, place and armour column.
struct Resistance {
  int caption, x, y;
  DB::eDBArmorCategory column;
};
// clang-format off
constexpr Resistance kResistances[5] = {
    {762, 248, 200, DB::ARMOR_RESIST_FIRE},
    {763, 348, 200, DB::ARMOR_RESIST_WATER},
    {765, 248, 216, DB::ARMOR_RESIST_THUNDER},
    {764, 348, 216, DB::ARMOR_RESIST_ICE},
    {766, 248, 232, DB::ARMOR_RESIST_DRAGON},
};
// clang-format on

// "+n" for a value above 0, the plain number otherwise.
String signedValue(int value) { return value > 0 ? String("+") + value : String(value); }

// A tile of the equipped item: a list row cut to 192 units.
MenuButton* makeTile(GraphicsMC* graphics, int y, String label, int icon, int held) {
  // The caller owns the tile. A failed allocation gives null, which the rest of the screen tests
  // for before using a tile.
  MenuButton* tile = new (std::nothrow) MenuButton(MenuButton::ITEM_TYPE_PLAIN);
  if (tile == nullptr) return nullptr;
  tile->m_eItemType = MenuButton::ITEM_TYPE_ITEM;
  tile->setGraphics(graphics);
  tile->setTextureNum(StateMenuBase::kSheetSlot);
  tile->setDrawRect(248, y, 192, 40);
  // The normal and the selected look are two regions of the UI sheet, equal in size to the drawn
  // tile, so nothing is scaled.
  tile->setClipRect(0, 40, 192, 40);
  tile->setClipRectSelect(248, 40, 192, 40);
  tile->setFontSize(kTileFontSize);
  tile->setString(label, kLabelWidthLimit);
  tile->setIcon(StateEquipment::kIconSlot, static_cast<MenuButton::eIconID>(icon));
  // The held number counts the first purchase as 1, so the suffix is one less: held 3 shows "+2",
  // and held 1 shows no suffix.
  if (held >= 2) tile->setStringSub(String("+") + (held - 1));
  return tile;
}

// A tile's slide and fade with its glow (MenuButton's own animation calls).
void animateTile(MenuButton* tile, Image::eImageMotionSlide slide, Image::eImageMotionFade fade) {
  if (tile == nullptr) return;
  // The old motion is cleared first, then slide, fade and glow are set, and only then does the
  // animation start, with the same length as the screen's other widgets.
  tile->resetAnimation();
  tile->setMotionSlide(slide, 100, 0);
  tile->setMotionFade(fade, 1.0f);
  tile->setEffectMotionFade(fade, 1.0f);
  tile->startAnimation(StateMenuBase::kAnimationFrames);
}

}  // namespace

void StateEquipment::SetStringInformation(ImageString* line, int x, int y, String text,
                                          ImageString::eStringPosW placement) {
  // makeLine passes the result of its allocation on unchecked, so a null line has to be accepted
  // here.
  if (line == nullptr) return;
  line->setGraphics(getGraphicsMC());
  line->setDrawRect(x, y, kLineWidth, kLineHeight);
  line->setColor(0, 0, 0, 0);
  line->setFontSize(kLineFontSize);
  line->setString(text);
  line->setStringPosW(placement);
}

void StateEquipment::setNameButton() {
  // The button is built once, but its text is set on each call, so the same method can show a
  // changed name.
  if (m_pNameButton == nullptr) {
    m_pNameButton = new (std::nothrow) NormalButton();
    if (m_pNameButton == nullptr) return;
    m_pNameButton->setGraphics(getGraphicsMC());
    m_pNameButton->setTextureNum(kSheetSlot);
    m_pNameButton->setDrawRect(56, 60, 136, 48);
    // Both looks use the same region, so selecting the button does not change its picture.
    m_pNameButton->setClipRect(304, 216, 136, 48);
    m_pNameButton->setClipRectSelect(304, 216, 136, 48);
    m_pNameButton->setFontSize(14);
    m_pNameButton->setSelectState();
  }
  m_pNameButton->setString(PDM::m_sMyName);
}

void StateEquipment::setEquipInformation() {
  constexpr ImageString::eStringPosW kLeft = ImageString::STRING_POS_W_LEFT;
  constexpr ImageString::eStringPosW kRight = ImageString::STRING_POS_W_RIGHT;
  GraphicsMC* graphics = getGraphicsMC();
  auto makeLine = [this](ImageString** line, int x, int y, String text,
                         ImageString::eStringPosW placement) {
    // False means that the line already existed or could not be made. Callers set the colour only
    // on true, which also guards their dereference. An existing line keeps its old text, so
    // calling this method again does not show changed equipment.
    if (*line != nullptr) return false;
    *line = new (std::nothrow) ImageString();
    SetStringInformation(*line, x, y, text, placement);
    return *line != nullptr;
  };

  const int weapon = PDM::m_iEquipWeapon;
  const int weaponHeld = PDM::getHaveWeapon(weapon);
  // The held number doubles as the upgrade level, counted from 0 for the tables: held 3 reads the
  // attack at level 2, in step with the "+2" on the tile.
  const int weaponLevel = weaponHeld - 1;
  if (m_pWeaponTile == nullptr) {
    const int weaponClass = DB::getWeaponData(weapon, DB::WEAPON_CLASS, 0);
    m_pWeaponTile =
        makeTile(graphics, 64, DB::getStringData(DB::getWeaponData(weapon, DB::WEAPON_NAME, 0)),
                 weaponClassLook(weaponClass).icon, weaponHeld);
  }
  makeLine(&m_pWeaponLine[0], 248, 104, DB::getStringData(kAttackText), kLeft);
  makeLine(&m_pWeaponLine[1], 248, 104,
           String(DB::getWeaponData(weapon, DB::WEAPON_ATTACK, weaponLevel)), kRight);
  const int element = DB::getWeaponData(weapon, DB::WEAPON_ATTR, 0);
  if (element >= DB::WEAPON_ATTR_FIRE) {
    if (makeLine(&m_pWeaponLine[2], 248, 120, DB::getStringData(elementCaption(element)), kLeft)) {
      m_pWeaponLine[2]->setStrColor(kBlueR, kBlueG, kBlueB, 255);
    }
    if (makeLine(&m_pWeaponLine[3], 248, 120,
                 String(DB::getWeaponData(weapon, DB::WEAPON_ATTR_VALUE, 0)), kRight)) {
      m_pWeaponLine[3]->setStrColor(kBlueR, kBlueG, kBlueB, 255);
    }
  }

  const int armor = PDM::m_iEquipArmor;
  const int armorHeld = PDM::getHaveArmor(armor);
  // Counted as for the weapon. Only the defence uses this level; the resistances below are read at
  // level 0.
  const int armorLevel = armorHeld - 1;
  if (m_pArmorTile == nullptr) {
    m_pArmorTile =
        makeTile(graphics, 144, DB::getStringData(DB::getArmorData(armor, DB::ARMOR_NAME, 0)),
                 kArmorIcon, armorHeld);
  }
  makeLine(&m_pArmorLine[0], 248, 184, DB::getStringData(kDefenseText), kLeft);
  makeLine(&m_pArmorLine[1], 248, 184,
           String(DB::getArmorData(armor, DB::ARMOR_DEFENSE, armorLevel)), kRight);
  for (int k = 0; k < 5; ++k) {
    const Resistance& r = kResistances[k];
    // Entries 0 and 1 hold the defence, so the pairs start at 2: k = 0 fills 2 and 3, and k = 4
    // fills 10 and 11, the last of the twelve.
    ImageString** caption = &m_pArmorLine[2 + 2 * k];
    ImageString** value = &m_pArmorLine[3 + 2 * k];
    if (makeLine(caption, r.x, r.y, DB::getStringData(r.caption), kLeft)) {
      (*caption)->setStrColor(kBlueR, kBlueG, kBlueB, 255);
    }
    // A resistance of 5 reads "+5", 0 reads "0" and -3 reads "-3".
    if (makeLine(value, r.x, r.y, signedValue(DB::getArmorData(armor, r.column, 0)), kRight)) {
      (*value)->setStrColor(kBlueR, kBlueG, kBlueB, 255);
    }
  }
}

void StateEquipment::setUseIcon() {
  for (int i = 0; i < 3; ++i) {
    // Only the creation depends on the null test. The picture is chosen on each call, so calling
    // again updates the slots. If an icon cannot be made, the loop goes on with the next one.
    if (m_pDrinkIcon[i] == nullptr) {
      m_pDrinkIcon[i] = new (std::nothrow) Image();
      if (m_pDrinkIcon[i] == nullptr) continue;
      m_pDrinkIcon[i]->setGraphics(getGraphicsMC());
      m_pDrinkIcon[i]->setTextureNum(kIconSlot);
      // The slots stand side by side, at x 381, 405 and 429.
      m_pDrinkIcon[i]->setDrawRect(381 + 24 * i, 36, 24, 24);
    }
    // The "G" drink lights the slot in gold, the plain one in its colour.
    if (PDM::getEquipDrink(i + 3)) {
      // Drinks i and i + 3 share slot i, and the "G" one is tested first, so it wins if both are
      // set. Slot 1 takes its gold picture from x 432 and its plain one from x 360.
      m_pDrinkIcon[i]->setClipRect(408 + 24 * i, 184, 24, 24);
    } else if (PDM::getEquipDrink(i)) {
      m_pDrinkIcon[i]->setClipRect(336 + 24 * i, 184, 24, 24);
    } else {
      // The empty slot lies 24 units below the plain picture in the same column.
      m_pDrinkIcon[i]->setClipRect(336 + 24 * i, 208, 24, 24);
    }
  }
}

// ---- Animations ----

void StateEquipment::setButtonStartAnimation(int) {
  // Every menu button comes in from the left.
  for (int i = 0; i < buttonCount(); ++i) {
    // The index is ignored: on the way in no button is special.
    animateTile(getMenuButton(i), Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN);
  }
  constexpr Image::eImageMotionSlide kFromLeft = Image::SLIDE_EASE_IN_FROM_MINUS;
  constexpr Image::eImageMotionSlide kFromRight = Image::SLIDE_EASE_IN_FROM_PLUS;
  // Each widget enters from the side it stands on: the name button and its caption at x 56 from
  // the left, the tiles, values, money and drinks from the right.
  StartAnimationImage(m_pNameButton, kFromLeft, Image::FADE_IN, kAnimationFrames);
  StartAnimationImage(m_pNameLabel, kFromLeft, Image::FADE_IN, kAnimationFrames);
  animateTile(m_pWeaponTile, kFromRight, Image::FADE_IN);
  animateTile(m_pArmorTile, kFromRight, Image::FADE_IN);
  for (ImageString* line : m_pWeaponLine) {
    StartAnimationImage(line, kFromRight, Image::FADE_IN, kAnimationFrames);
  }
  for (ImageString* line : m_pArmorLine) {
    StartAnimationImage(line, kFromRight, Image::FADE_IN, kAnimationFrames);
  }
  StartAnimationImage(m_pMoneyLine, kFromRight, Image::FADE_IN, kAnimationFrames);
  for (Image* icon : m_pDrinkIcon) {
    StartAnimationImage(icon, kFromRight, Image::FADE_IN, kAnimationFrames);
  }
}

void StateEquipment::setButtonEndAnimation(int i) {
  // The base gets the index first; it is -1 when a tile was decided. The rest of the method
  // handles this screen's own widgets.
  StateMenuBase::setButtonEndAnimation(i);
  constexpr Image::eImageMotionSlide kToLeft = Image::SLIDE_EASE_OUT_TO_MINUS;
  constexpr Image::eImageMotionSlide kToRight = Image::SLIDE_EASE_OUT_TO_PLUS;
  // An empty title is not drawn, so it gets no animation either.
  if (m_sTitle.length() > 0) {
    EndAnimationImage(m_pTitle, Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_OUT, kAnimationFrames);
  }
  EndAnimationImage(m_pNameButton, kToLeft, Image::FADE_OUT, kAnimationFrames);
  EndAnimationImage(m_pNameLabel, kToLeft, Image::FADE_OUT, kAnimationFrames);
  for (MenuButton* tile : {m_pWeaponTile, m_pArmorTile}) {
    if (tile == nullptr) continue;
    // At most one tile is decided. If a menu button or the return button led here, neither is, and
    // both slide out to the right.
    if (tile->IsDecideState()) {
      // The chosen tile grows out with its glow.
      tile->resetAnimation();
      tile->setMotionExpand(Image::EXPAND_GROW_OUT, kChosenGrowth);
      tile->setEffectMotionFade(Image::FADE_OUT, 1.0f);
      tile->setEffectMotionExpand(Image::EXPAND_GROW_OUT, 1.0f);
      tile->setMotionFade(Image::FADE_OUT, 1.0f);
      tile->startAnimation(kAnimationFrames);
    } else {
      animateTile(tile, kToRight, Image::FADE_OUT);
    }
  }
  // The value lines leave to the right even when their own tile is the chosen one, so that tile
  // grows without them.
  for (ImageString* line : m_pWeaponLine) {
    EndAnimationImage(line, kToRight, Image::FADE_OUT, kAnimationFrames);
  }
  for (ImageString* line : m_pArmorLine) {
    EndAnimationImage(line, kToRight, Image::FADE_OUT, kAnimationFrames);
  }
  EndAnimationImage(m_pMoneyLine, kToRight, Image::FADE_OUT, kAnimationFrames);
  for (Image* icon : m_pDrinkIcon) {
    EndAnimationImage(icon, kToRight, Image::FADE_OUT, kAnimationFrames);
  }
}
