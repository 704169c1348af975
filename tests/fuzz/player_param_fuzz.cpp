// The player table "skarnh/script/player/player.dat" is a resource file:
// whatever it holds, a hunter of any kind reads it through the real file
// system without a crash, a hang or a sanitizer report, and the weapon's
// sphere numbers (any value) size only the spheres that exist. The weapon is
// the hunt tests' recording double (its log turned off).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Sphere.h"
#include "hunt/ItemData.h"
#include "hunt/Player.h"
#include "tests/fuzz/FuzzApplication.h"
#include "tests/hunt/doubles/WeaponAnswers.h"

namespace {

// Resources are stored scrambled (byte i with i mod 256) and read back
// plain: the input is written scrambled so that the hunter reads it as given.
void writeTable(const uint8_t* data, std::size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<uint8_t>(i & 0xFF);
  FILE* file =
      std::fopen((fuzzsupport::folder() + "skarnh/script/player/player.dat").c_str(), "wb");
  if (file == nullptr) return;
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > (1 << 14)) return 0;
  static fuzzsupport::FuzzApplication application("player", "skarnh/script/player");
  writeTable(data, size);
  std::vector<ItemData*> items;
  for (int k = 0; k < Player::kItemCount; ++k) items.push_back(new ItemData(String("item"), k));
  const eWeaponType kind = static_cast<eWeaponType>(size % 8);  // 7: no weapon
  Player hunter(kind);
  for (int k = 0; k < Player::kItemCount; ++k) hunter.setItemData(items[k], k);
  if (hunter.getWeapon() != nullptr) {
    weapondouble::Script& weapon = weapondouble::of(hunter.getWeapon());
    weapon.sphereNumber = size > 0 ? static_cast<int8_t>(data[0]) : 0;
    weapon.sphereNumber2 = size > 1 ? static_cast<int8_t>(data[1]) : -1;
    weapon.sphereSize = 4.0f;
    weapondouble::apply(hunter.getWeapon());
  }
  hunter.readParam();
  hunter.readParam();  // a second read replaces the first table
  for (int i = 0; i < Player::kSphereCount; ++i) {
    if (hunter.getSphere(i) == nullptr) __builtin_trap();
  }
  for (ItemData* item : items) delete item;
  weapondouble::reset();
  return 0;
}
