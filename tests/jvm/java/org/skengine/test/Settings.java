package org.skengine.test;

/** The settings a JVM test's registration hands it in its environment. */
final class Settings {
    private Settings() {}

    /** The setting's value; a run without it cannot go on. */
    static String setting(String name) {
        String value = System.getenv(name);
        if (value == null || value.isEmpty()) throw new IllegalStateException(name + " is not set");
        return value;
    }
}
