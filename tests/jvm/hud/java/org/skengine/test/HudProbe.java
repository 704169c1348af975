package org.skengine.test;

/** The HUD exercises' natives (tests/jvm/hud/native/HudExercises.cpp). */
final class HudProbe {
    private HudProbe() {}

    /** One action on the HUD's hunt; what it reports. */
    static native String action(String action);
}
