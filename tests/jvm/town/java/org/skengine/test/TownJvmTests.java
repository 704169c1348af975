package org.skengine.test;

import java.awt.image.BufferedImage;
import java.io.File;
import java.util.LinkedHashMap;
import java.util.Map;
import javax.imageio.ImageIO;
import org.skengine.OverlayPainter;
import org.skengine.SKEngineActivity;

/**
 * The hunter's log pages through the desktop host in a real JVM, for their
 * gallery: each look (the card in Japanese and in English with the richest
 * background, a record page of edition 4, the usage chart in editions 1 and
 * 4, the titles in French with an emblem and with the dialog open) is the
 * progress a look sets and its page, run to rest by the host's loop and draw
 * and rasterised by the 3D engine stand-in with the host's texts drawn over
 * it, as PNGs in {@code SK_TOWN_GALLERY_DIR}, on display types 0 and 1. The
 * textures and tables are the sample content's pack ({@code
 * SK_CONTENT_PACK}). {@code TownJvmTests GROUP PATH/libSKEngineJvmTest.so}.
 */
public final class TownJvmTests {
  private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

  static { GROUPS.put("town-gallery", TownJvmTests::gallery); }

  public static void main(String[] args) { GroupRunner.main("TownJvmTests", GROUPS, args); }

  static void frame(SKEngineActivity host) {
    host.RunningEngineLoop();
    host.RunningEngineDraw();
  }

  static void picture(
      SKEngineActivity host, String dir, String name, int width, int height, int type) {
    String frame = dir + "/" + name + ".frame.png";
    Check.equal("png 0", TownProbe.action("png " + frame), "frame of " + name);
    String out = dir + "/" + name + ".png";
    try {
      OverlayPainter.paint(frame, out, host.shownTexts, type == 1 ? 2 : 1, 0, 0);
      new File(frame).delete();
      BufferedImage written = ImageIO.read(new File(out));
      Check.equal(width, written.getWidth(), name + " width");
      Check.equal(height, written.getHeight(), name + " height");
    } catch (java.io.IOException e) {
      throw new AssertionError(name + ": " + e);
    }
  }

  /** Every look on display types 0 and 1. */
  static void gallery() throws Exception {
    String dir = System.getenv().getOrDefault("SK_TOWN_GALLERY_DIR", "town-gallery");
    String pack = System.getenv("SK_CONTENT_PACK");
    Check.isTrue(pack != null && new File(pack).isDirectory(), "the sample content's pack");
    new File(dir).mkdirs();
    String[] looks = {"card-jp", "card-en-200-coop", "record-en", "usage-edition1",
        "usage-edition4", "titles-fr"};
    for (int[] display : new int[][] {{480, 320}, {960, 640}}) {
      int type = display[0] >= 960 || display[1] >= 640 ? 1 : 0;
      int scale = type + 1;
      SKEngineActivity host = new SKEngineActivity();
      host.resourcePath = pack;
      host.StartEngine(display[0], display[1], false, display[0], display[1]);
      frame(host);
      Check.equal("setup", TownProbe.action("setup"), "the databases of the pack");
      Check.equal("raster 1", TownProbe.action("raster 1"), "rasterising on");
      for (String look : looks) {
        Check.equal("look " + look, TownProbe.action("look " + look), look);
        frame(host); // the running state hands over after its draw
        for (int f = 0; f < 7; f++) frame(host); // five start frames, then at rest
        picture(host, dir, look + "-type" + type, display[0], display[1], type);
        if (look.equals("titles-fr")) {
          // The selected row decided: the dialog opens over the list.
          host.AndroidTouchesBegan(300 * scale, 164 * scale, 0);
          frame(host);
          host.AndroidTouchesEnded(300 * scale, 164 * scale, 0);
          for (int f = 0; f < 5; f++) frame(host);
          picture(host, dir, look + "-dialog-type" + type, display[0], display[1], type);
        }
      }
      TownProbe.action("teardown");
      TownProbe.action("raster 0");
      host.StopEngine();
    }
    System.out.println("gallery written to " + new File(dir).getAbsolutePath());
  }
}
