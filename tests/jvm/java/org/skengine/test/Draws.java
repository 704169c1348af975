package org.skengine.test;

import java.util.List;

/** Lines of the 3D stand-in's draw record (Inspector) as the JVM tests look for them. */
final class Draws {
  private Draws() {}

  /** Whether a draw of the record begins so and holds the source. */
  static boolean drew(List<String> draws, String start, String source) {
    for (String line : draws) {
      if (line.startsWith(start) && line.contains(source))
        return true;
    }
    return false;
  }
}
