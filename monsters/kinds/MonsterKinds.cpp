// The monster kinds by battle id: the one construction of the hunt's
// monster.
#include "monsters/kinds/MonsterKinds.h"

#include <new>

#include "monsters/kinds/Abyssmaw.h"
#include "monsters/kinds/Emberking.h"
#include "monsters/kinds/Emberqueen.h"
#include "monsters/kinds/Frostmane.h"
#include "monsters/kinds/Furyape.h"
#include "monsters/kinds/Grubmaw.h"
#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/Palewyrm.h"
#include "monsters/kinds/PalewyrmAsyu.h"
#include "monsters/kinds/Quillbeak.h"
#include "monsters/kinds/QuillbeakAsyu.h"
#include "monsters/kinds/Quillfang.h"
#include "monsters/kinds/Roarclaw.h"
#include "monsters/kinds/Rockling.h"
#include "monsters/kinds/Rockmaul.h"
#include "monsters/kinds/RockmaulAsyu.h"
#include "monsters/kinds/Shellmarshal.h"
#include "monsters/kinds/Shellwarden.h"
#include "monsters/kinds/Sorvexa.h"
#include "monsters/kinds/SorvexaAsyu.h"
#include "monsters/kinds/SorvexaKisyo.h"
#include "monsters/kinds/Sorvexo.h"
#include "monsters/kinds/SorvexoAsyu.h"
#include "monsters/kinds/SorvexoKisyo.h"
#include "monsters/kinds/Sparkmane.h"
#include "monsters/kinds/Spikehorn.h"
#include "monsters/kinds/Twinhorn.h"

namespace {

using MonsterMaker = Monster* (*)();

// Turns a battle id into a new monster object through a table of function pointers. Each table
// entry is an instantiation of this template for one class, which gives all of them the same
// signature. createMonsterKind picks the entry, and the entry allocates and constructs the object.
// Position in the table is the battle id, and the compiler does not check it against the classes:
// Quillfang has kBattleId 8 and must stay at index 8.
template <class Kind>
Monster* make() {
  // A failed allocation gives null without running the constructor, so callers must test the
  // result before using it.
  return new (std::nothrow) Kind();
}

// clang-format off
constexpr MonsterMaker kMonsterKinds[monster_kinds::kKindCount] = {
    &make<Quillbeak>,  // 0
    &make<Grubmaw>,  // 1
    &make<Shellwarden>,  // 2
    &make<Palewyrm>,  // 3
    &make<Rockling>,  // 4
    &make<QuillbeakAsyu>,  // 5
    &make<Frostmane>,  // 6
    &make<Sorvexa>,  // 7
    &make<Quillfang>,  // 8
    &make<PalewyrmAsyu>,  // 9
    &make<Shellmarshal>,  // 10
    &make<Spikehorn>,  // 11
    &make<SorvexaAsyu>,  // 12
    &make<Roarclaw>,  // 13
    &make<Rockmaul>,  // 14
    &make<Sorvexo>,  // 15
    &make<Twinhorn>,  // 16
    &make<SorvexoAsyu>,  // 17
    &make<Sparkmane>,  // 18
    &make<Emberqueen>,  // 19
    &make<RockmaulAsyu>,  // 20
    &make<Emberking>,  // 21
    &make<Furyape>,  // 22
    &make<Abyssmaw>,  // 23
    &make<SorvexaKisyo>,  // 24
    &make<SorvexoKisyo>,  // 25
};
// clang-format on

}  // namespace

Monster* createMonsterKind(int battleId) {
  // Keeps the index inside the table: 8 stays 8, while -1 and kKindCount both become 0.
  const int kind = battleId >= 0 && battleId < monster_kinds::kKindCount ? battleId : 0;
  // If kKindCount grew without a new row, the last entries would be null pointers and this call
  // would crash.
  return kMonsterKinds[kind]();
}
