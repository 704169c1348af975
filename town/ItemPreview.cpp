// The list screens' item preview: the figure on first use, the files of an
// item into the slots, the turn, the fade and the draw.
#include "town/ItemPreview.h"

#include <new>

#include "engine/graphics/GraphicsMC.h"
#include "town/SimpleFigure.h"

// Shows one item as a 3D figure in a lit stage; the figure is made on first use and its files are
// replaced per item. prepare() must have returned true before load(), which works on the figure it
// made, while the per-frame calls do without one. The PreviewTurn passed in is held by reference
// and must outlive the preview.
ItemPreview::ItemPreview(const PreviewStage::View& view, const PreviewTurn& turn, float positionX)
    : m_stage(view),
      m_fRotation{turn.restX, turn.restY, 0.0f},
      m_turn(turn),
      m_fPositionX(positionX) {}

// The figure goes first: m_stage is destroyed after this body, so the lights the figure points to
// outlive it.
ItemPreview::~ItemPreview() { delete m_pFigure; }

bool ItemPreview::prepare(GraphicsMC* graphics) {
  if (graphics == nullptr) return false;
  if (m_pFigure != nullptr) return true;
  m_pFigure = new (std::nothrow) SimpleFigure();
  if (m_pFigure == nullptr) return false;
  m_pFigure->setGraphics(graphics);
  // The lights must exist before light(), which only copies their pointers into the figure.
  m_stage.create(graphics);
  m_stage.light(m_pFigure);
  m_pFigure->setPosition(m_fPositionX, 0.0f, 0.0f);
  m_pFigure->setAlpha(0.0f);
  return true;
}

void ItemPreview::load(GraphicsMC* graphics, IFileSystem* files, const String& model,
                       const String& action, const String& texture) {
  graphics->initFigures(1);
  graphics->readFigure(kFigureSlot, model, files);
  graphics->initActionTables(1);
  graphics->readAction(kActionSlot, action, files);
  graphics->readTexture(kTextureSlot, texture, files);
  m_pFigure->setFigure(kFigureSlot);
  m_pFigure->setActionTableNumber(kActionSlot);
  m_pFigure->resetTexture();
  m_pFigure->addTexture(kTextureSlot);
}

void ItemPreview::turn(TouchManager* touches) {
  // The angles step even without a figure, so one made later takes up the current rotation.
  m_turn.step(touches, m_fRotation);
  if (m_pFigure != nullptr) m_pFigure->setRotate(m_fRotation[0], m_fRotation[1], m_fRotation[2]);
}

void ItemPreview::fade(StateMenuBase::eMenuAnimation state) {
  PreviewStage::fade(m_pFigure, state);
}

void ItemPreview::bindCamera(GraphicsMC* graphics) {
  if (m_pFigure != nullptr) m_stage.bind(graphics);
}

void ItemPreview::draw(GraphicsMC* graphics) {
  if (m_pFigure == nullptr) return;
  PreviewStage::clearDepth(graphics);
  m_pFigure->draw();
}
