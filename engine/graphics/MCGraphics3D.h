#pragma once

#include "platform/mce/mce.h"

class Light;
class MCAppearance;
class MCCamera;
class MCFigure;
class Transform;
struct Vector3D;

// The one graphics context of the 3D engine library in the process, shared
// by every drawing context. It is made on the first getInstance(), released
// while the host has paused the program and re-made when it resumes (models,
// textures, cameras and lights stay valid across the pause), and deleted at
// the stop. While it is released every drawing call does nothing.
class MCGraphics3D {
 public:
  static MCGraphics3D* instance;
  // The instance, made first when there is none (or none when it cannot be
  // allocated).
  static MCGraphics3D* getInstance();

  // Becomes the instance and makes a context at the display size.
  MCGraphics3D();
  // Clears the instance and releases the context.
  virtual ~MCGraphics3D();

  MCGraphics3D(const MCGraphics3D&) = delete;
  MCGraphics3D& operator=(const MCGraphics3D&) = delete;

  // Releases the context (nothing when it is released already).
  void suspend();
  // A new context, synced and sized to the display. A context still live is
  // released first: the display's old surface is gone, and it must not leak.
  void resume();
  // The library context, none while released.
  tagGraphics3D* getContext() const { return m_context; }

  void setContextSize(int w, int h);
  // The 2D and the 3D viewport.
  void setViewport(int x, int y, int w, int h);
  void setClip(int x, int y, int w, int h);
  // Clip, viewports and 2D origin offset for the coming frame: the 3D picture
  // covers the display, shifted right by half the difference between the
  // maximum and the actual display width, and the 2D layout sits centred.
  void resetView();
  int get2DOffsetX() const { return m_i2DOffsetX; }
  int get2DOffsetY() const { return m_i2DOffsetY; }

  // mask 3: the whole frame to the colour (a library colour number); mask 1
  // with colour 0: the depth only, so later figures draw over what is drawn.
  void clear(int mask, int color);
  void drawFigure(MCFigure* figure, Transform* transform, int option);
  void setCameraAt(MCCamera* camera, Vector3D* eye, Vector3D* direction, Vector3D* up);
  // A 2D rectangle at display pixels (16-bit values), rotation in turns,
  // colour a library colour number; mode 2 textured, 0 plain.
  void drawRect(int x, int y, int w, int h, float rotation, unsigned int color,
                MCAppearance* appearance, tagRegionF* region, int mode);
  void setLight(int index, Light* light, Transform* transform);
  void flush();
  void drawVertexBuffer(tagVertexBuffer* vertices, tagIndexBuffer* indices, Transform* transform);

 private:
  void makeContext();

  tagGraphics3D* m_context = nullptr;
  int m_i2DOffsetX = 0;
  int m_i2DOffsetY = 0;
};
