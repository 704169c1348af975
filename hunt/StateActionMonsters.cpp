// The monster kinds by quest id: the hunt builds the kind of the battle
// monster id and holds it as a Monster.
#include <new>

#include "hunt/StateAction.h"
#include "monsters/kinds/Abyssmaw.h"
#include "monsters/kinds/Emberking.h"
#include "monsters/kinds/Emberqueen.h"
#include "monsters/kinds/Frostmane.h"
#include "monsters/kinds/Furyape.h"
#include "monsters/kinds/Grubmaw.h"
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

template <class Kind>
Monster* make() {
  return new (std::nothrow) Kind();
}

// clang-format off
constexpr MonsterMaker kMonsterKinds[StateAction::kMonsterKindCount] = {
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

Monster* StateAction::makeMonster(int monsterType) {
  // A damaged replay record can name any id: an id outside the catalogue
  // gets the first kind rather than no monster at all.
  const int kind = monsterType >= 0 && monsterType < kMonsterKindCount ? monsterType : 0;
  return kMonsterKinds[kind]();
}
