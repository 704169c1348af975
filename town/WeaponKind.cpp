// The town's weapon kinds: rows, counts by edition, arrows and names.
#include "town/WeaponKind.h"

#include "data/PlayerDataManager.h"

namespace weaponkind {

namespace {

constexpr int kFirstRow[kKindCount] = {27, 0, 54, 81, 108, 136};
constexpr int kGunlanceOffset = 14;  // gunlances start 14 rows after the lances
constexpr int kFirstTitleText = 791;
constexpr int kCountByEdition[] = {13, 17, 21, 27};
constexpr int kEditions = 4;

bool validKind(int kind) { return kind >= 0 && kind < kKindCount; }
bool validEdition(int edition) { return edition >= 1 && edition <= kEditions; }

}  // namespace

int firstRow(int kind) { return validKind(kind) ? kFirstRow[kind] : -1; }

int candidateRow(int kind, int j) {
  if (kind == kLances) return kFirstRow[kLances] + kGunlanceOffset * (j % 2) + j / 2;
  return firstRow(kind) + j;
}

int editionListLength(int edition) {
  return kCountByEdition[validEdition(edition) ? edition - 1 : 0];
}

int candidateCount(int kind, int edition) {
  const int count = editionListLength(edition);
  return kind == kLances ? count + 1 : count;
}

int kindCount(int edition) { return (validEdition(edition) ? edition : 1) + 2; }

int previousKind(int kind, int edition) {
  // A page of a kind the edition does not offer (a bow equipped in edition
  // 3) steps down into the offered ones.
  const int highest = kindCount(edition) - 1;
  if (kind - 1 < 0) return highest;
  return kind - 1 > highest ? highest : kind - 1;
}

int nextKind(int kind, int edition) {
  const int count = kindCount(edition);
  return kind + 1 >= count || kind + 1 < 0 ? 0 : kind + 1;
}

int titleText(int kind) { return kFirstTitleText + kind; }

int lastWeapon(int kind) {
  using PDM = PlayerDataManager;
  switch (kind) {
    case 0:
      return PDM::m_iEquipLastWeaponSingleSword;
    case 1:
      return PDM::m_iEquipLastWeaponGreatSword;
    case 2:
      return PDM::m_iEquipLastWeaponDualBlades;
    case 3:
      return PDM::m_iEquipLastWeaponHammer;
    case 4:
      return PDM::m_iEquipLastWeaponLance;
    case 5:
      return PDM::m_iEquipLastWeaponBow;
    default:
      return -1;
  }
}

}  // namespace weaponkind
