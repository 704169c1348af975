package org.skengine.test;

/** The test application's natives (in the test build of the engine library). */
final class Probe {
    private Probe() {}

    /** What the test application and its states did since the last take, one a line. */
    static native String takeEvents();

    /** An action for the next state that runs, taken inside its frame. */
    static native void queueAction(String action);

    static native int displayType();

    static native int languageId();

    /** Whether the engine holds a reference to a host object. */
    static native boolean holdsHost();

    /** The engine's StartEngine, with any object as the host. */
    static native int startEngineWith(Object host, int width, int height, boolean flag,
            int maxWidth, int maxHeight);
}
