#pragma once

#include "platform/mce/mce.h"

class MCAppearance;
class MCGraphics3D;
class MCTextureTable;
class Transform;

// A buffer of point sprites drawn through the 3D engine library: n sprites,
// each a position and a sprite record (size, texture region, colour), drawn
// with one appearance of its own. The owner fills the two arrays and
// registers ranges of them with the library before drawing.
class PointSprites {
 public:
  // Bits of the regist flags.
  static constexpr int kRegistPositions = 1;
  static constexpr int kRegistElements = 2;
  // Sprites are numbered by 16-bit indices.
  static constexpr int kMaxSprites = 65536;

  // n sprites (held to 0..kMaxSprites).
  explicit PointSprites(int n);
  virtual ~PointSprites();

  PointSprites(const PointSprites&) = delete;
  PointSprites& operator=(const PointSprites&) = delete;

  virtual SpriteElement* getElements();
  virtual tagVector3D* getPositions();
  // regist(0, registered count, flags).
  virtual void regist(int flags);
  virtual MCAppearance* getAppearance();
  // Registers entries first .. first + count - 1 of the own positions (flag
  // bit 1) and sprite records (bit 2).
  virtual void regist(int first, int count, int flags);
  virtual void setTexture(MCTextureTable* table);
  // Frees both arrays; the library keeps what was registered.
  virtual void compact();
  // Registers the given positions and records (either may be none).
  virtual void regist(int first, int count, tagVector3D* positions, SpriteElement* elements);
  virtual void draw(Transform* transform);

 private:
  SpriteElement* m_elements;
  tagVector3D* m_positions;
  int m_iRegisteredCount = 0;
  int m_iCount = 0;  // sprites in both arrays and in the library's buffers
  MCAppearance* m_appearance;
  MCGraphics3D* m_graphics3D;
  tagIndexBuffer* m_indexBuffer = nullptr;
  tagVertexBuffer* m_vertexBuffer = nullptr;
};
