package org.skengine.test;

import java.io.File;
import org.skengine.Inspector;
import org.skengine.SKEngineActivity;

/**
 * A JVM test run on the sample content's pack (SK_CONTENT_DIR), read
 * through the desktop inspection library (SK_INSPECT_LIBRARY): the host,
 * the display type of the run's size and the pictures' folder.
 */
final class Pack {
    private Pack() {}

    /** A desktop host on the pack, the inspection library loaded beside the engine; not started. */
    static SKEngineActivity host() {
        Inspector.load(Settings.setting("SK_INSPECT_LIBRARY"));
        SKEngineActivity host = new SKEngineActivity();
        host.resourcePath = Settings.setting("SK_CONTENT_DIR") + "/pack/";
        return host;
    }

    /** The display type of a size: 1 (the doubled screens) from 960 x 640 on, 0 below. */
    static int displayType(int width, int height) {
        return width >= 960 || height >= 640 ? 1 : 0;
    }

    /** The folder the setting names, made when it is not there. */
    static String folder(String setting) {
        String folder = Settings.setting(setting);
        new File(folder).mkdirs();
        return folder;
    }
}
