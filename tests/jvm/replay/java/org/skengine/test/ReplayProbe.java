package org.skengine.test;

/**
 * The replay road's probe (tests/jvm/replay/native/ReplayProbeNatives.cpp):
 * the scripted player of tests/replay/ReplayRoad.h, which decides each
 * loop's touches from what it reads of the game, and the state line of
 * every running frame of the hunt. Touches come as four ints each: kind (0
 * began, 1 moved, 2 ended), x, y, finger.
 */
final class ReplayProbe {
  private ReplayProbe() {}

  /** Pins the wall clock, then fills the save folder from the preset. */
  static native boolean prepare(String preset, String saves);

  static native boolean copySaves(String from, String to);

  /** A new leg: live (to the result screen's save) or the playback. */
  static native void begin(boolean live);

  static native int[] before(int loop);

  static native int[] between(int loop);

  static native void after(int loop);

  static native boolean done();

  static native String failure();

  static native String[] frames();

  static native String counts();
}
