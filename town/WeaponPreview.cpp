// The weapon preview of the weapon change and the weapon shop: a weapon's
// files and its display pose.
#include "town/WeaponPreview.h"

#include "data/DataBaseManager.h"
#include "town/SimpleFigure.h"
#include "town/WeaponClassLook.h"

namespace {

constexpr float kPositionX = -20.0f;
constexpr int kBackPart = 0;  // the weapon on the back; hidden, so it shows as held

}  // namespace

const PreviewStage::View WeaponPreview::kChangeView = {0.0f, -6.0f, 64.0f, 0.0f, -6.0f, 0.0f};
const PreviewStage::View WeaponPreview::kShopView = {0.0f, -5.0f, 60.0f, 0.0f, -5.0f, 0.0f};
// clang-format off
const PreviewTurn WeaponPreview::kTurn = {0, 50, 205, 200, /*originX*/ 101, /*restY*/ 14.0f,
                                          /*tilts*/ true, /*originY*/ 105, /*restX*/ 10.0f};
// clang-format on

WeaponPreview::WeaponPreview(const PreviewStage::View& view)
    : ItemPreview(view, kTurn, kPositionX) {}

void WeaponPreview::show(GraphicsMC* graphics, IFileSystem* files, int weaponId) {
  if (!prepare(graphics)) return;
  using DB = DataBaseManager;
  const WeaponClassLook& look = weaponClassLook(DB::getWeaponData(weaponId, DB::WEAPON_CLASS, 0));
  load(graphics, files, DB::getWeaponFileName(weaponId, DB::WEAPON_MODEL), look.actionTable,
       DB::getWeaponFileName(weaponId, DB::WEAPON_TEXTURE));
  m_pFigure->setActionIndex(look.displayAction);
  m_pFigure->setFrame(0.0f);
  if (look.displayScale > 0.0f) m_pFigure->setScale(look.displayScale);
  m_pFigure->setIndexBufferDrawFlagFromID(kBackPart, Figure::kDrawFlagHide, true);
  for (int k = 0; k < look.extraPartCount; ++k) {
    m_pFigure->setIndexBufferDrawFlagFromID(look.extraParts[k], Figure::kDrawFlagHide, true);
  }
}
