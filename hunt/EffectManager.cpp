/*
 * Owns the pool's effects and passes the hunt's calls on to them, skipping slots whose allocation
 * failed. Services are stored here and handed to the effects at once, while player and monster
 * reach an effect only when createEffect hands it out. motion() must keep running over hidden
 * effects, since that is what frees their slots. Drawing takes two calls that share m_iDrawOrder:
 * the back one sorts and the front one reuses its order, so the back call comes first.
 */
#include "hunt/EffectManager.h"

#include <new>

#include "hunt/Effect.h"
#include "hunt/SKCamera.h"

namespace {

constexpr float kInitialSpacing = 10.0f;  // x and z of each slot at initialize

}  // namespace

EffectManager::EffectManager() {
  // A failed allocation leaves a null slot instead of throwing, which is why the loops below test
  // for null.
  for (Effect*& effect : m_effect) effect = new (std::nothrow) Effect();
}

EffectManager::~EffectManager() {
  for (Effect* effect : m_effect) delete effect;
}

void EffectManager::initialize() {
  for (int i = 0; i < kEffectCount; ++i) {
    Effect* effect = m_effect[i];
    if (effect == nullptr) continue;
    effect->setGraphics(m_graphics);
    effect->setVisible(false);
    effect->setPositionX(kInitialSpacing * static_cast<float>(i));
    effect->setPositionZ(kInitialSpacing * static_cast<float>(i));
  }
}

void EffectManager::setGraphics(GraphicsMC* graphics) {
  m_graphics = graphics;
  for (Effect* effect : m_effect) {
    if (effect != nullptr) effect->setGraphics(graphics);
  }
}

void EffectManager::setCamera(SKCamera* camera) {
  m_camera = camera;
  for (Effect* effect : m_effect) {
    if (effect != nullptr) effect->setCamera(camera);
  }
}

void EffectManager::setSoundManager(SKSoundManager* soundManager) {
  m_soundManager = soundManager;
  for (Effect* effect : m_effect) {
    if (effect != nullptr) effect->setSoundManager(soundManager);
  }
}

void EffectManager::setUI(SKActionUI* actionUI) {
  m_actionUI = actionUI;
  for (Effect* effect : m_effect) {
    if (effect != nullptr) effect->setActionUI(actionUI);
  }
}

void EffectManager::setAmbLight(Light* light) {
  m_ambLight = light;
  for (Effect* effect : m_effect) {
    if (effect != nullptr) effect->m_light0 = light;
  }
}

void EffectManager::setDirLight(Light* light) {
  m_dirLight = light;
  for (Effect* effect : m_effect) {
    if (effect != nullptr) effect->m_light1 = light;
  }
}

void EffectManager::motion() {
  for (Effect* effect : m_effect) {
    if (effect != nullptr) effect->motion();
  }
}

Effect* EffectManager::createEffect(Vector3D* position, int figure, int action, int texture) {
  for (Effect* effect : m_effect) {
    if (effect == nullptr || effect->isVisible() || !effect->isReleased()) continue;
    effect->create(position, figure, action, texture);
    // Set after create(), and only for this effect: a later change of m_player does not reach
    // effects already handed out.
    effect->m_player = m_player;
    effect->setMonster(m_monster);
    return effect;
  }
  ++m_iRefused;
  return nullptr;
}

void EffectManager::draw(bool front, Camera* camera) {
  // Until the first back pass m_iDrawOrder is all zeros, so a front call before it would look at
  // slot 0 a hundred times.
  if (!front) {
    // Depths from the pool's own camera, whichever camera draws; a hidden
    // slot keeps the depth of its last visible frame.
    for (int i = 0; i < kEffectCount; ++i) {
      Effect* effect = m_effect[i];
      if (effect != nullptr && effect->isVisible() && m_camera != nullptr) {
        m_camera->lookAt(effect->getPosition(), &m_depth[i]);
      }
      m_iDrawOrder[i] = i;
    }
    // Farthest first: an exchange sort, equal depths keep pool order. A pass
    // that exchanges nothing leaves the order as every later pass would, so
    // the sort stops there with the order the full hundred passes give.
    for (int pass = 0; pass < kEffectCount; ++pass) {
      bool exchanged = false;
      for (int j = 0; j < kEffectCount - 1; ++j) {
        // The strict comparison never swaps equal depths. Taking three slots alone, depths 5, 9, 7
        // become 9, 7, 5 in the first pass, giving the order 1, 2, 0; the second pass exchanges
        // nothing and ends the sort.
        if (m_depth[m_iDrawOrder[j]].z < m_depth[m_iDrawOrder[j + 1]].z) {
          const int swap = m_iDrawOrder[j];
          m_iDrawOrder[j] = m_iDrawOrder[j + 1];
          m_iDrawOrder[j + 1] = swap;
          exchanged = true;
        }
      }
      if (!exchanged) break;
    }
  }
  for (int i = 0; i < kEffectCount; ++i) {
    Effect* effect = m_effect[m_iDrawOrder[i]];
    // Hidden slots are passed on too, as only the front flag is tested here.
    if (effect != nullptr && effect->isFront() == front) effect->draw(camera);
  }
}

int EffectManager::searchSibireWana() {
  for (int i = 0; i < kEffectCount; ++i) {
    if (m_effect[i] != nullptr && m_effect[i]->isVisible() && m_effect[i]->m_bSibireWana) return i;
  }
  return -1;
}

int EffectManager::searchTaruBakudan() {
  for (int i = 0; i < kEffectCount; ++i) {
    if (m_effect[i] != nullptr && m_effect[i]->isVisible() && m_effect[i]->m_bTaruBakudan) return i;
  }
  return -1;
}

int EffectManager::searchDummySibireWana(int id) {
  for (int i = 0; i < kEffectCount; ++i) {
    const Effect* effect = m_effect[i];
    if (effect != nullptr && effect->m_bVisible && effect->m_bDummySibireWana &&
        effect->m_iDummyWanaId == id) {
      return i;
    }
  }
  return -1;
}

Effect* EffectManager::getEffect(int slot) {
  // Null both for a slot out of range and for one whose allocation failed.
  return slot >= 0 && slot < kEffectCount ? m_effect[slot] : nullptr;
}

int EffectManager::getDrawOrder(int i) { return i >= 0 && i < kEffectCount ? m_iDrawOrder[i] : -1; }
