// The armour preview of the armour change and the armour shop: an armour's
// files and the hunter's still pose.
#include "town/ArmorPreview.h"

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "town/SimpleFigure.h"

const char* const ArmorPreview::kActionTable = "skarnh/pl/m_pl";
const PreviewStage::View ArmorPreview::kView = {12.0f, 10.0f, 40.0f, 10.0f, 6.0f, 0.0f};
// clang-format off
const PreviewTurn ArmorPreview::kTurn = {0, 50, 205, 200, /*originX*/ 75, /*restY*/ 40.0f,
                                         /*tilts*/ false, /*originY*/ 0, /*restX*/ 0.0f};
// clang-format on

ArmorPreview::ArmorPreview() : ItemPreview(kView, kTurn, 0.0f) {}

bool ArmorPreview::isBowEquipped() {
  return DataBaseManager::getWeaponData(PlayerDataManager::m_iEquipWeapon,
                                        DataBaseManager::WEAPON_CLASS,
                                        0) == DataBaseManager::WEAPON_KIND_BOW;
}

void ArmorPreview::show(GraphicsMC* graphics, IFileSystem* files, int armorId, bool bowUser) {
  if (!prepare(graphics)) return;
  using DB = DataBaseManager;
  load(graphics, files,
       DB::getArmorFileName(armorId, bowUser ? DB::ARMOR_MODEL_BOW : DB::ARMOR_MODEL), kActionTable,
       DB::getArmorFileName(armorId, bowUser ? DB::ARMOR_TEXTURE_BOW : DB::ARMOR_TEXTURE));
  m_pFigure->setActionIndex(kPoseAction);
  m_pFigure->setFrame(kPoseFrame);
}
