#pragma once

// The kinds' settings and window flags in the weapon base, for the kind
// tests to read and set (the kinds write them from their own members).

#include "engine/files/ByteDataControl.h"
#include "weapons/Weapon.h"

struct KindAccess : Weapon {
  static int& cpuAttackBound(Weapon* w) { return w->*(&KindAccess::m_iCpuAttackBound); }
  static bool& runWhileCharging(Weapon* w) { return w->*(&KindAccess::m_bRunWhileCharging); }
  static bool& chargeStopsAtTop(Weapon* w) { return w->*(&KindAccess::m_bChargeStopsAtTop); }
  static bool& drift(Weapon* w) { return w->*(&KindAccess::m_bDrift); }
  static bool& escapeOnlyInWindows(Weapon* w) { return w->*(&KindAccess::m_bEscapeOnlyInWindows); }
  static bool& cancelOpen(Weapon* w) { return w->*(&KindAccess::m_bCancelOpen); }
  static bool& cancelReserve(Weapon* w) { return w->*(&KindAccess::m_bCancelReserve); }
  static bool& charging(Weapon* w) { return w->*(&KindAccess::m_bCharging); }
  static bool& chargeHold(Weapon* w) { return w->*(&KindAccess::m_bChargeHold); }
  static bool& guardRaised(Weapon* w) { return w->*(&KindAccess::m_bGuardRaised); }
  static bool& hitStop(Weapon* w) { return w->*(&KindAccess::m_bHitStop); }
  static int& hitStopTime(Weapon* w) { return w->*(&KindAccess::m_iHitStopTime); }
  static int& level(Weapon* w) { return w->*(&KindAccess::m_iLevel); }
  static int& zanzouTable(Weapon* w) { return w->*(&KindAccess::m_iZanzouTable); }
  static int& actionTable1(Weapon* w) { return w->*(&KindAccess::m_iActionTable1); }
  static int& actionTable2(Weapon* w) { return w->*(&KindAccess::m_iActionTable2); }
  static eElement2& element2(Weapon* w) { return w->*(&KindAccess::m_eElement2); }
  static ByteDataControl*& kindScript(Weapon* w) { return w->*(&KindAccess::m_kindScript); }
  static ByteDataControl*& commonScript(Weapon* w) { return w->*(&KindAccess::m_commonScript); }
  // Puts the two script tables in place of those initialize read (owned).
  static void setScripts(Weapon* w, ByteDataControl* kind, ByteDataControl* common) {
    delete kindScript(w);
    kindScript(w) = kind;
    delete commonScript(w);
    commonScript(w) = common;
  }
};
