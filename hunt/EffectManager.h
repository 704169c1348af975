#pragma once

#include "engine/graphics/Vector3D.h"

class Camera;
class Effect;
class GraphicsMC;
class Light;
class Monster;
class Player;
class SKActionUI;
class SKCamera;
class SKSoundManager;

// The hunt's one store of effects: a fixed pool of 100 script-driven effects
// made with the hunt and reused for the whole of it, so no effect is made or
// freed while the hunt runs. It hands free effects out (none when all are
// busy), runs their frames, draws them farthest first in a back and a front
// pass, and keeps the services every effect needs (none of them owned).
//
// A slot is free when its effect is hidden and released; an effect hidden
// during a frame is released by its next motion, so it can be handed out
// only after the pool's next motion pass. The depth order of a frame is
// taken from the pool's own camera (the hunt camera), whichever camera the
// effects are drawn through.
class EffectManager {
 public:
  static constexpr int kEffectCount = 100;

  // The 100 effects, hidden and released; zero tables, no services.
  EffectManager();
  // Deletes the 100 effects.
  virtual ~EffectManager();

  EffectManager(const EffectManager&) = delete;
  EffectManager& operator=(const EffectManager&) = delete;

  // Every effect gets the pool's graphics (none before setGraphics), is
  // hidden and placed at x and z = 10 x its index.
  void initialize();
  // Each stores the service and hands it to all 100 effects.
  void setSoundManager(SKSoundManager* soundManager);
  void setCamera(SKCamera* camera);
  void setAmbLight(Light* light);
  void setDirLight(Light* light);
  void setUI(SKActionUI* actionUI);
  void setGraphics(GraphicsMC* graphics);
  // One frame of all 100 effects, slot 0 first, visible or not.
  void motion();
  // The lowest free slot's effect made at the position with the slots, or
  // none when all 100 are busy.
  Effect* createEffect(Vector3D* position, int figure, int action, int texture);
  // front false: depths from the pool's camera, the stable 100-pass sort,
  // then the effects behind; front true: the same order, the front effects.
  void draw(bool front, Camera* camera);
  // The lowest visible slot holding the hunter's paralysis trap, its barrel
  // bomb, or the partner's trap of that id; -1 when there is none.
  int searchSibireWana();
  int searchTaruBakudan();
  int searchDummySibireWana(int id);

  Effect* getEffect(int slot);
  // The draw order the last back pass left (pool slots, farthest first).
  int getDrawOrder(int i);
  // createEffect calls that found no free slot: the content should never
  // ask for more than the pool holds.
  int getRefusedCount() const { return m_iRefused; }

  // ---- Fields, in the order the game keeps them ----

  Effect* m_effect[kEffectCount] = {};  // owned
  Vector3D m_depth[kEffectCount] = {};  // view-space positions of the last back pass
  int m_iDrawOrder[kEffectCount] = {};
  GraphicsMC* m_graphics = nullptr;
  SKSoundManager* m_soundManager = nullptr;
  SKCamera* m_camera = nullptr;
  SKActionUI* m_actionUI = nullptr;
  Light* m_ambLight = nullptr;
  Light* m_dirLight = nullptr;
  // Every created effect receives these (set by the hunt directly).
  Player* m_player = nullptr;
  Monster* m_monster = nullptr;

 private:
  int m_iRefused = 0;
};
