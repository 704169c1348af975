package org.skengine.test;

import java.io.IOException;
import org.skengine.Inspector;
import org.skengine.SKEngineActivity;

/** The frames the JVM tests keep as PNGs, with the host's texts over them. */
final class Pictures {
  private Pictures() {}

  /**
   * The last rasterised frame written to the path (a failed check when it
   * cannot be), and the rasterising turned off again.
   */
  static void keep(SKEngineActivity host, String path, int type) throws IOException {
    Check.isTrue(Inspector.writePicture(host, path, type), "the picture " + path);
    Inspector.setRaster(false);
  }
}
