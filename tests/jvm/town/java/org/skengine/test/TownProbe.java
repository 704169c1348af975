package org.skengine.test;

/**
 * The town test build's natives (tests/jvm/town/native/): actions taken on
 * the engine thread between frames, on the town's screens and the hunter's
 * log's pages.
 */
final class TownProbe {
  private TownProbe() {}

  /** One action; what it reports. */
  static native String action(String action);
}
