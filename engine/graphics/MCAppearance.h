#pragma once

#include <cstdint>

#include "platform/mce/mce.h"

// An appearance of the 3D engine library: the colours, blend settings,
// texture units and property bits with which a part of a model, or a 2D
// rectangle, is drawn. Colour numbers here are the library's: red in the low
// byte, alpha in the top byte.
class MCAppearance {
 public:
  // The library's texture filters, passed unchanged.
  enum eTextureFilter : int32_t {
    eTextureFilterNearest = 0,
    eTextureFilterLinear = 1,
  };
  // Property bits the game switches.
  static constexpr uint32_t kPropertyVisible = 0x400;

  // A new library appearance of its own (owned); alpha threshold 5.
  MCAppearance();
  // Wraps an existing appearance (owned only when owns is set); alpha
  // threshold 5.
  MCAppearance(tagAppearance* handle, bool owns);
  // Releases the appearance only when it owns it.
  ~MCAppearance();

  MCAppearance(const MCAppearance&) = delete;
  MCAppearance& operator=(const MCAppearance&) = delete;

  tagAppearance* getHandle() const { return m_appearance; }
  // The user id of the appearance (that of its index buffer in a model).
  int getUserId() const;

  // The top byte of colour 1 becomes a x 255, truncated; a is held to 0..1.
  void setAlpha(float a);
  // Colour type (0 or 1) becomes r | g << 8 | b << 16 with its alpha kept.
  void setMaterialColorRGB(int type, int r, int g, int b);
  // Colour type replaced whole, alpha included.
  void setColor(int type, uint32_t color);
  uint32_t getColor(int type) const;
  void setBlendMode(int mode);
  void setTextureBlendMode(int unit, int mode);
  void setCullingMode(int mode);
  // Both filters of the unit (minifying and magnifying) get the same filter.
  void setTextureFilter(int unit, eTextureFilter filter);
  void setTexture(int unit, tagTexture* texture);
  void setVisible(bool visible);
  // Sets the bits when on, clears them otherwise.
  void setProperties(uint32_t bits, bool on);

 private:
  tagAppearance* m_appearance;
  bool m_bOwnsHandle;
};
