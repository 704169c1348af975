#pragma once

#include "engine/String.h"
#include "menus/base/StateMenuBase.h"
#include "town/PreviewStage.h"
#include "town/PreviewTurn.h"

class GraphicsMC;
class IFileSystem;
class SimpleFigure;
class TouchManager;

// The turnable 3D model of one item on a list screen, the part the weapon
// and the armour previews share: one still figure in its stage, turned by
// the screen's finger rule, faded by the screen's animation state, and the
// files of the item shown read into the screen's slots: the model into
// figure slot 0 and the action table into action slot 0 (each table made
// anew with one slot), the texture into texture slot 3. Nothing is read per
// frame. Before the first item is shown there is no figure, and nothing is
// turned or drawn.
//
// Per frame the screen calls turn() (not while its dialog is up), fade()
// with its animation state, bindCamera() before drawBegin and draw() after
// its 2D background.
class ItemPreview {
 public:
  static constexpr int kFigureSlot = 0;
  static constexpr int kActionSlot = 0;
  static constexpr int kTextureSlot = 3;

  virtual ~ItemPreview();

  ItemPreview(const ItemPreview&) = delete;
  ItemPreview& operator=(const ItemPreview&) = delete;

  // One frame of the finger rule, then the rotation onto the figure.
  void turn(TouchManager* touches);
  void fade(StateMenuBase::eMenuAnimation state);
  void bindCamera(GraphicsMC* graphics);
  // The depth cleared and the model drawn.
  void draw(GraphicsMC* graphics);

  SimpleFigure* figure() const { return m_pFigure; }
  // The figure (transparent, lit by the stage, at its place) and the stage,
  // made on first use; false when the figure cannot be made.
  bool prepare(GraphicsMC* graphics);

  SimpleFigure* m_pFigure = nullptr;  // owned
  PreviewStage m_stage;
  float m_fRotation[3];  // degrees about x, y, z

 protected:
  // The stage of the view, the finger rule, the figure's place across (x).
  ItemPreview(const PreviewStage::View& view, const PreviewTurn& turn, float positionX);
  // The item's three files into the slots, and the figure takes them (its
  // textures only the one of slot 3).
  void load(GraphicsMC* graphics, IFileSystem* files, const String& model, const String& action,
            const String& texture);

 private:
  const PreviewTurn& m_turn;
  float m_fPositionX;
};
