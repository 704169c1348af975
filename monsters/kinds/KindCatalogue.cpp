// The catalogue of the 26 monster kinds: folders, models, sound lists and
// status tables, the light each is shown under and the settings each gives
// the base.
#include "monsters/kinds/KindCatalogue.h"

namespace monster_kinds {

namespace {

// The lights, shared by several kinds each.
// clang-format off
constexpr KindLight kDaylight    = {0.45f, 1.0f,  0xffffffu, 5200.0f, 5000.0f, 4500.0f, 0};
// This differs from the forest light only in its first value, 0.65 against 0.4.
constexpr KindLight kSwamp       = {0.65f, 1.0f,  0xfffef6u, 3200.0f, 6000.0f, 2500.0f, 0};
constexpr KindLight kForest      = {0.4f,  1.0f,  0xfffef6u, 3200.0f, 6000.0f, 2500.0f, 0};
constexpr KindLight kSand        = {0.55f, 1.0f,  0xfffdd1u, 3200.0f, 6000.0f, 2500.0f, 0};
constexpr KindLight kSnow        = {0.5f,  0.85f, 0xe2f0ffu, 8000.0f, 4000.0f, 4500.0f, 0};
constexpr KindLight kNight       = {0.4f,  0.9f,  0xe2f0ffu, 3500.0f, 4000.0f, 4500.0f, 0};
constexpr KindLight kCold        = {0.6f,  1.0f,  0xe2f0ffu, 8000.0f, 4000.0f, 4500.0f, 0};
// The only light with its last field set, and the only one with zeros among its distances.
constexpr KindLight kVolcano     = {0.4f,  0.95f, 0xff4800u,    0.0f,  500.0f,    0.0f, 1};

// Builds the settings of one kind, with the optional features off. The casts are needed because
// braces do not allow an int parameter to narrow silently. Values of 520 and above need the 16-bit
// fields, while the special and tail numbers must stay within 127. A tail number not given stays
// -1, so a kind with the single tail value 35 gets 35 and -1.
constexpr KindSettings settings(int weak, int special, int knockBack, int tailA = -1,
                                int tailB = -1) {
  return KindSettings{static_cast<int16_t>(weak), static_cast<int8_t>(special),
                      static_cast<int16_t>(knockBack),
                      {static_cast<int8_t>(tailA), static_cast<int8_t>(tailB)},
                      1.0f, 0, 0, 0};
}
// This and the two functions below take a copy, change it and return it, so they can be wrapped
// around settings() inside the constant table.
constexpr KindSettings onHighGround(KindSettings s) { s.groundHeight = 1.5f; return s; }
constexpr KindSettings rock(KindSettings s) { s.rock = 1; return s; }
// Sets two flags together; a kind that needs only one of them cannot use this.
constexpr KindSettings shell(KindSettings s) { s.hitColour = 1; s.burrowedCleared = 1; return s; }

// The position of a row is its battle id, so rows must not be moved or left out: a missing row
// would be filled with zeros at the end without a compile error. The status number equals the
// position except in rows 1 and 2, which use tables 2 and 1. Folder, model and sounds may differ,
// as in row 5, which has folder 36 but model 35.
constexpr KindEntry kKinds[kKindCount] = {
//   folder model sounds status  texture second behaviour           light     settings
    {35, 35, 35,  0, "",   nullptr, BEHAVIOUR_TUTORIAL, kDaylight, settings(49, 9, 520)},
    {50, 50, 50,  2, "",   nullptr, BEHAVIOUR_EXTRA,    kSwamp,    onHighGround(settings(142, 7, 520))},
    {45, 45, 45,  1, "",   nullptr, BEHAVIOUR_EXTRA,    kSand,     shell(settings(149, 2, 520))},
    {70, 70, 70,  3, "",   nullptr, BEHAVIOUR_EXTRA,    kSnow,     settings(141, 8, 537)},
    {80, 80, 80,  4, "",   "_2",    BEHAVIOUR_PLAIN,    kVolcano,  rock(settings(158, 10, 520, 35))},
    {36, 35, 36,  5, "",   nullptr, BEHAVIOUR_PLAIN,    kNight,    settings(49, 9, 558)},
    {51, 51, 51,  6, "",   nullptr, BEHAVIOUR_PLAIN,    kSnow,     onHighGround(settings(49, 8, 537))},
    {60, 60, 60,  7, "",   nullptr, BEHAVIOUR_PLAIN,    kDaylight, settings(153, 11, 520, 33, 34)},
    {37, 37, 37,  8, "",   nullptr, BEHAVIOUR_PLAIN,    kForest,   settings(49, 7, 520, 34)},
    {71, 70, 70,  9, "",   nullptr, BEHAVIOUR_PLAIN,    kNight,    settings(147, 8, 558)},
    {46, 46, 46, 10, "",   nullptr, BEHAVIOUR_PLAIN,    kVolcano,  shell(settings(49, 3, 520))},
    {75, 75, 75, 11, "",   nullptr, BEHAVIOUR_PLAIN,    kSand,     settings(149, 9, 520, 33, 34)},
    {61, 60, 60, 12, "",   nullptr, BEHAVIOUR_PLAIN,    kForest,   settings(153, 11, 520, 33, 34)},
    {92, 92, 92, 13, "",   nullptr, BEHAVIOUR_PLAIN,    kCold,     settings(104, 8, 537, 14, 15)},
    {81, 81, 80, 14, "",   nullptr, BEHAVIOUR_PLAIN,    kVolcano,  rock(settings(101, 8, 520, 34, 35))},
    {65, 65, 60, 15, "",   nullptr, BEHAVIOUR_PLAIN,    kSand,     settings(115, 11, 520, 33, 34)},
    {77, 77, 75, 16, "",   nullptr, BEHAVIOUR_PLAIN,    kSand,     settings(149, 9, 520, 33, 34)},
    {66, 65, 60, 17, "",   nullptr, BEHAVIOUR_PLAIN,    kSand,     settings(116, 11, 520, 33, 34)},
    {85, 85, 85, 18, "",   nullptr, BEHAVIOUR_PLAIN,    kSnow,     settings(102, 14, 537)},
    {87, 87, 87, 19, "_0", "_1",    BEHAVIOUR_PLAIN,    kSand,     settings(104, 8, 520, 33, 34)},
    {82, 81, 80, 20, "",   nullptr, BEHAVIOUR_PLAIN,    kVolcano,  rock(settings(101, 8, 520, 34, 35))},
    {88, 88, 87, 21, "_0", "_1",    BEHAVIOUR_PLAIN,    kSand,     settings(104, 9, 520, 33, 34)},
    {90, 90, 90, 22, "",   nullptr, BEHAVIOUR_PLAIN,    kSnow,     onHighGround(settings(49, 8, 537))},
    {98, 98, 98, 23, "",   nullptr, BEHAVIOUR_PLAIN,    kSnow,     onHighGround(settings(116, 8, 520, 31))},
    {62, 60, 60, 24, "",   nullptr, BEHAVIOUR_PLAIN,    kForest,   settings(153, 11, 520, 33, 34)},
    {67, 65, 60, 25, "",   nullptr, BEHAVIOUR_PLAIN,    kSand,     settings(116, 11, 520, 33, 34)},
};
// clang-format on

}  // namespace

// An id outside the table, such as -1 or one past the last kind, gets entry 0, so callers always
// receive a valid entry. The reference points into the constant table and stays valid for the
// whole run.
const KindEntry& kindEntry(int battleId) {
  return kKinds[battleId >= 0 && battleId < kKindCount ? battleId : 0];
}

}  // namespace monster_kinds
