package org.skengine.test;

/**
 * The inspection library beside the shipped engine: the 3D engine stand-in's
 * record and frames, which the engine draws into, and the logo's pictures
 * painted with the fixture writers.
 */
final class Inspect {
    private Inspect() {}

    static native void rasterize(boolean on);

    static native void resetRecord();

    /** The 2D draws since the last reset, one a line; the record is reset. */
    static native String takeRects();

    /** The most recent frame as a PNG; 0 when written. */
    static native int writePng(String path);

    /** Every live object of the stand-in. */
    static native int liveObjects();

    /** Writes "loading" and "talvenor-logo" under FOLDER/skarnh/Texture/. */
    static native boolean paintLogoPictures(String folder);
}
