#pragma once

// The three drinks the drinks screen and the item shop list, row i being
// drink i (0 Power, 1 Slow, 2 Lucky; their "G" versions are drinks 3 to 5,
// which neither screen lists): name, description, the row's icon cell, and
// the cell of the large picture on its sheet.
namespace drinks {

constexpr int kRowCount = 3;
constexpr int kGDrinkOffset = 3;  // drink i + 3 is the "G" version of drink i
// clang-format off
constexpr int kNameText[kRowCount]        = {588, 587, 586};
constexpr int kDescriptionText[kRowCount] = {594, 593, 592};
// clang-format on
constexpr int kFirstRowIcon = 36;  // MenuButton icon cell of drink 0
constexpr int kLargePictureSize = 128;

// The large picture of drink i: four 128-unit cells a row.
inline int largePictureX(int i) { return (i % 4) * kLargePictureSize; }
inline int largePictureY(int i) { return (i / 4) * kLargePictureSize; }

}  // namespace drinks
