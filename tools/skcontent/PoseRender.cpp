// skcontent pose: one posed model of the pack as a PNG.
#include "tools/skcontent/PoseRender.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/Localize.h"
#include "engine/files/ResourceFolder.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/host/SKIF.h"
#include "platform/mce/mce_frame.h"
#include "town/PreviewStage.h"
#include "town/SimpleFigure.h"

namespace content {

namespace {

// The pack's path with its closing slash, at file scope because the query is a plain function
// pointer and can carry no data of its own.
std::string g_pack;
// Each call returns a fresh heap copy, so g_pack's own buffer is never handed out.
char* answerPack() { return strdup(g_pack.c_str()); }

}  // namespace

// Slot 0 of the figures and textures belongs to the model and slot 1 to the held model; both are
// posed from action table 0. Each load is guarded by ok, so *error keeps the first failure, and
// the clean-up at the end runs whether or not a picture was drawn.
bool renderPose(const std::string& packDir, const PoseView& view, const std::string& out,
                std::string* error) {
  g_pack = packDir + "/";
  const ResourceFolderQuery previous = getResourceFolderQuery();
  setResourceFolderQuery(&answerPack);
  mceFrame_setRasterEnabled(1);
  // One side reaching its limit is enough: 480 by 320 gives 0, while 960 by 320 and 480 by 640
  // both give 1.
  SKIF::displayType = view.width >= 960 || view.height >= 640 ? 1 : 0;
  ApplicationManager* application =
      new ApplicationManager(view.width, view.height, view.width, view.height);
  GameStateManager* states = new GameStateManager(application, nullptr, nullptr);
  GraphicsMC* graphics = new GraphicsMC();
  IFileSystem* files = application->getLocalize()->getFileSystem();
  graphics->initFigures(2);
  graphics->initActionTables(1);
  graphics->initTextures(2);
  bool ok = graphics->readFigure(0, view.model.c_str(), files) == GraphicsMC::kLoadOk;
  if (!ok) *error = view.model + ".mcm: not in the pack or refused";
  if (ok && !view.held.empty() &&
      graphics->readFigure(1, view.held.c_str(), files) != GraphicsMC::kLoadOk) {
    ok = false;
    *error = view.held + ".mcm: not in the pack or refused";
  }
  if (ok && !view.heldTexture.empty()) graphics->readTexture(1, view.heldTexture.c_str(), files);
  if (ok && graphics->readAction(0, view.actions.c_str(), files) != GraphicsMC::kLoadOk) {
    ok = false;
    *error = view.actions + "_00.mca: not in the pack or refused";
  }
  if (ok && !view.texture.empty()) graphics->readTexture(0, view.texture.c_str(), files);
  // The stage and the figures live only inside this block, so they are gone before the graphics
  // object they were given is deleted below.
  if (ok) {
    PreviewStage stage(PreviewStage::View{view.eye[0], view.eye[1], view.eye[2], view.look[0],
                                          view.look[1], view.look[2]});
    stage.create(graphics);
    SimpleFigure figures[2];
    const int count = view.held.empty() ? 1 : 2;
    for (int k = 0; k < count; ++k) {
      SimpleFigure& figure = figures[k];
      figure.setGraphics(graphics);
      stage.light(&figure);
      figure.setFigure(k);
      figure.setActionTableNumber(0);
      // The texture slot has the figure's own number k, and a figure without a texture name gets
      // none added.
      if (!(k == 0 ? view.texture : view.heldTexture).empty()) figure.addTexture(k);
      figure.setActionIndex(view.action);
      figure.setFrame(view.frame);
      figure.setPosition(view.place[0], view.place[1], view.place[2]);
      figure.setRotate(view.turn[0], view.turn[1], view.turn[2]);
      figure.setScale(view.scale);
      // The hidden parts go to the last figure only: with a held model count is 2 and k == 1 is
      // the held one, otherwise count is 1 and the model itself is meant.
      if (k == count - 1) {
        for (int part : view.hidden) {
          figure.setIndexBufferDrawFlagFromID(part, Figure::kDrawFlagHide, true);
        }
      }
    }
    stage.bind(graphics);
    graphics->drawBegin();
    graphics->setColorRGBA(96, 104, 112, 255);
    graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendOpaque);
    graphics->clear();
    PreviewStage::clearDepth(graphics);
    for (int k = 0; k < count; ++k) figures[k].draw();
    graphics->drawEnd();
    // The picture is taken after drawEnd and before the clean-up, since the context comes from the
    // MCGraphics3D instance deleted there.
    if (mceFrame_writePng(MCGraphics3D::instance->getContext(), out.c_str()) != 0) {
      ok = false;
      *error = out + ": cannot be written";
    }
  }
  delete graphics;
  delete MCGraphics3D::instance;
  // Cleared so that the static pointer does not go on pointing at the deleted object.
  MCGraphics3D::instance = nullptr;
  // states was built with a pointer to application, so it goes first.
  delete states;
  delete application;
  mceFrame_setRasterEnabled(0);
  // Puts back the query saved at the start; otherwise later resource lookups in this process would
  // still be answered with this pack.
  setResourceFolderQuery(previous);
  return ok;
}

}  // namespace content
