package org.skengine.test;

/** The side screens' test build's natives: actions taken on the engine thread between frames. */
final class SideProbe {
  private SideProbe() {}

  static native String action(String action);
}
