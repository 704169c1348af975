/*
 * Shows two pictures in turn, the loading picture in phase 0 and the logo in phase 1, each fading
 * in from black and out again. One counter drives it all: run() moves it on and raises the phase
 * when it passes 120, and draw() turns it into the opacity of a black cover. The sound is set up
 * during phase 0 unless the constructor was told it already is. At phase 2 the next state is
 * created and named, and later runs return at once.
 */
#include "menus/StateTalvenorLogo.h"

#include <new>

#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/IApplicationManager.h"
#include "engine/files/Localize.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/input/TouchManager.h"
#include "engine/sound/ISoundManager.h"
#include "menus/StateGameCenterEntry.h"

namespace {

constexpr int kPictureSlots = 2;
constexpr int kSoundSetUpFrame = 3;  // the counter on the fourth frame
constexpr int kSounds = 150;
constexpr int kSePorts = 4;
constexpr int kLastCounter = 120;
constexpr int kFadeInEnd = 23;
constexpr int kFadeOutStart = 97;
constexpr int kShownFrom = 24;
constexpr int kShownTo = 96;

}  // namespace

StateTalvenorLogo::StateTalvenorLogo() : m_bSoundAlreadySetUp(false) { readPictures(); }

StateTalvenorLogo::StateTalvenorLogo(bool soundAlreadySetUp)
    : m_bSoundAlreadySetUp(soundAlreadySetUp) {
  readPictures();
}

void StateTalvenorLogo::readPictures() {
  GraphicsMC* graphics = getGraphicsMC();
  IApplicationManager* manager = getAppManager();
  if (graphics == nullptr || manager == nullptr || manager->getLocalize() == nullptr) return;
  IFileSystem* files = manager->getLocalize()->getFileSystem();
  graphics->initTextures(kPictureSlots);
  graphics->readTexture(0, "skarnh/Texture/loading", files);
  graphics->readTexture(1, "skarnh/Texture/talvenor-logo", files);
}

void StateTalvenorLogo::run() {
  // Past the hand-over the logo holds its last frame (the state manager
  // runs it no more once its successor is named).
  if (m_iPhase > 1) return;

  ISoundManager* sound = getSoundManager();
  // The counter passes 3 once in each phase, so the phase test keeps the set-up to a single time.
  if (m_iCounter == kSoundSetUpFrame && m_iPhase == 0 && !m_bSoundAlreadySetUp &&
      sound != nullptr) {
    sound->initialize();
    sound->initSounds(kSounds);
    sound->initSePorts(kSePorts);
    sound->setMasterVolume(OptionData::getInstance()->getSoundVolume());
  }

  TouchManager* touches = getTouchManager();
  // With the debug flag, a touch counts only while the picture is fully shown, counters 24 to 96,
  // and jumps to the start of the fade-out rather than cutting the picture off.
  if (PlayerDataManager::isDebugFlag(DEBUG_FLAG_LOGO_SKIP) && touches != nullptr &&
      touches->isTouchInRect(0, 0, 480, 320) && m_iCounter >= kShownFrom &&
      m_iCounter <= kShownTo) {
    m_iCounter = kFadeOutStart;
  } else if (++m_iCounter > kLastCounter) {
    m_iCounter = 0;
    ++m_iPhase;
  }

  if (m_iPhase > 1) handOver();
}

void StateTalvenorLogo::handOver() {
  StateGameCenterEntry* next = new (std::nothrow) StateGameCenterEntry();
  if (next != nullptr) setNextState(next->initialize());
}

int StateTalvenorLogo::fadeOpacity(int counter) {
  // The cover goes from 255 at counter 0 to 25 at 23, is 0 from 24 to 96, then climbs from 10 at
  // 97 to 240 at 120.
  if (counter <= kFadeInEnd) return 255 - 10 * counter;
  if (counter < kFadeOutStart) return 0;
  const int opacity = 10 * (counter - 96);
  return opacity < 255 ? opacity : 255;
}

void StateTalvenorLogo::draw() {
  GraphicsMC* g = getGraphicsMC();
  if (g == nullptr) return;
  g->drawBegin();
  g->setColorRGBA(0, 0, 0, 255);
  g->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendOpaque);
  g->clear();
  g->setColorRGBA(255, 255, 255, 255);
  if (m_iPhase == 0) {
    g->drawImage(0, 0, 480, 320, 0.0f, 0, 0, 0, 480, 320, MCAppearance::eTextureFilterNearest);
  } else if (m_iPhase == 1) {
    g->drawImage(35, 120, 410, 80, 0.0f, 1, 0, 88, 410, 80, MCAppearance::eTextureFilterNearest);
  }
  // The cover needs alpha blending; in the opaque mode used for the pictures it would hide them
  // completely.
  g->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  g->setColorRGBA(0, 0, 0, static_cast<unsigned char>(fadeOpacity(m_iCounter)));
  g->fillRect(0, 0, 480, 320);
  g->drawEnd();
}
