package org.skengine.test;

import java.io.File;
import java.io.IOException;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import org.skengine.Inspector;
import org.skengine.SKEngineActivity;

/**
 * The frame-by-frame walks of the shipped game, the parts they share: the
 * host on the sample content's pack at a display size, a finger down before
 * a frame's loop and up after it (places in the 480 x 320 screen, doubled on
 * a display of type 1), the loop and the draw each with the host's record
 * cleared first (so that it holds their calls for the walk to check), the
 * draws from texture slots the pack left empty, and the frames a player
 * would look at written as PNGs with the host's texts over them.
 */
final class FrameWalk {
  final SKEngineActivity host = new SKEngineActivity();
  /** The save folder the run's host reads. */
  final Path saves = Paths.get(Settings.setting("SK_SAVE_FOLDER"));
  final int type;
  /** The display size (and whatever else the walk names) for the checks' messages. */
  final String on;
  private final int scale, width, height;
  private final String pictures = Settings.setting("SK_GAME_FRAMES_DIR");
  private final List<String> empty = new ArrayList<>();

  FrameWalk(int width, int height) { this(width, height, " (" + width + "x" + height + ")"); }

  FrameWalk(int width, int height, String on) {
    this.width = width;
    this.height = height;
    this.on = on;
    type = width >= 960 || height >= 640 ? 1 : 0;
    scale = type + 1;
    new File(pictures).mkdirs();
    Inspector.load(Settings.setting("SK_INSPECT_LIBRARY"));
    host.resourcePath = Settings.setting("SK_CONTENT_DIR") + "/pack/";
  }

  void start() {
    Check.equal(0, host.StartEngine(width, height, false, width, height), "the library starts");
  }

  /** The finger down at the tap's place (none without a tap), then the frame's loop. */
  void loop(int[] tap) {
    Inspector.resetRecord();
    if (tap != null)
      host.AndroidTouchesBegan(tap[0] * scale, tap[1] * scale, 0);
    host.record.clear();
    host.RunningEngineLoop();
  }

  /** The finger of the loop's tap up again. */
  void lift(int[] tap) {
    if (tap != null)
      host.AndroidTouchesEnded(tap[0] * scale, tap[1] * scale, 0);
  }

  /** The frame's draw, rasterised when its picture is kept (null when not). */
  void draw(String picture) {
    Inspector.setRaster(picture != null);
    host.record.clear();
    host.RunningEngineDraw();
  }

  /** The draws of the frame from a slot the pack left empty, kept for checkDraws. */
  void noteEmptyDraws(int frame) {
    for (String line : Inspector.rectDraws()) {
      if (line.startsWith("empty"))
        empty.add("frame " + frame + ": " + line);
    }
  }

  /** The frame's picture, when it is kept, written as NAME-PICTURE-typeT.png. */
  void keep(String name, String picture) throws IOException {
    if (picture == null)
      return;
    String path = pictures + "/" + name + "-" + picture + "-type" + type + ".png";
    Pictures.keep(host, path, type);
  }

  /** No empty draw in the walk and no handle the stand-in refused. */
  void checkDraws() {
    Check.lines(
        new ArrayList<>(), empty, "every draw of the walk has its texture in the pack" + on);
    Check.equal(0, Inspector.invalidHandles(), "the stand-in refused no handle" + on);
  }

  void stop() { Check.equal(0, host.StopEngine(), "the library stops"); }

  void sayWherePicturesAre() {
    System.out.println("pictures written to " + new File(pictures).getAbsolutePath());
  }
}
