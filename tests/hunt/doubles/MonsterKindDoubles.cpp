// Recording doubles of the 26 monster kinds: each logs its making, its
// set-up hooks and its deletion as "monster KIND CALL"; everything else is
// the real monster base's.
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
#include "tests/hunt/doubles/HuntLog.h"

// Defines seven members for one class. #Kind turns the argument into a string literal that joins
// its neighbours at compile time, so KIND_DOUBLE(Rockling) makes a constructor that logs "monster
// Rockling made". The constructor has no initializer list, so bases and members are
// default-constructed before that line is logged. Keep the backslash on each line but the last,
// and put no // comment inside: lines are spliced before comments are removed, so it would swallow
// the rest of the macro.
#define KIND_DOUBLE(Kind)                                                                       \
  Kind::Kind() { huntlog::add("monster " #Kind " made"); }                                      \
  Kind::~Kind() { huntlog::add("monster " #Kind " deleted"); }                                  \
  void Kind::draw() { huntlog::add("monster " #Kind " draw"); }                                 \
  void Kind::motion() { huntlog::add("monster " #Kind " motion"); }                             \
  void Kind::initialize() { huntlog::add("monster " #Kind " initialize"); }                     \
  void Kind::initializeEffectList() { huntlog::add("monster " #Kind " initializeEffectList"); } \
  void Kind::initializeSoundList() { huntlog::add("monster " #Kind " initializeSoundList"); }

// One use for each kind, with no semicolon since the expansion ends in a function body. The
// argument must be the exact class name, as it serves both as the scope and as the name in the
// log. A new kind needs its header included above and one line here; listing a kind twice would
// define its members twice. The order of the lines has no effect on what is logged.
KIND_DOUBLE(Quillbeak)
KIND_DOUBLE(Grubmaw)
KIND_DOUBLE(Shellwarden)
KIND_DOUBLE(Palewyrm)
KIND_DOUBLE(Rockling)
KIND_DOUBLE(QuillbeakAsyu)
KIND_DOUBLE(Frostmane)
KIND_DOUBLE(Sorvexa)
KIND_DOUBLE(Quillfang)
KIND_DOUBLE(PalewyrmAsyu)
KIND_DOUBLE(Shellmarshal)
KIND_DOUBLE(Spikehorn)
KIND_DOUBLE(SorvexaAsyu)
KIND_DOUBLE(Roarclaw)
KIND_DOUBLE(Rockmaul)
KIND_DOUBLE(Sorvexo)
KIND_DOUBLE(Twinhorn)
KIND_DOUBLE(SorvexoAsyu)
KIND_DOUBLE(Sparkmane)
KIND_DOUBLE(Emberqueen)
KIND_DOUBLE(RockmaulAsyu)
KIND_DOUBLE(Emberking)
KIND_DOUBLE(Furyape)
KIND_DOUBLE(Abyssmaw)
KIND_DOUBLE(SorvexaKisyo)
KIND_DOUBLE(SorvexoKisyo)
