package org.skengine;

import java.util.ArrayList;
import java.util.List;

/**
 * The coverage check of a JVM run of the shipped library (platform/inspect,
 * "Coverage" in its README.md): the resource files the engine tried to open
 * and did not find, the files the 3D stand-in refused to load, and the image
 * draws that sample outside every cell of their texture's recipe. It needs
 * the preload library in the JVM (LD_PRELOAD, after the sanitizer runtimes:
 * {@link #preloadEntry}) and the inspection library loaded
 * ({@link Inspector#load}); start it before StartEngine.
 */
public final class Coverage {
  private Coverage() {}

  /**
   * Clears what was seen and begins watching the resource folder (the path
   * the host gives as its resource path) with the cells of the pack's
   * textures ("NAME X Y W H" lines, as skcontent writes them to
   * content/cells.txt).
   */
  public static void start(String resourceDir, String cellsFile) {
    if (!begin(resourceDir, cellsFile)) {
      throw new IllegalStateException("coverage: the preload " + System.getenv("LD_PRELOAD")
          + " lacks libSKCoverage.so, or " + cellsFile + " cannot be read");
    }
  }

  /**
   * What went wrong since {@link #start}, one line each: "missing NAME",
   * "refused NAME" (names relative to the resource folder, with their
   * extension) and "outside NAME SX,SY,SW,SH" (the source rectangle in the
   * screens' units); empty in a sound run.
   */
  public static native String[] faults();

  /**
   * The LD_PRELOAD entry a run with the check needs: the preload library
   * appended to what the environment already preloads (the sanitizer
   * runtimes come first). For a test that starts a JVM of its own.
   */
  public static String preloadEntry(String preloadLibrary) {
    String before = System.getenv("LD_PRELOAD");
    List<String> parts = new ArrayList<>();
    if (before != null && !before.isEmpty())
      parts.add(before);
    parts.add(preloadLibrary);
    return "LD_PRELOAD=" + String.join(":", parts);
  }

  private static native boolean begin(String resourceDir, String cellsFile);
}
