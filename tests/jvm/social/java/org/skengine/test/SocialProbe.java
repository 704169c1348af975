package org.skengine.test;

/** The social screens' natives (tests/jvm/social/native/SocialExercises.cpp). */
final class SocialProbe {
  private SocialProbe() {}

  /** One action on the social screens; what it reports. */
  static native String action(String action);
}
