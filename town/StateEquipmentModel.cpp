// The equipment overview's 3D hunter: the stage, the body in the equipped
// armour and the equipped weapon in hand, both posed by the weapon class's
// table, and the turn under the finger.
#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "town/SimpleFigure.h"
#include "town/StateEquipment.h"
#include "town/WeaponClassLook.h"

namespace {

using DB = DataBaseManager;

constexpr float kFigureX = -2.0f;
constexpr int kBackPart = 0;  // the weapon on the back; hidden, so it shows as held

}  // namespace

const PreviewStage::View StateEquipment::kView = {12.0f, 16.8f, 40.0f, 10.0f, 12.8f, 0.0f};
// clang-format off
const PreviewTurn StateEquipment::kTurn = {0, 115, 220, 150, /*originX*/ 115, /*restY*/ 0.0f,
                                           /*tilts*/ false, /*originY*/ 0, /*restX*/ 0.0f};
// clang-format on

void StateEquipment::setEquip3DModel() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  m_stage.create(graphics);
  if (m_pWeaponFigure != nullptr && m_pBodyFigure != nullptr) return;
  graphics->initFigures(2);
  graphics->initActionTables(2);
  IFileSystem* files = getResourceFileSystem();
  const int weapon = PlayerDataManager::m_iEquipWeapon;
  const int armor = PlayerDataManager::m_iEquipArmor;
  const int weaponClass = DB::getWeaponData(weapon, DB::WEAPON_CLASS, 0);
  const WeaponClassLook& look = weaponClassLook(weaponClass);
  auto makeFigure = [&](SimpleFigure** figure, int figureSlot, int textureSlot) {
    if (*figure == nullptr) *figure = new (std::nothrow) SimpleFigure();
    SimpleFigure* f = *figure;
    if (f == nullptr) return f;
    f->setGraphics(graphics);
    m_stage.light(f);
    f->setPosition(kFigureX, 0.0f, 0.0f);
    f->setAlpha(0.0f);
    f->setFigure(figureSlot);
    f->setActionTableNumber(figureSlot);
    f->resetTexture();
    f->addTexture(textureSlot);
    f->setActionIndex(look.poseAction);
    f->setFrame(static_cast<float>(look.poseFrame));
    return f;
  };

  graphics->readFigure(kWeaponFigureSlot, DB::getWeaponFileName(weapon, DB::WEAPON_MODEL), files);
  graphics->readAction(kWeaponFigureSlot, look.actionTable, files);
  graphics->readTexture(kWeaponTextureSlot, DB::getWeaponFileName(weapon, DB::WEAPON_TEXTURE),
                        files);
  if (SimpleFigure* f = makeFigure(&m_pWeaponFigure, kWeaponFigureSlot, kWeaponTextureSlot)) {
    f->setIndexBufferDrawFlagFromID(kBackPart, Figure::kDrawFlagHide, true);
    for (int k = 0; k < look.extraPartCount; ++k) {
      f->setIndexBufferDrawFlagFromID(look.extraParts[k], Figure::kDrawFlagHide, true);
    }
  }

  // A bow user wears the armour's bow cut.
  const bool bow = weaponClass == DB::WEAPON_KIND_BOW;
  graphics->readFigure(kBodyFigureSlot,
                       DB::getArmorFileName(armor, bow ? DB::ARMOR_MODEL_BOW : DB::ARMOR_MODEL),
                       files);
  graphics->readTexture(
      kBodyTextureSlot,
      DB::getArmorFileName(armor, bow ? DB::ARMOR_TEXTURE_BOW : DB::ARMOR_TEXTURE), files);
  graphics->readAction(kBodyFigureSlot, look.actionTable, files);
  makeFigure(&m_pBodyFigure, kBodyFigureSlot, kBodyTextureSlot);
}

void StateEquipment::runTouch3DModel() {
  kTurn.step(getTouchManager(), m_fRotation);
  for (SimpleFigure* figure : {m_pWeaponFigure, m_pBodyFigure}) {
    if (figure != nullptr) figure->setRotate(m_fRotation[0], m_fRotation[1], m_fRotation[2]);
  }
}
