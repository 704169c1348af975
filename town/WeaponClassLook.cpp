// The town screens' table of weapon classes: one row per class.
#include "town/WeaponClassLook.h"

namespace {

// clang-format off
constexpr WeaponClassLook kLooks[] = {
  // class kind  icon                           action table              pose   display  scale  parts
    {1,    1,    static_cast<MenuButton::eIconID>(1), "skarnh/we/mca/m_we_01",  5,  7,  22, 0.0f,  0, {}},
    {2,    0,    static_cast<MenuButton::eIconID>(2), "skarnh/we/mca/m_we_03", 12, 12,  20, 1.5f,  2, {2, 3}},
    {3,    2,    static_cast<MenuButton::eIconID>(7), "skarnh/we/mca/m_we_04",  8,  5,  21, 1.5f,  4, {2, 3, 4, 5}},
    {4,    3,    static_cast<MenuButton::eIconID>(4), "skarnh/we/mca/m_we_05",  6,  7,  26, 0.0f,  0, {}},
    {5,    4,    static_cast<MenuButton::eIconID>(5), "skarnh/we/mca/m_we_07", 12,  4,  27, 0.0f,  1, {2}},
    {6,    4,    static_cast<MenuButton::eIconID>(6), "skarnh/we/mca/m_we_08",  8,  2,  27, 0.0f,  3, {2, 4, 5}},
    {7,    5,    static_cast<MenuButton::eIconID>(3), "skarnh/we/mca/m_we_11", 12,  3,  24, 0.0f,  2, {3, 4}},
};
// clang-format on
constexpr int kFirstClass = 1;
constexpr int kClassCount = static_cast<int>(sizeof kLooks / sizeof kLooks[0]);
constexpr int kSwordAndShield = 1;  // the row of class 2

}  // namespace

const WeaponClassLook& weaponClassLook(int weaponClass) {
  const int row = weaponClass - kFirstClass;
  return row >= 0 && row < kClassCount ? kLooks[row] : kLooks[kSwordAndShield];
}
