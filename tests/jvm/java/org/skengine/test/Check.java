package org.skengine.test;

import java.util.List;
import java.util.Objects;

/** Assertions of the JVM tests; a failed one ends the group with its message. */
final class Check {
    static int passed = 0;

    private Check() {}

    static void equal(Object expected, Object actual, String what) {
        if (!Objects.equals(expected, actual)) {
            throw new AssertionError(what + "\n  expected: " + expected + "\n  actual:   " + actual);
        }
        passed++;
    }

    static void lines(List<String> expected, List<String> actual, String what) {
        if (!expected.equals(actual)) {
            StringBuilder message = new StringBuilder(what).append("\n  expected:");
            for (String line : expected) message.append("\n    ").append(line);
            message.append("\n  actual:");
            for (String line : actual) message.append("\n    ").append(line);
            throw new AssertionError(message.toString());
        }
        passed++;
    }

    static void near(double expected, double actual, double tolerance, String what) {
        if (Math.abs(expected - actual) > tolerance) {
            throw new AssertionError(what + ": expected " + expected + " +- " + tolerance
                    + ", actual " + actual);
        }
        passed++;
    }

    static void isTrue(boolean condition, String what) {
        if (!condition) throw new AssertionError(what);
        passed++;
    }
}
