package org.skengine.test;

/** The monster exercises' natives (tests/jvm/hunt/native/MonsterExercises.cpp). */
final class MonsterProbe {
  private MonsterProbe() {}

  /** One action of the exercises; what it reports. */
  static native String action(String action);
}
