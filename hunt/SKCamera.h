#pragma once

#include <cstdint>

#include "engine/graphics/Camera.h"

class Fade;
class Monster;
class Player;
class PositionTransformer;

// The camera of a hunt. It follows the local hunter and keeps the monster in
// view, pulls back as the two move apart (three distance bands), shakes on
// heavy blows, and has scripted views: a counter cut-in that orbits the
// monster, its end shot, the end of a counter, and a view from above after
// the hunter's defeat in a co-op hunt. The hunt makes it, wires it to the
// local hunter, the monster and the hunt's fade before initialize, moves it
// once a frame after the players, the monster and the arena, and binds it
// for drawing. None of the three is owned, and the views read them without
// checks.
//
// The arithmetic is single precision, step by step as written: replays
// repeat a hunt from its input, and the weapon turns the hunter by the
// camera's look-at point.
class SKCamera : public Camera {
 public:
  enum eCameraMotionType : int32_t {
    eCameraMotionType_Follow = 0,         // follow the hunter, facing the monster
    eCameraMotionType_FollowLast = 1,     // facing the monster's last recorded position
    eCameraMotionType_SwingToTarget = 2,  // swing the look-at onto the monster, then 0
    eCameraMotionType_FollowLookAt = 3,   // follow the hunter around the look-at point
    eCameraMotionType_CounterCutIn = 4,   // fade out, then orbit the monster
    eCameraMotionType_EndDirect = 5,      // fade out, then a fixed shot of the monster
    eCameraMotionType_Hold = 6,           // eye and look-at stay
    eCameraMotionType_EndCounter = 7,     // fade out, end the counter, fade in, then 0
    eCameraMotionType_None = 8,           // nothing
    eCameraMotionType_Framing = 9,        // frame the monster from above
  };

  // Camera(), every field at its initial value, a new position transformer
  // and the two owned vectors.
  SKCamera();
  ~SKCamera() override;

  SKCamera(const SKCamera&) = delete;
  SKCamera& operator=(const SKCamera&) = delete;

  void setPlayer(Player* player) { m_player = player; }
  void setTarget(Monster* target) { m_target = target; }
  void setFade(Fade* fade) { m_fade = fade; }

  // Depth range, field of view, the bands and heights, and the first eye by
  // the start side (which the hunt sets first).
  void initialize();
  // One frame of the current view.
  void motion();
  // Distance and height from the ground distance between hunter and monster.
  void checkDistance(float distance);
  void shake(float amplitude);
  void setMotionType(eCameraMotionType type) { m_eMotionType = type; }
  eCameraMotionType getMotionType() const { return m_eMotionType; }

  void startCounterMode();
  void endDirect();
  void endCounterMode();
  void stopCounterMode();
  void drawFrame();
  bool isCounterMode() const { return m_bCounterMode; }
  bool isDrawLine() const { return m_bDrawLine; }
  bool isDrawFrame() const { return m_bDrawFrame; }
  int getFrameAlpha() const { return m_iFrameAlpha; }

  // ---- Fields, in the order the game keeps them ----

  Fade* m_fade = nullptr;              // not owned
  Vector3D* m_lastMonsterPosition;     // owned; x and z at the last follow frame
  Vector3D* m_lastLookAt;              // owned
  PositionTransformer* m_transformer;  // owned
  Player* m_player = nullptr;          // not owned
  Monster* m_target = nullptr;         // not owned
  int32_t m_iPlayerIndex = 0;          // the start side: the local hunter's slot
  float m_fDistance = 0.0f;            // eye distance behind the hunter
  float m_fNearDistance = 0.0f;
  float m_fMiddleDistance = 0.0f;
  float m_fFarDistance = 0.0f;
  float m_fNearBand = 0.0f;  // limits on the hunter-to-monster distance
  float m_fMiddleBand = 0.0f;
  float m_fFarBand = 0.0f;
  float m_fHeight = 0.0f;  // eye height
  float m_fNearHeight = 0.0f;
  float m_fMiddleHeight = 0.0f;
  float m_fFarHeight = 0.0f;
  float m_fLookHeight = 0.0f;  // the look-at height while following
  float m_fCutInEyeHeight = 0.0f;
  float m_fCutInLookHeight = 0.0f;
  float m_fShakeAmplitude = 0.0f;
  float m_fOrbitRadius = 0.0f;
  bool m_bShake = false;
  bool m_bCounterMode = false;
  bool m_bDrawFrame = false;
  bool m_bDrawLine = false;
  bool m_bFadePending = false;
  int32_t m_iFrameAlpha = 0;
  int32_t m_iFrameCount = 0;
  int32_t m_iFrameAlphaStep = 0;
  int32_t m_iShakeFrame = 0;
  int32_t m_iOrbitFrames = 0;
  eCameraMotionType m_eMotionType = eCameraMotionType_Follow;

 private:
  // The heading in degrees, [0, 360), from one ground point to another.
  static float heading(float fromX, float fromZ, float toX, float toZ);
  // The point distance units from base along the heading.
  Vector3D place(const Vector3D& base, float heading, float distance);
  // The offset this frame's shake adds to the eye height.
  float shakeOffset();

  // The follow views' eye: towards its place behind the hunter, the hunter
  // facing heading h; then the eye height with the shake.
  void closeInBehind(const Vector3D& player, float h, float shakeOffset);
  void follow(float shakeOffset);
  void followLast(float shakeOffset);
  void swingToTarget(float shakeOffset);
  void followLookAt(float shakeOffset);
  void counterCutIn();
  void endDirectShot(float shakeOffset);
  // False when the view ends the frame at once.
  bool endCounter();
  void framing();
  void stepFrameFlash();
  // True (and the fade-in started) once the pending fade to opaque is over.
  bool fadeOutFinished();
};
