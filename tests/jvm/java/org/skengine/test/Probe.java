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

    /** The stereo hardware's answers in the 3D engine stand-in. */
    static native void setStereoAnswers(int hardEnable, int info);

    /** What the stand-in's stereo calls were asked, as one line. */
    static native String stereoState();

    /** The engine's StartEngine, with any object as the host. */
    static native int startEngineWith(Object host, int width, int height, boolean flag,
            int maxWidth, int maxHeight);
}
