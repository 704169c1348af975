package org.skengine.test;

/** The weapon's exercises' natives (tests/jvm/hunt/native/HuntWeaponExercises.cpp). */
final class HuntWeaponProbe {
  private HuntWeaponProbe() {}

  /** One action of the exercises; what it reports. */
  static native String action(String action);
}
