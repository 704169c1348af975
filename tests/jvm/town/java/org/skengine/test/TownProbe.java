package org.skengine.test;

/** The town test build's natives: actions taken on the engine thread between frames. */
final class TownProbe {
    private TownProbe() {}

    static native String action(String action);
}
