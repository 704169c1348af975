// Frame-script tables are resource files: whatever a table holds, running
// each script it names for a few hundred frames at three speeds, with every
// per-frame service of the interpreter, must end without a crash, a hang or
// a sanitizer report. The interpreter's neighbours are the hunt tests'
// recording doubles (their log turned off); the hunt camera is the real one.
#include <cstddef>
#include <cstdint>

#include "data/PlayerDataManager.h"
#include "engine/Random.h"
#include "engine/Sphere.h"
#include "engine/files/ByteDataControl.h"
#include "engine/graphics/PositionTransformer.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/EffectManager.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "tests/hunt/TableScript.h"
#include "tests/hunt/doubles/HuntLog.h"

namespace {

using scripttest::TableScript;

constexpr int kFrames = 300;
constexpr int kCandidates = 8;  // ids tried: the first column of the first rows

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > (1 << 14)) return 0;
  huntlog::setEnabled(false);
  PlayerDataManager::m_iBattlePlayerID = 0;
  SKActionUI ui;
  Player hunter(WEAPON_TYPE_SWORD);
  EffectManager pool;
  SKCamera camera;
  SKSoundManager cues;  // no sound service: plays reach nothing
  ui.setPlayer(&hunter, 0);
  pool.m_player = &hunter;

  for (int speed : {100, 37, 233}) {
    Random random(static_cast<int>(size) * 31 + speed);
    TableScript script;
    script.setTable(new ByteDataControl(data, static_cast<int>(size)));
    script.setPositionTransformer(new PositionTransformer());
    for (int bone = 0; bone < 4; ++bone) script.setBoneSphere(bone, new Sphere(2.0f));
    script.m_random = &random;
    script.m_actionUI = &ui;
    script.m_effectManager = &pool;
    script.m_camera = &camera;
    script.m_soundManager = &cues;
    script.getEffectSlot(0)->id = 1;
    script.getSoundSlot(0)->id = 1;
    script.getSoundSlot(0)->cue = 60;
    script.setSpeed(speed);
    const ByteDataControl* table = script.getScriptTable();
    const int rows = table->getRowCount() < kCandidates ? table->getRowCount() : kCandidates;
    for (int row = 0; row < rows; ++row) {
      if (!script.setScript(table->getNumber(row, 0), true)) continue;
      Vector3D target = {10.0f, 0.0f, 20.0f};
      for (int frame = 0; frame < kFrames; ++frame) {
        script.checkFlg();
        script.setData(&target, 1.0f, 0.0f);
        script.script();
        script.kyuchaku();
        script.counterCamera(&script, 0, 10, -50, 0, 5, 0, 40, 8, 20, -10, (frame & 1) != 0);
        if (script.getCurrentScriptID() == 0) break;
      }
    }
  }
  return 0;
}
