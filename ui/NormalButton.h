#pragma once

#include <cstdint>

#include "ui/ImageString.h"

// A text line that can be chosen: three states (normal, select, decide), a
// second source rectangle for the selected look, and a touch rectangle that
// the owning screen tests with the touch manager. The button reads no
// touches itself: a screen moves the state, usually a first tap selecting
// and a second deciding.
class NormalButton : public ImageString {
 public:
  enum eState : int32_t {
    STATE_NORMAL = 0,
    STATE_SELECT = 1,
    STATE_DECIDE = 2,
  };

  NormalButton() {}

  // The source drawn in the select and decide states.
  void setClipRectSelect(int x, int y, int w, int h);

  void setNormalState() { m_iState = STATE_NORMAL; }
  void setSelectState() { m_iState = STATE_SELECT; }
  void setDecideState() { m_iState = STATE_DECIDE; }
  // Normal becomes select, select becomes decide; decide stays.
  void setNextState();
  bool IsNormalState() const { return m_iState == STATE_NORMAL; }
  bool IsSelectState() const { return m_iState == STATE_SELECT; }
  bool IsDecideState() const { return m_iState == STATE_DECIDE; }

  // The touch rectangle: the destination widened by the margins on each
  // side, whatever the slide offset or the scale.
  int getTouchX() const { return m_iDrawX - m_iTouchMarginX; }
  int getTouchY() const { return m_iDrawY - m_iTouchMarginY; }
  int getTouchW() const { return m_iDrawW + 2 * m_iTouchMarginX; }
  int getTouchH() const { return m_iDrawH + 2 * m_iTouchMarginY; }

  // Normal: the sprite and the label. Selected or decided: the select source
  // at the unscaled destination (moved by the slide), then the label.
  void draw();

  // ---- Fields, after those of ImageString ----

  int32_t m_iClipSelectX = 0;
  int32_t m_iClipSelectY = 0;
  int32_t m_iClipSelectW = 0;
  int32_t m_iClipSelectH = 0;
  int32_t m_iTouchMarginX = 0;  // written by owners
  int32_t m_iTouchMarginY = 0;
  int32_t m_iState = STATE_NORMAL;
};
