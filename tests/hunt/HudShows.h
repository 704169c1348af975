#pragma once

// What the real HUD was left showing, one line a thing, for the hunt's tests
// of the frame scripts, hunters and effects that call it: "hud lines 30 4"
// (the screen-edge lines for 30 frames, kind 4), "hud message 1 30", "hud
// animation 10" (a running instance of the slot), "hud stamp 0 30", "hud
// erased 40 10", "hud result", "hud scene change 50 2", "hud effect 1 218
// 308" (a small HUD effect of the kind at the point), "hud gauge shake 12",
// "hud flash 30 0 40 1" (a flash bomb at the point, 1 without damage) and
// "hud attack flash 255 200 0". clear() takes every one of them down again.

#include <initializer_list>
#include <string>
#include <vector>

#include "hud/SKActionUI.h"

namespace hudshows {

inline std::string numbers(std::initializer_list<int> values) {
  std::string out;
  for (int value : values) out += (out.empty() ? "" : " ") + std::to_string(value);
  return out;
}

inline std::vector<std::string> shown(const SKActionUI& ui) {
  std::vector<std::string> out;
  if (ui.m_bLine) out.push_back("hud lines " + numbers({ui.m_iLineFrame, ui.m_iLineKind}));
  if (ui.m_bMessage) out.push_back("hud message " + numbers({ui.m_iMessage, ui.m_iMessageFrame}));
  for (const auto& layer : ui.m_animationInstance) {
    for (const SKActionUI::AnimationInstance& instance : layer) {
      if (instance.active) out.push_back("hud animation " + std::to_string(instance.slot));
    }
  }
  if (ui.m_bStamp) out.push_back("hud stamp " + numbers({ui.m_iStampImage, ui.m_iStampFrames}));
  if (ui.m_bErase) {
    out.push_back("hud erased " + numbers({ui.m_iEraseAlphaStep, ui.m_iEraseSlideStep}));
  }
  if (ui.m_bResult) out.push_back("hud result");
  if (ui.m_bSeenChange) {
    out.push_back("hud scene change " + numbers({ui.m_iSeenChangeSpeed, ui.m_iSeenChangeKind}));
  }
  for (const SKActionUI::UIEffect& effect : ui.m_effects) {
    if (effect.active) out.push_back("hud effect " + numbers({effect.kind, effect.x, effect.y}));
  }
  if (ui.m_bGaugeShake) out.push_back("hud gauge shake " + std::to_string(ui.m_iGaugeShakeAmount));
  if (ui.m_bFlash) {
    const Vector3D& at = ui.m_flashPosition;
    out.push_back("hud flash " + numbers({static_cast<int>(at.x), static_cast<int>(at.y),
                                          static_cast<int>(at.z), ui.m_bFlashNoDamage ? 1 : 0}));
  }
  if (ui.m_bAttackFlash) {
    out.push_back("hud attack flash " +
                  numbers({ui.m_iAttackFlashR, ui.m_iAttackFlashG, ui.m_iAttackFlashB}));
  }
  return out;
}

inline void clear(SKActionUI& ui) {
  ui.m_bLine = ui.m_bMessage = ui.m_bStamp = ui.m_bResult = ui.m_bSeenChange = false;
  ui.m_bErase = ui.m_bGaugeShake = ui.m_bFlash = ui.m_bAttackFlash = false;
  for (auto& layer : ui.m_animationInstance) {
    for (SKActionUI::AnimationInstance& instance : layer) instance.active = false;
  }
  for (SKActionUI::UIEffect& effect : ui.m_effects) effect.active = false;
}

}  // namespace hudshows
