package org.skengine.test;

/** The results test build's natives: actions taken on the engine thread between frames. */
final class ResultsProbe {
  private ResultsProbe() {}

  static native String action(String action);
}
