package org.skengine.test;

/** The widget exercises' natives (tests/jvm/ui/native/UiExercises.cpp). */
final class UiProbe {
    private UiProbe() {}

    /** One action on the widget scene; what it reports. */
    static native String action(String action);
}
