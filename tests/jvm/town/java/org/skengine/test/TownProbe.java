package org.skengine.test;

/** The town exercises' natives (tests/jvm/town/native/TownExercises.cpp). */
final class TownProbe {
  private TownProbe() {}

  /** One action on the log's pages; what it reports. */
  static native String action(String action);
}
