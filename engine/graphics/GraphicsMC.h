#pragma once

#include "engine/String.h"
#include "engine/graphics/IGraphics.h"
#include "engine/graphics/MCAppearance.h"
#include "engine/graphics/SlotTable.h"

class ActionTable;
class Camera;
class IFileSystem;
class Light;
class MCCamera;
class MCFigure;
class MCGraphics3D;
class MCTextureTable;
class Transform;

// The drawing context of a screen, a hunt or a widget. It holds three
// numbered slot tables (models, action tables, textures) that its owner sizes
// and fills from resource files, and through which figures and images name
// their resources by number; it draws 2D images and filled rectangles in the
// 480 x 320 logical screen with the current colour and primitive blend mode;
// and it hands cameras and lights to the one 3D context of the process.
//
// Positions of the logical screen are doubled on display type 1 and moved by
// the 2D origin offset, so the layout sits centred on the display.
class GraphicsMC : public IGraphics {
 public:
  // How 2D images and rectangles meet the frame.
  enum ePrimitiveBlendMode : int32_t {
    ePrimitiveBlendOpaque = 0,  // backgrounds of screens and dialog windows
    ePrimitiveBlendAlpha = 1,   // the default: images, text boxes, rectangles, fades
    ePrimitiveBlendAdd = 2,     // glows of buttons and of the heads-up display
    ePrimitiveBlendMultiply = 3,
  };
  // Results of the loaders.
  static constexpr int kLoadOk = 0;
  static constexpr int kLoadAlreadyHeld = 2;  // readAction only: the slot holds a table
  static constexpr int kLoadFailed = 3;       // the slot is empty

  // No slot tables yet; the 3D context of the process (made by the first
  // context), a library camera and a primitive appearance of its own; blend
  // mode 1, colour opaque white.
  GraphicsMC();
  // Deletes every texture, action table and model with their tables, then
  // the camera and the primitive appearance. The 3D context stays.
  ~GraphicsMC() override;

  // Viewport, clip and 2D origin offset for the frame.
  void drawBegin() override;
  void drawEnd() override;
  virtual MCGraphics3D* getGraphics3D();
  virtual MCAppearance* getPrimitiveAppearance();
  // Binds the light to light slot index, turned by its direction (a light
  // without one, or none, with the identity).
  virtual void bindDevice(int index, Light* light);
  virtual void bindDevice(int index, Light* light, Transform* transform);
  // The camera's projection on the context's own library camera, placed at
  // the camera's eye looking at its look-at point.
  virtual void bindDevice(Camera* camera);

  // The three slot tables behave alike. init deletes a table that exists
  // with everything in it and makes count empty slots. get yields none for an
  // empty slot or one outside the table. set with a resource stores it (what
  // the slot held is replaced, not deleted) and owns it; set with none
  // deletes what the slot holds.
  virtual void initFigures(int count);
  virtual MCFigure* getFigure(int slot);
  // name + ".mcm"; the slot's model is deleted first. kLoadOk or kLoadFailed.
  virtual int readFigure(int slot, String name, IFileSystem* fileSystem);
  virtual void setFigure(int slot, MCFigure* figure);
  virtual void initActionTables(int count);
  // The series name + "_00.mca", "_01.mca", ...; kLoadAlreadyHeld without
  // reading anything when the slot holds a table.
  virtual int readAction(int slot, String name, IFileSystem* fileSystem);
  virtual ActionTable* getActionTable(int slot);
  virtual void setActionTable(int slot, ActionTable* table);
  // Stores a packed colour word unchanged.
  virtual void setColorRGBAi(unsigned int color);
  virtual void initTextures(int count);
  // The language's own variant of the texture when the resource folder has
  // one (name + "_FR" + ".mct" for French), else name + ".mct".
  virtual int readTexture(int slot, String name, IFileSystem* fileSystem);
  // name + ".bmp", no language variant.
  virtual int readTextureBMP(int slot, String name, IFileSystem* fileSystem);
  virtual MCTextureTable* getTexture(int slot);
  virtual void setTexture(int slot, MCTextureTable* texture);
  // The whole frame to the current colour.
  virtual void clear();
  virtual void setPrimitiveBlendMode(ePrimitiveBlendMode mode);
  // A rectangle of the logical screen in the current colour.
  virtual void fillRect(int x, int y, int w, int h);
  // The source rectangle (texture pixels) of the table into the destination
  // (display pixels from the 2D origin), rotation in degrees, tinted and faded
  // by the current colour.
  virtual void drawImage(int x, int y, int w, int h, float rotation, MCTextureTable* table, int sx,
                         int sy, int sw, int sh, MCAppearance::eTextureFilter filter);
  // The same from a texture slot: the destination in the logical screen, the
  // source in units of two texture pixels. Nothing for an empty slot.
  virtual void drawImage(int x, int y, int w, int h, float rotation, int slot, int sx, int sy,
                         int sw, int sh, MCAppearance::eTextureFilter filter);

  // The colour word with its bytes reversed: the library's colour number
  // (red in the low byte, alpha in the top byte).
  unsigned int getColorABGR();
  // Adds the 2D origin offset.
  void normalize2DPosition(int* x, int* y);
  // The first slot holding a resource of the name and file system, or -1.
  int isLoadedFigure(String name, IFileSystem* fileSystem);
  int isLoadedActionTable(String name, IFileSystem* fileSystem);
  int isLoadedTextureTable(String name, IFileSystem* fileSystem);
  // Deletes every texture; the texture slots stay, empty.
  void releaseTextureAll();
  // Nothing: the 3D context is released and re-made by the state manager.
  void suspend() {}
  void resume() {}

 private:
  // The name with the suffix of the current language when the resource
  // folder holds that variant, else the name itself (also when the variant's
  // path would be longer than a path may be).
  static String languageVariant(const String& name);
  int storeTexture(int slot, const String& fileName, IFileSystem* fileSystem);

  MCGraphics3D* m_graphics3D;
  MCCamera* m_camera;
  SlotTable<MCFigure> m_figures;
  SlotTable<MCTextureTable> m_textures;
  SlotTable<ActionTable> m_actionTables;
  MCAppearance* m_primitiveAppearance;
};
