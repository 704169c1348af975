package org.skengine.test;

/** The social screens' natives (tests/jvm/side/native/SideExercises.cpp). */
final class SideProbe {
  private SideProbe() {}

  /** One action on the social screens; what it reports. */
  static native String action(String action);
}
