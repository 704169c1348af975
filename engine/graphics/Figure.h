#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/MCFigure.h"
#include "engine/graphics/Object3D.h"

class ActionTable;
class GraphicsMC;
class MCTextureTable;

// An animated model placed in the world and drawn through a drawing context.
// It names the model, the action table and the textures by the context's
// slot numbers and holds plain references into those slots (it owns none of
// them), and keeps the animation frame and speed, alpha, blend mode, material
// colour and which of the model's index buffers are hidden.
//
// A model in a slot is shared by every figure that uses the slot, so each
// draw sets all of the figure's settings on the model's appearances again.
class Figure : public Object3D {
 public:
  enum eBindType : int32_t {
    eBindTypeManual = 0,     // the owner binds with bindResources()
    eBindTypeEveryDraw = 1,  // the action and the textures are bound at every draw
  };
  // Bits of the figure flags that the figure acts on; the other bits belong
  // to its owners.
  static constexpr int kFlagLoop = 1;   // frames wrap around the last frame
  static constexpr int kFlagUnlit = 2;  // the model's appearances draw unlit
  // Bit of an index buffer's draw flags: the part is hidden.
  static constexpr int kDrawFlagHide = 1;

  Figure();
  // Frees the draw flags and the texture list (not the textures).
  ~Figure() override;

  virtual void setFigureFlag(int bits, bool on);
  virtual void setBlendMode(MCFigure::eBlendMode mode);
  virtual MCFigure::eBlendMode getBlendMode();
  virtual void setCullingMode(MCFigure::eCullingMode mode);
  // Held to [0, 1].
  virtual void setAlpha(float alpha);
  virtual float getAlpha();
  // True when any of the bits is set.
  virtual bool isFigureFlagEnable(int bits);
  // Index buffers outside the model are ignored (and read as clear).
  virtual void setIndexBufferDrawFlag(int index, int bits, bool on);
  // The same on the first index buffer whose appearance has the user id;
  // nothing when none has it or there is no model.
  virtual void setIndexBufferDrawFlagFromID(int id, int bits, bool on);
  // False when no index buffer has the id or there is no model.
  virtual bool getIndexBufferDrawFlagFromID(int id, int bits);
  // The model's index-buffer count, 0 without a model.
  virtual int getIndexBufferCount();
  virtual bool getIndexBufferDrawFlag(int index, int bits);
  virtual float getAnimationSpeed();
  virtual void setAnimationSpeed(float speed);
  // Frame + speed, normalised (wrapping with the loop flag).
  virtual void nextAnimationFrame();
  // Must come before any use of slots or drawing.
  virtual void setGraphics(GraphicsMC* graphics);
  virtual GraphicsMC* getGraphics();
  virtual void setBindType(eBindType type);
  // The model of the context's figure slot: a negative or empty slot leaves
  // the figure without a model (and its draw flags as they were); a model
  // resets every draw flag to 0.
  virtual void setFigure(int slot);
  // Sets the action index and the frame 0.
  virtual void setActionIndex(int index);
  // The model's bone count, 0 without a model.
  virtual int getBoneCount();
  virtual int getActionIndex();
  // setActionIndex unless the index is already playing, which goes on.
  virtual void setOtherActionIndex(int index);
  virtual int getActionIndex() const;
  // The action table of the context's slot (none for a negative slot).
  virtual void setActionTableNumber(int slot);
  // Appends the texture of the context's slot, none for an empty slot; a
  // negative slot adds nothing.
  virtual void addTexture(int slot);
  virtual void resetTexture();
  // Room, made now, for the draw flags of a model of up to `parts` parts and
  // for `textures` textures, so that binding them later allocates nothing
  // (the effect pool's figures make it once).
  void reserve(int parts, int textures);
  // Binds the action at the action index (none outside the table) and every
  // texture of the list, in order, to the model. Nothing without a model.
  virtual void bindResources();
  // Poses the model at the stored frame so bone transforms can be read
  // between draws. Nothing without a model.
  virtual void updatePostures();
  // out = the bone's transform in model space, as last posed; left as it was
  // without a model or for a bone the model does not have. Returns out.
  virtual Transform* getBoneTransform(int bone, Transform* out);
  // v = object transform x (bone transform x v): the world position of the
  // point v given in the bone's space. Returns v.
  virtual Vector3D* getBonePosition(int bone, Vector3D* v);
  virtual float getFrame() const;
  virtual void setFrame(float frame);
  // The last frame of the current action; 0 without one.
  virtual float getMaxFrame();
  // The frame brought into 0..max frame (wrapping when loop is set).
  virtual float normalizedFrame(float frame, bool loop);
  // draw(the object transform).
  virtual void draw();
  // Draws the model posed at the normalised frame with the transform.
  virtual void draw(Transform* transform);
  // While on, colour 1 of every part is replaced whole by
  // red | green << 8 | blue << 16 | alpha << 24, its alpha winning over the
  // figure's.
  virtual void setMaterialColor(bool on, int alpha, int red, int green, int blue);
  // The figure then draws without the depth test and without writing depth.
  virtual void setDepthOffFlag(bool off);

  // The context's resources the figure refers to.
  MCFigure* getModel() const { return m_model; }
  ActionTable* getActionTable() const { return m_actionTable; }
  MCFigure::eCullingMode getCullingMode() const { return m_eCullingMode; }

 private:
  int indexOfBufferID(int id);

  MCFigure* m_model = nullptr;
  ActionTable* m_actionTable = nullptr;
  std::vector<MCTextureTable*> m_textures;
  GraphicsMC* m_graphics = nullptr;
  eBindType m_eBindType = eBindTypeEveryDraw;
  float m_fFrame = 0.0f;
  int m_iActionIndex = 0;
  float m_fAnimationSpeed = 1.0f;
  int m_iFigureFlags = 0;
  int* m_indexBufferDrawFlags = nullptr;
  int m_iIndexBufferCount = 0;
  int m_iIndexBufferCapacity = 0;  // entries m_indexBufferDrawFlags holds
  float m_fAlpha = 1.0f;
  MCFigure::eBlendMode m_eBlendMode = MCFigure::eBlendModeNotSet;
  MCFigure::eCullingMode m_eCullingMode = MCFigure::eCullingModeNone;
  bool m_bMaterialColor = false;
  uint32_t m_uMaterialColor = 0xFFFFFFFFu;
  bool m_bDepthOff = false;
};
