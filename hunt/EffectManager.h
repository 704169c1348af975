#pragma once

class Camera;
class Effect;
class GraphicsMC;
class Light;
class Monster;
class Player;
class SKActionUI;
class SKCamera;
class SKSoundManager;
struct Vector3D;

// The hunt's one store of effects: a fixed pool of 100 script-driven effects
// made with the hunt and reused for the whole of it, so no effect is made or
// freed while the hunt runs. It hands free effects out (none when all are
// busy), runs their frames, draws them farthest first in a back and a front
// pass, and keeps the services every effect needs (none of them owned).
class EffectManager {
 public:
  EffectManager();
  virtual ~EffectManager();

  EffectManager(const EffectManager&) = delete;
  EffectManager& operator=(const EffectManager&) = delete;

  // Every effect gets the pool's graphics (none before setGraphics), is
  // hidden and placed at x and z = 10 x its index.
  void initialize();
  void setSoundManager(SKSoundManager* soundManager);
  void setCamera(SKCamera* camera);
  void setAmbLight(Light* light);
  void setDirLight(Light* light);
  void setUI(SKActionUI* actionUI);
  // Stores the graphics and gives it to all 100 effects.
  void setGraphics(GraphicsMC* graphics);
  // One frame of every effect.
  void motion();
  // A free effect made at the position with the model, action table and
  // texture of those slots (-1 none); none when every effect is busy.
  Effect* createEffect(Vector3D* position, int figure, int actionTable, int texture);
  // The live effects behind (false) or in front (true), drawn through camera.
  void draw(bool front, Camera* camera);

  // Every created effect receives these (set by the hunt directly).
  Player* m_player = nullptr;
  Monster* m_monster = nullptr;
};
