package org.skengine.test;

/** The co-op loopback build's natives: actions taken on the engine thread between frames. */
final class CoopProbe {
    private CoopProbe() {}

    static native String action(String action);
}
