package org.skengine.test;

/** The hunt test build's natives: actions taken on the engine thread between frames. */
final class HuntProbe {
    private HuntProbe() {}

    static native String action(String action);
}
