package org.skengine;

import java.io.File;
import java.io.IOException;

/**
 * The Java side of the desktop inspection library (platform/inspect): what
 * the engine asked the 3D stand-in to draw, and pictures of the frames, for
 * the JVM tests of the real game. Load the engine first, then this.
 */
public final class Inspector {
    private Inspector() {}

    public static void load(String libraryPath) {
        System.load(libraryPath);
    }

    public static native void setRaster(boolean on);
    public static native void resetRecord();
    public static native int invalidHandles();
    public static native int refusedCalls();
    /** The rectangle draws since the reset (README.md of platform/inspect gives the lines). */
    public static native String[] rectDraws();
    /**
     * The figure draws since the reset, one line each, with where each lands
     * on the screen (README.md of platform/inspect gives the lines).
     */
    public static native String[] figureDraws();
    /** The latest context's frame as a PNG; false when there is none. */
    public static native boolean writeFrame(String path);

    /**
     * The latest context's frame into {@code pixels} (width x height, rows from
     * the top, 0xRRGGBB); false when there is no frame of that size.
     */
    public static native boolean readFrame(int[] pixels, int width, int height);

    /** The frame with the host's shown texts painted over it, as the player sees it. */
    public static boolean writePicture(SKEngineActivity host, String path, int displayType)
            throws IOException {
        String frame = path + ".frame.png";
        if (!writeFrame(frame)) return false;
        OverlayPainter.paint(frame, path, host.shownTexts, displayType == 1 ? 2 : 1, 0, 0);
        new File(frame).delete();
        return true;
    }
}
