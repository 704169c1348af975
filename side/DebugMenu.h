#pragma once

#include <cstdint>

#include "engine/String.h"

class GraphicsMC;

// A small touch menu of text lines for the quick start: each line shows its
// chosen choice as host text on a black screen and steps to its next choice
// (wrapping) when a finger is lifted inside its band; lifting it in the
// band of "決定" at the bottom decides the menu. Lines are built one after
// another with setMenuBegin, setMenu for each choice and setMenuEnd.
//
// Bands are in display pixels (the line interval times 2 on display type
// 1); the texts stand where the line interval puts them, on both types.
class DebugMenu {
 public:
  static constexpr int kMaxLines = 7;
  // Choices a line holds; further ones are dropped.
  static constexpr int kMaxChoices = 8;

  // Everything 0, not decided, the scale of the display type.
  DebugMenu();

  DebugMenu(const DebugMenu&) = delete;
  DebugMenu& operator=(const DebugMenu&) = delete;

  // Not decided: the menu takes touches again.
  void open() { m_bDecided = false; }
  void setFontSize(int size) { m_iFontSize = size; }
  void setInterval(int interval) { m_iInterval = interval; }
  void setGraphics(GraphicsMC* graphics) { m_pGraphics = graphics; }
  // "skarnh/Texture/UI-01" into the slot, its green transparent.
  void initLineTexture(int slot);
  void initDecideTexture(int) {}

  void setMenuBegin();
  void setMenu(String text);
  // Keeps the line's id (not read) and closes the line; the next line
  // becomes current. Nothing once kMaxLines lines are closed.
  void setMenuEnd(int id);

  // The first touch point, when lifted in this frame, steps the line of its
  // band or decides the menu.
  void motion();
  // Black, then each line's chosen choice and "決定" as host texts.
  void draw();
  bool isDecide() const { return m_bDecided; }
  // The line's chosen choice; 0 outside the lines.
  int getSelectNumber(int line) const;
  // The line's choice count; 0 outside the lines.
  int getChoiceCount(int line) const;
  int getLineCount() const { return m_iLineCount; }
  // A choice's text; empty outside the lines or the choices.
  String getChoice(int line, int choice) const;

 private:
  static bool isLine(int line) { return line >= 0 && line < kMaxLines; }

  int32_t m_iLineCount = 0;
  int32_t m_iInterval = 0;
  int32_t m_iLineTextureSlot = 0;
  int32_t m_iCurrentLine = 0;
  int32_t m_iChoiceCount[kMaxLines] = {};
  int32_t m_iSelect[kMaxLines] = {};
  int32_t m_iLineID[kMaxLines] = {};
  String m_sChoices[kMaxLines * kMaxChoices];
  int32_t m_iFontSize = 0;
  GraphicsMC* m_pGraphics = nullptr;  // not owned
  bool m_bDecided = false;
  int32_t m_iScale = 1;
};
