package org.skengine.test;

import java.io.ByteArrayInputStream;
import java.io.DataInputStream;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * A save file (".bbf") read back as the engine wrote it: a count of
 * entries, each a key, a type and its value (type 1 a block of bytes, 2 a
 * text, any other a 32-bit number); counts, lengths and numbers
 * most significant byte first, the numbers inside a block least
 * significant first.
 */
final class SaveFile {
    private SaveFile() {}

    /** Every entry by key, in the file's order: numbers as Integer, blocks as byte[], texts as String. */
    static Map<String, Object> entries(byte[] bytes) throws IOException {
        DataInputStream in = new DataInputStream(new ByteArrayInputStream(bytes));
        Map<String, Object> entries = new LinkedHashMap<>();
        int count = in.readUnsignedShort();
        for (int i = 0; i < count; i++) {
            String key = text(in);
            int type = in.readInt();
            Object value;
            if (type == 1) {
                byte[] block = new byte[in.readInt()];
                in.readFully(block);
                value = block;
            } else if (type == 2) {
                value = text(in);
            } else {
                value = in.readInt();
            }
            entries.put(key, value);
        }
        return entries;
    }

    /** The entries of the file. */
    static Map<String, Object> read(Path file) throws IOException {
        return entries(Files.readAllBytes(file));
    }

    /** The number entries of the file by key (its blocks and texts left out). */
    static Map<String, Integer> numbers(Path file) throws IOException {
        Map<String, Integer> out = new LinkedHashMap<>();
        for (Map.Entry<String, Object> entry : read(file).entrySet()) {
            if (entry.getValue() instanceof Integer) out.put(entry.getKey(), (Integer) entry.getValue());
        }
        return out;
    }

    /** The bytes of the file's block entry by key; null without one. */
    static byte[] block(Path file, String key) throws IOException {
        Object value = read(file).get(key);
        return value instanceof byte[] ? (byte[]) value : null;
    }

    /** Entry i of a block of 32-bit numbers. */
    static int element(Map<String, Object> saved, String key, int i) {
        byte[] b = (byte[]) saved.get(key);
        return (b[4 * i] & 0xff) | (b[4 * i + 1] & 0xff) << 8 | (b[4 * i + 2] & 0xff) << 16
                | (b[4 * i + 3] & 0xff) << 24;
    }

    /** Entry i of a block of flag bytes. */
    static int flag(Map<String, Object> saved, String key, int i) {
        return ((byte[]) saved.get(key))[i];
    }

    private static String text(DataInputStream in) throws IOException {
        byte[] bytes = new byte[in.readUnsignedShort()];
        in.readFully(bytes);
        return new String(bytes, StandardCharsets.UTF_8);
    }
}
