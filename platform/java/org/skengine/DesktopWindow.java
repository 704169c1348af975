package org.skengine;

import java.awt.Color;
import java.awt.Dimension;
import java.awt.Font;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.event.KeyAdapter;
import java.awt.event.KeyEvent;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import java.lang.reflect.InvocationTargetException;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ConcurrentLinkedQueue;
import javax.swing.JFrame;
import javax.swing.JPanel;
import javax.swing.SwingUtilities;

/**
 * The game in a window of Java's own toolkit: the frames the 3D stand-in
 * rasterises, at the display size, with the host's 2D texts painted over
 * them as the device's text view shows them, paced at the library's frame
 * rate.
 *
 * <p>The engine is driven from the thread that calls {@link #run}, as on the
 * device; the toolkit's thread only queues what the player does, and the
 * engine's thread hands it on between frames:
 * <ul>
 * <li>the left mouse button is one finger: press, drag, release;
 * <li>Shift held puts a second finger down where the mouse is, lifted when
 *     Shift is let go (drag the first finger against it for the two-finger
 *     gestures);
 * <li>P pauses the engine (PauseEngine: no loop, no draw), R resumes it
 *     (RestartEngine), and so do hiding and showing the window;
 * <li>while the engine shows its text editor, typing edits the text, Enter
 *     finishes it and Backspace takes a character back;
 * <li>Escape, or closing the window, stops the engine.
 * </ul>
 */
final class DesktopWindow {
  private static final int BEGAN = 0, MOVED = 1, ENDED = 2, PAUSE = 3, RESUME = 4, QUIT = 5,
                           KEY = 6;
  private static final int FIRST_FINGER = 0, SECOND_FINGER = 1;

  private final SKEngineActivity host;
  private final int width, height, scale;
  /** What the player did, in order: {kind, x, y, finger} or {KEY, code, character}. */
  private final ConcurrentLinkedQueue<int[]> events = new ConcurrentLinkedQueue<>();
  /** Held back for the next frame (the engine's thread only). */
  private int[] held;
  private final Object shownLock = new Object();
  private BufferedImage shownFrame;
  private List<SKEngineActivity.OverlayText> shownTexts = new ArrayList<>();
  private boolean shownPaused = false;
  private JFrame window;
  private JPanel view;

  // The toolkit thread's view of the fingers.
  private int mouseX, mouseY;
  private boolean secondFingerDown = false;

  private DesktopWindow(SKEngineActivity host, int width, int height, int displayType) {
    this.host = host;
    this.width = width;
    this.height = height;
    this.scale = displayType + 1;
  }

  /**
   * Opens the window, starts the engine at the display size and plays until
   * the player leaves, the engine asks to, or {@code frames} frames have run
   * (none: no such limit); stops the engine and closes the window.
   */
  static void run(SKEngineActivity host, int width, int height, int maxWidth, int maxHeight,
      int displayType, int fps, int frames, String title)
      throws InterruptedException, InvocationTargetException {
    DesktopWindow desktop = new DesktopWindow(host, width, height, displayType);
    SwingUtilities.invokeAndWait(() -> desktop.open(title));
    desktop.play(maxWidth, maxHeight, fps, frames);
    SwingUtilities.invokeAndWait(desktop.window::dispose);
  }

  private void play(int maxWidth, int maxHeight, int fps, int frames) throws InterruptedException {
    BufferedImage back = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
    Inspector.setRaster(true);
    host.StartEngine(width, height, false, maxWidth, maxHeight);
    long frameNanos = fps > 0 ? 1_000_000_000L / fps : 0;
    long next = System.nanoTime();
    boolean paused = false;
    int frame = 0;
    while (frames < 0 || frame < frames) {
      boolean quit = false;
      // A finger that went down this frame is not lifted before the frame
      // has seen it: a quick click is a tap of one frame at least.
      int fingersDown = 0;
      for (int[] event; (event = next()) != null;) {
        // A paused activity gets no touches.
        if (paused && event[0] <= ENDED)
          continue;
        if (event[0] == BEGAN)
          fingersDown |= 1 << event[3];
        if (event[0] == ENDED && (fingersDown & (1 << event[3])) != 0) {
          held = event;
          break;
        }
        switch (event[0]) {
          case BEGAN:
            host.AndroidTouchesBegan(event[1], event[2], event[3]);
            break;
          case MOVED:
            host.AndroidTouchesMoved(event[1], event[2], event[3]);
            break;
          case ENDED:
            host.AndroidTouchesEnded(event[1], event[2], event[3]);
            break;
          case PAUSE:
            if (!paused)
              host.PauseEngine();
            paused = true;
            break;
          case RESUME:
            if (paused)
              host.RestartEngine();
            paused = false;
            break;
          case KEY:
            if (host.editorVisible) {
              edit(event[1], (char) event[2]);
            } else if (event[1] == KeyEvent.VK_P) {
              events.add(new int[] {PAUSE});
            } else if (event[1] == KeyEvent.VK_R) {
              events.add(new int[] {RESUME});
            } else if (event[1] == KeyEvent.VK_ESCAPE) {
              quit = true;
            }
            break;
          default:
            quit = true;
            break;
        }
        if (event[0] == PAUSE || event[0] == RESUME)
          break; // one a frame
      }
      if (quit || host.exitRequested)
        break;
      if (!paused) {
        host.RunningEngineLoop();
        host.RunningEngineDraw();
        int[] pixels = ((DataBufferInt) back.getRaster().getDataBuffer()).getData();
        if (Inspector.readFrame(pixels, width, height))
          back = show(back, paused);
        frame++;
      } else {
        show(null, true);
      }
      if (frameNanos > 0) {
        next += frameNanos;
        long wait = next - System.nanoTime();
        if (wait > 0) {
          Thread.sleep(wait / 1_000_000L, (int) (wait % 1_000_000L));
        } else if (wait < -frameNanos) {
          next = System.nanoTime(); // fell behind: no burst of frames to catch up
        }
      }
    }
    host.StopEngine();
    Inspector.setRaster(false);
  }

  /** The next thing the player did: the one held back from the last frame first. */
  private int[] next() {
    int[] event = held;
    held = null;
    return event != null ? event : events.poll();
  }

  /** Puts a new frame (or none: the last again) on show; the buffer to draw the next one into. */
  private BufferedImage show(BufferedImage frame, boolean paused) {
    BufferedImage free = frame;
    synchronized (shownLock) {
      if (frame != null) {
        free = shownFrame != null ? shownFrame
                                  : new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        shownFrame = frame;
        shownTexts = new ArrayList<>(host.shownTexts);
      }
      shownPaused = paused;
    }
    view.repaint();
    return free;
  }

  /** A key typed into the engine's text editor. */
  private void edit(int code, char character) {
    String text = host.editorText == null ? "" : host.editorText;
    if (code == KeyEvent.VK_ENTER) {
      host.editorState = 2;
    } else if (code == KeyEvent.VK_BACK_SPACE) {
      if (!text.isEmpty())
        host.editorText = text.substring(0, text.offsetByCodePoints(text.length(), -1));
    } else if (character != KeyEvent.CHAR_UNDEFINED && !Character.isISOControl(character)
        && (host.editorLimit <= 0 || text.codePointCount(0, text.length()) < host.editorLimit)) {
      host.editorText = text + character;
    }
  }

  private void open(String title) {
    view = new JPanel() {
      private static final long serialVersionUID = 1L;

      @Override
      protected void paintComponent(Graphics graphics) {
        super.paintComponent(graphics);
        Graphics2D g = (Graphics2D) graphics;
        synchronized (shownLock) {
          if (shownFrame != null)
            g.drawImage(shownFrame, 0, 0, null);
          OverlayPainter.paintTexts(g, shownTexts, scale, 0, 0);
          if (shownPaused) {
            // A band across the middle, clear of the screens' corner buttons.
            g.setColor(new Color(0, 0, 0, 215));
            g.fillRect(0, height / 2 - 14 * scale, width, 28 * scale);
            g.setFont(new Font(Font.SANS_SERIF, Font.BOLD, 14 * scale));
            g.setColor(Color.WHITE);
            String label = "paused (R resumes)";
            int labelWidth = g.getFontMetrics().stringWidth(label);
            g.drawString(label, (width - labelWidth) / 2, height / 2 + 5 * scale);
          }
        }
      }
    };
    view.setBackground(Color.BLACK);
    view.setPreferredSize(new Dimension(width, height));
    view.setFocusable(true);
    view.setFocusTraversalKeysEnabled(false);
    MouseAdapter mouse = new MouseAdapter() {
      @Override
      public void mousePressed(MouseEvent e) {
        view.requestFocusInWindow();
        if (e.getButton() != MouseEvent.BUTTON1)
          return;
        finger(BEGAN, e, FIRST_FINGER);
      }

      @Override
      public void mouseDragged(MouseEvent e) {
        place(e);
        if ((e.getModifiersEx() & MouseEvent.BUTTON1_DOWN_MASK) != 0)
          finger(MOVED, e, FIRST_FINGER);
      }

      @Override
      public void mouseReleased(MouseEvent e) {
        if (e.getButton() != MouseEvent.BUTTON1)
          return;
        finger(ENDED, e, FIRST_FINGER);
      }

      @Override
      public void mouseMoved(MouseEvent e) {
        place(e);
      }
    };
    view.addMouseListener(mouse);
    view.addMouseMotionListener(mouse);
    view.addKeyListener(new KeyAdapter() {
      @Override
      public void keyPressed(KeyEvent e) {
        if (e.getKeyCode() == KeyEvent.VK_SHIFT) {
          if (!secondFingerDown) {
            secondFingerDown = true;
            events.add(new int[] {BEGAN, mouseX, mouseY, SECOND_FINGER});
          }
          return;
        }
        events.add(new int[] {KEY, e.getKeyCode(), e.getKeyChar()});
      }

      @Override
      public void keyReleased(KeyEvent e) {
        if (e.getKeyCode() == KeyEvent.VK_SHIFT && secondFingerDown) {
          secondFingerDown = false;
          events.add(new int[] {ENDED, mouseX, mouseY, SECOND_FINGER});
        }
      }
    });
    window = new JFrame(title);
    window.setDefaultCloseOperation(JFrame.DO_NOTHING_ON_CLOSE);
    window.addWindowListener(new WindowAdapter() {
      @Override
      public void windowClosing(WindowEvent e) {
        events.add(new int[] {QUIT});
      }

      @Override
      public void windowIconified(WindowEvent e) {
        events.add(new int[] {PAUSE});
      }

      @Override
      public void windowDeiconified(WindowEvent e) {
        events.add(new int[] {RESUME});
      }
    });
    window.setResizable(false);
    window.add(view);
    window.pack();
    window.setLocationRelativeTo(null);
    window.setVisible(true);
    view.requestFocusInWindow();
  }

  private void place(MouseEvent e) {
    mouseX = Math.max(0, Math.min(width - 1, e.getX()));
    mouseY = Math.max(0, Math.min(height - 1, e.getY()));
  }

  private void finger(int kind, MouseEvent e, int id) {
    place(e);
    events.add(new int[] {kind, mouseX, mouseY, id});
  }
}
