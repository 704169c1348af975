package org.skengine.test;

import java.util.Map;
import org.skengine.SKEngineActivity;

/**
 * The command line every JVM test program shares: {@code PROGRAM GROUP LIBRARY}
 * loads the engine library and runs one group of checks, printing how many
 * passed; a failed check or any throwable ends the run with status 1, and an
 * unknown group or a wrong argument count with status 2.
 */
final class GroupRunner {
    /** One group of checks; it runs in a fresh JVM, so nothing carries over. */
    interface Group {
        void run() throws Exception;
    }

    private GroupRunner() {}

    static void main(String program, Map<String, Group> groups, String[] args) {
      checkArguments(program, groups, args);
      SKEngineActivity.loadEngine(args[1]);
      run(groups, args);
    }

    /** The same for a program whose devices each load a copy of the library themselves. */
    static void mainLoadingNothing(String program, Map<String, Group> groups, String[] args) {
      checkArguments(program, groups, args);
      run(groups, args);
    }

    private static void checkArguments(String program, Map<String, Group> groups, String[] args) {
      if (args.length != 2 || !groups.containsKey(args[0])) {
        System.err.println("usage: " + program + " GROUP LIBRARY; groups: " + groups.keySet());
        System.exit(2);
      }
    }

    private static void run(Map<String, Group> groups, String[] args) {
      try {
        groups.get(args[0]).run();
      } catch (Throwable failure) {
        System.out.println(args[0] + ": FAILED after " + Check.passed + " checks");
        failure.printStackTrace(System.out);
        System.exit(1);
      }
      System.out.println(args[0] + ": " + Check.passed + " checks passed");
    }
}
