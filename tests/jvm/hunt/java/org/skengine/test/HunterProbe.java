package org.skengine.test;

/** The hunters' and effects' exercises' natives (tests/jvm/hunt/native/HunterExercises.cpp). */
final class HunterProbe {
  private HunterProbe() {}

  /** One action of the exercises; what it reports. */
  static native String action(String action);
}
