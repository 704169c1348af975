package org.skengine;

import java.util.concurrent.ArrayBlockingQueue;
import java.util.concurrent.BlockingQueue;
import javax.sound.sampled.AudioFormat;
import javax.sound.sampled.AudioSystem;
import javax.sound.sampled.LineUnavailableException;
import javax.sound.sampled.SourceDataLine;

/**
 * The desktop window's sounds: the pack holds no recordings, so each sound
 * the engine starts is heard as a short generated tone, its pitch set by its
 * index (a sound effect one short note, a piece of music two longer, lower
 * ones), at its volume times the master volume. A thread of its own plays
 * them, so the engine's frames never wait for the sound device.
 */
final class ToneCues implements SKEngineActivity.SoundCues {
  private static final float RATE = 22050f;
  /** Tones waiting beyond these are dropped: a burst of sounds is not worth a lag. */
  private static final int WAITING = 4;

  private final SourceDataLine line;
  private final BlockingQueue<short[]> waiting = new ArrayBlockingQueue<>(WAITING);
  private volatile float master = 1f;

  private ToneCues(SourceDataLine line) {
    this.line = line;
    Thread player = new Thread(this::play, "tones");
    player.setDaemon(true);
    player.start();
  }

  /** The tones on the machine's sound device, or none when it has none. */
  static ToneCues open() {
    AudioFormat format = new AudioFormat(RATE, 16, 1, true, false);
    try {
      SourceDataLine line = AudioSystem.getSourceDataLine(format);
      line.open(format, (int) RATE / 5 * 2);
      line.start();
      return new ToneCues(line);
    } catch (LineUnavailableException | IllegalArgumentException | SecurityException e) {
      return null;
    }
  }

  @Override
  public void effect(int index, float volume) {
    queue(tone(880.0 * semitones(index % 24), 0.07, volume));
  }

  @Override
  public void music(int index, float volume) {
    double root = 220.0 * semitones(index % 12);
    short[] first = tone(root, 0.16, volume * 0.6f), second = tone(root * 1.5, 0.16, volume * 0.6f);
    short[] both = new short[first.length + second.length];
    System.arraycopy(first, 0, both, 0, first.length);
    System.arraycopy(second, 0, both, first.length, second.length);
    queue(both);
  }

  @Override
  public void stopMusic() {
    waiting.clear();
  }

  @Override
  public void masterVolume(float volume) {
    master = Math.max(0f, Math.min(1f, volume));
  }

  private static double semitones(int n) { return Math.pow(2.0, Math.max(0, n) / 12.0); }

  /** A sine with a short fade in and out, so that it does not click. */
  private short[] tone(double frequency, double seconds, float volume) {
    int count = (int) (RATE * seconds);
    int fade = count / 8;
    double amplitude = 0.3 * 32767 * Math.max(0f, Math.min(1f, volume)) * master;
    short[] samples = new short[count];
    for (int i = 0; i < count; i++) {
      double envelope = Math.min(1.0, Math.min(i, count - 1 - i) / (double) Math.max(1, fade));
      samples[i] = (short) (amplitude * envelope * Math.sin(2 * Math.PI * frequency * i / RATE));
    }
    return samples;
  }

  private void queue(short[] samples) {
    if (master > 0f)
      waiting.offer(samples);
  }

  private void play() {
    try {
      while (true) {
        short[] samples = waiting.take();
        byte[] bytes = new byte[samples.length * 2];
        for (int i = 0; i < samples.length; i++) {
          bytes[2 * i] = (byte) samples[i];
          bytes[2 * i + 1] = (byte) (samples[i] >> 8);
        }
        line.write(bytes, 0, bytes.length);
      }
    } catch (InterruptedException e) {
      line.close();
    }
  }
}
