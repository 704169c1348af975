package org.skengine.test;

import static org.skengine.test.Settings.setting;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import org.skengine.Coverage;
import org.skengine.Inspector;
import org.skengine.SKEngineActivity;

/**
 * The coverage check catches what it is there for, on the shipped library
 * booted through the logo:
 * - coverage-missing: on a copy of the pack without the maker's sheet and
 *   with the loading picture's file spoilt, the sheet is "missing" and the
 *   picture "refused";
 * - coverage-outside: on the real pack with a fixture cell list whose maker's
 *   cell is cut ten units short of what the logo draws, that draw is
 *   "outside".
 * {@code CoverageJvmTests GROUP PATH/libSKEngine.so}; SK_COVERAGE_WORK is the
 * group's own folder.
 */
public final class CoverageJvmTests {
    private static final Map<String, GroupRunner.Group> GROUPS = new LinkedHashMap<>();

    static {
        GROUPS.put("coverage-missing", CoverageJvmTests::missing);
        GROUPS.put("coverage-outside", CoverageJvmTests::outside);
    }

    public static void main(String[] args) {
        GroupRunner.main("CoverageJvmTests", GROUPS, args);
    }

    static final String MAKER_SHEET = "skarnh/Texture/talvenor-logo";
    static final String LOADING = "skarnh/Texture/loading";
    // The logo's maker phase draws its cell in full by frame 180.
    static final int FRAMES = 200;

    /** Boots on the folder with the cells and runs the logo; the faults seen. */
    static List<String> bootFaults(String resourceDir, String cellsFile) throws Exception {
        Inspector.load(setting("SK_INSPECT_LIBRARY"));
        Coverage.start(resourceDir, cellsFile);
        SKEngineActivity host = new SKEngineActivity();
        host.resourcePath = resourceDir;
        Check.equal(0, host.StartEngine(480, 320, false, 480, 320), "the library starts");
        for (int frame = 1; frame <= FRAMES; frame++) {
            host.RunningEngineLoop();
            host.RunningEngineDraw();
        }
        List<String> faults = Arrays.asList(Coverage.faults());
        Check.equal(0, host.StopEngine(), "the library stops");
        return faults;
    }

    // The pack mirrored file by file (links), the sheet left out, the
    // picture's file a few bytes that are no texture.
    static void missing() throws Exception {
        Path pack = Paths.get(setting("SK_CONTENT_DIR"), "pack");
        Path mirror = Paths.get(setting("SK_COVERAGE_WORK"), "pack");
        mirror(pack, mirror);
        Files.delete(mirror.resolve(MAKER_SHEET + ".mct"));
        Files.delete(mirror.resolve(LOADING + ".mct"));
        Files.write(mirror.resolve(LOADING + ".mct"), "no texture".getBytes(StandardCharsets.US_ASCII));
        List<String> faults =
                bootFaults(mirror + "/", Paths.get(setting("SK_CONTENT_DIR"), "cells.txt").toString());
        Check.lines(Arrays.asList("missing " + MAKER_SHEET + ".mct", "refused " + LOADING + ".mct"),
                faults, "the missing sheet and the spoilt picture");
    }

    static void outside() throws Exception {
        Path content = Paths.get(setting("SK_CONTENT_DIR"));
        List<String> cells = new ArrayList<>();
        String logoCell = MAKER_SHEET + " 0 88 410 80";
        for (String line : Files.readAllLines(content.resolve("cells.txt"))) {
            cells.add(line.equals(logoCell) ? MAKER_SHEET + " 0 88 400 80" : line);
        }
        Check.isTrue(cells.contains(MAKER_SHEET + " 0 88 400 80"), "the cell list holds " + logoCell);
        Path fixture = Paths.get(setting("SK_COVERAGE_WORK"), "cells.txt");
        Files.createDirectories(fixture.getParent());
        Files.write(fixture, cells);
        List<String> faults = bootFaults(content.resolve("pack") + "/", fixture.toString());
        Check.lines(Arrays.asList("outside " + MAKER_SHEET + ".mct 0,88,410,80"), faults,
                "the maker's cell drawn past its cut cell");
    }

    static void mirror(Path from, Path to) throws IOException {
        if (Files.exists(to)) {
            try (Stream<Path> old = Files.walk(to)) {
                for (Path p : old.sorted((a, b) -> b.compareTo(a)).collect(Collectors.toList())) {
                    Files.delete(p);
                }
            }
        }
        try (Stream<Path> files = Files.walk(from)) {
            for (Path p : files.collect(Collectors.toList())) {
                Path target = to.resolve(from.relativize(p).toString());
                if (Files.isDirectory(p)) {
                    Files.createDirectories(target);
                } else {
                    Files.createSymbolicLink(target, p.toAbsolutePath());
                }
            }
        }
    }
}
