#pragma once

#include <cstdint>

#include "engine/String.h"
#include "ui/ImageString.h"

// The hunter's card of the hunter's log and of the co-op lobby: a card
// window with a separator line and fifteen text fields at fixed places
// inside it. The owner fills the fields, positions and fades the card
// through its Image part and shows it with the visible flag; the text
// colour, font size and horizontal scale of the ImageString part apply to
// the fields. Nothing is drawn until setGraphics has given it a context.
class GuildCardDialog final : public ImageString {
 public:
  // The fields, as the log page fills them: a label and its value.
  enum eStringID : int32_t {
    STRING_NAME = 0,
    STRING_HUNTER_RANK = 1,
    STRING_TITLE = 2,
    STRING_ATTACK_LABEL = 3,
    STRING_ATTACK = 4,
    STRING_WEAPON_LABEL = 5,
    STRING_WEAPON = 6,
    STRING_DEFENSE_LABEL = 7,
    STRING_DEFENSE = 8,
    STRING_ARMOR_LABEL = 9,
    STRING_ARMOR = 10,
    STRING_PLAY_TIME_LABEL = 11,
    STRING_PLAY_TIME = 12,
    STRING_LAST_UPDATE_LABEL = 13,
    STRING_LAST_UPDATE = 14,
    STRING_ID_COUNT = 15,
  };

  // Where field id sits, relative to the card's top left corner.
  static void fieldPlace(int id, int* x, int* y);

  GuildCardDialog();
  ~GuildCardDialog();

  GuildCardDialog(const GuildCardDialog&) = delete;
  GuildCardDialog& operator=(const GuildCardDialog&) = delete;

  // A text context with one slot per field, and the window context with
  // the card's texture.
  virtual void initTextures();

  void setGraphics(GraphicsMC* graphics) { m_graphics = graphics; }
  // Field id (0 to 14) = text, measured at size 13; an empty text or
  // another id changes nothing.
  void setString(String text, eStringID id);
  void motion() { Image::motion(); }
  // The card, its separator line and every field, empty ones included.
  void draw();

  // ---- Fields, after those of ImageString ----

  GraphicsMC* m_windowGraphics = nullptr;  // owned
  int32_t m_iStrWidths[STRING_ID_COUNT] = {};
  int32_t m_iStrHeights[STRING_ID_COUNT] = {};  // stay 0
  String m_sStrings[STRING_ID_COUNT];
  bool m_bVisible = true;
  bool m_bPlainBlend = false;
};
