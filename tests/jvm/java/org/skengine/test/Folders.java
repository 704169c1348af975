package org.skengine.test;

import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;

/** Folders of the JVM tests: the run's save folder, emptied, and removing a tree. */
final class Folders {
    private Folders() {}

    /** The folder SK_SAVE_FOLDER names, made and emptied. */
    static Path emptySaveFolder() throws Exception {
        Path saves = Paths.get(System.getenv("SK_SAVE_FOLDER"));
        Files.createDirectories(saves);
        try (java.util.stream.Stream<Path> files = Files.list(saves)) {
            for (Path file : (Iterable<Path>) files::iterator) Files.delete(file);
        }
        return saves;
    }

    /** Removes a folder and everything below it (deleteOnExit cannot remove a full folder). */
    static void removeTree(Path folder) {
        try (java.util.stream.Stream<Path> paths = Files.walk(folder)) {
            paths.sorted(java.util.Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
        } catch (java.io.IOException e) {
            // Nothing to remove.
        }
    }
}
