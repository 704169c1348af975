package org.skengine.test;

/** The frame-script exercises' natives (tests/jvm/hunt/native/ScriptExercises.cpp). */
final class ScriptProbe {
  private ScriptProbe() {}

  /** One action of the exercises; what it reports. */
  static native String action(String action);
}
