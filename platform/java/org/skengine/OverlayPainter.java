package org.skengine;

import java.awt.AlphaComposite;
import java.awt.Color;
import java.awt.Font;
import java.awt.FontMetrics;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.geom.AffineTransform;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import javax.imageio.ImageIO;

/**
 * Draws the texts of the 2D overlay over a picture of a frame, the way the
 * host's text view shows them over the 3D view, so that a desktop run can be
 * looked at whole. It works headless; the desktop window paints its frames
 * with it too.
 *
 * <p>The engine places its texts in the 480 x 320 layout; the view scales
 * them like the rest of the 2D layout (twice on a display of at least 960 x
 * 640) and moves them by the layout's offset on the display. A text handed
 * with the flag set is anchored at its point by its codes: horizontally
 * centred (0), left edge (1 and 3) or right edge (2); vertically middle (0),
 * top (1) or bottom (2). Without the flag its point is the left end of its
 * baseline. The colour tags of the game's texts ("&lt;#R&gt;" and the like)
 * switch the colour of what follows. A text is never painted wider than the
 * host measured it for the engine ({@link SKEngineActivity#measuredWidth}),
 * so a line the engine found too wide scrolls and one it found fitting stays
 * inside the screen.
 */
public final class OverlayPainter {
    private OverlayPainter() {}

    /** Reads the PNG at {@code in}, draws the texts over it and writes the PNG {@code out}. */
    public static void paint(String in, String out, List<SKEngineActivity.OverlayText> texts,
            int scale, int offsetX, int offsetY) throws IOException {
        System.setProperty("java.awt.headless", "true");
        BufferedImage frame = ImageIO.read(new File(in));
        if (frame == null) throw new IOException("not a picture: " + in);
        BufferedImage picture = new BufferedImage(frame.getWidth(), frame.getHeight(),
                BufferedImage.TYPE_INT_ARGB);
        Graphics2D g = picture.createGraphics();
        g.drawImage(frame, 0, 0, null);
        paintTexts(g, texts, scale, offsetX, offsetY);
        g.dispose();
        if (!ImageIO.write(picture, "png", new File(out)))
          throw new IOException("no PNG writer");
    }

    /** Draws the texts over what {@code g} holds (a picture, or the desktop window's frame). */
    public static void paintTexts(Graphics2D g, List<SKEngineActivity.OverlayText> texts, int scale,
        int offsetX, int offsetY) {
      g.setRenderingHint(
          RenderingHints.KEY_TEXT_ANTIALIASING, RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
      for (SKEngineActivity.OverlayText text : texts) draw(g, text, scale, offsetX, offsetY);
    }

    private static void draw(Graphics2D g, SKEngineActivity.OverlayText text, int scale,
            int offsetX, int offsetY) {
        if (text.text == null || text.text.isEmpty() || text.size <= 0) return;
        List<String> pieces = new ArrayList<>();
        List<Color> colours = new ArrayList<>();
        split(text, pieces, colours);
        Font font = new Font(Font.SANS_SERIF, Font.BOLD, text.size * scale);
        FontMetrics metrics = g.getFontMetrics(font);
        int width = 0;
        for (String piece : pieces) width += metrics.stringWidth(piece);
        // The engine was told the width of what it shows (getStingWidth): it
        // decides by it whether a line fits or scrolls, and lays columns out
        // by it. A text the desktop's typeface draws wider is narrowed to it.
        int measured = SKEngineActivity.measuredWidth(String.join("", pieces), text.size) * scale;
        if (measured > 0 && width > measured) {
            font = font.deriveFont(
                    AffineTransform.getScaleInstance((double) measured / width, 1.0));
            metrics = g.getFontMetrics(font);
            width = 0;
            for (String piece : pieces) width += metrics.stringWidth(piece);
        }
        g.setFont(font);

        int x = text.x * scale + offsetX;
        int y = text.y * scale + offsetY;
        if (text.flag) {
            if (text.horizontal == 0) x -= width / 2;
            else if (text.horizontal == 2) x -= width;
            if (text.vertical == 1) y += metrics.getAscent();
            else if (text.vertical == 2) y -= metrics.getDescent();
            else y += (metrics.getAscent() - metrics.getDescent()) / 2;
        }
        float alpha = Math.max(0, Math.min(255, text.alpha)) / 255f;
        g.setComposite(AlphaComposite.getInstance(AlphaComposite.SRC_OVER, alpha));
        for (int i = 0; i < pieces.size(); i++) {
            g.setColor(colours.get(i));
            g.drawString(pieces.get(i), x, y);
            x += metrics.stringWidth(pieces.get(i));
        }
        g.setComposite(AlphaComposite.SrcOver);
    }

    /** The text cut at its colour tags, each piece with its colour. */
    private static void split(SKEngineActivity.OverlayText text, List<String> pieces,
            List<Color> colours) {
        Color colour = new Color(clamp(text.red), clamp(text.green), clamp(text.blue));
        String rest = text.text;
        while (true) {
            int at = rest.indexOf("<#");
            Color tagged = at >= 0 && at + 4 <= rest.length() && rest.charAt(at + 3) == '>'
                    ? tagColour(rest.charAt(at + 2)) : null;
            if (tagged == null) {
                pieces.add(rest);
                colours.add(colour);
                return;
            }
            if (at > 0) {
                pieces.add(rest.substring(0, at));
                colours.add(colour);
            }
            colour = tagged;
            rest = rest.substring(at + 4);
        }
    }

    private static Color tagColour(char tag) {
        switch (tag) {
            case 'W': return new Color(255, 255, 255);
            case 'R': return new Color(248, 88, 88);
            case 'P': return new Color(232, 144, 160);
            case 'G': return new Color(112, 200, 136);
            case 'Y': return new Color(248, 208, 88);
            case 'B': return new Color(144, 176, 248);
            default: return null;
        }
    }

    private static int clamp(int v) {
        return Math.max(0, Math.min(255, v));
    }
}
