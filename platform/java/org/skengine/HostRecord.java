package org.skengine;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * Every call the desktop host received from the engine, in order, each as its
 * method name and its arguments. Tests assert on the lines ({@link #lines()}),
 * which spell a call the way it reads in the source: {@code SetBGM(3, 0.5, 1, 0)},
 * texts in double quotes, byte arrays as hex ({@code [01 ff]}), none as null.
 */
public final class HostRecord {
    /** One call as received. */
    public static final class Call {
        public final String name;
        public final Object[] args;

        Call(String name, Object[] args) {
            this.name = name;
            this.args = args;
        }

        @Override
        public String toString() {
            StringBuilder line = new StringBuilder(name).append('(');
            for (int i = 0; i < args.length; i++) {
                if (i > 0) line.append(", ");
                line.append(format(args[i]));
            }
            return line.append(')').toString();
        }
    }

    private final List<Call> calls = new ArrayList<>();

    /** Records one call; byte arrays are copied, so later changes do not show. */
    public synchronized void add(String name, Object... args) {
        Object[] kept = args.clone();
        for (int i = 0; i < kept.length; i++) {
            if (kept[i] instanceof byte[]) kept[i] = ((byte[]) kept[i]).clone();
        }
        calls.add(new Call(name, kept));
    }

    public synchronized List<Call> calls() {
        return new ArrayList<>(calls);
    }

    /** Every call as a line, in order. */
    public synchronized List<String> lines() {
        List<String> lines = new ArrayList<>();
        for (Call call : calls) lines.add(call.toString());
        return lines;
    }

    /** The lines of the calls of the named methods only, in order. */
    public synchronized List<String> lines(String... names) {
        List<String> wanted = Arrays.asList(names);
        List<String> lines = new ArrayList<>();
        for (Call call : calls) {
            if (wanted.contains(call.name)) lines.add(call.toString());
        }
        return lines;
    }

    /** The lines of every call except those of the named methods. */
    public synchronized List<String> linesExcept(String... names) {
        List<String> unwanted = Arrays.asList(names);
        List<String> lines = new ArrayList<>();
        for (Call call : calls) {
            if (!unwanted.contains(call.name)) lines.add(call.toString());
        }
        return lines;
    }

    public synchronized int count(String name) {
        int count = 0;
        for (Call call : calls) {
            if (call.name.equals(name)) count++;
        }
        return count;
    }

    public synchronized void clear() {
        calls.clear();
    }

    static String format(Object value) {
        if (value == null) return "null";
        if (value instanceof String) return '"' + (String) value + '"';
        if (value instanceof byte[]) {
            StringBuilder hex = new StringBuilder("[");
            byte[] bytes = (byte[]) value;
            for (int i = 0; i < bytes.length; i++) {
                if (i > 0) hex.append(' ');
                hex.append(String.format("%02x", bytes[i] & 0xff));
            }
            return hex.append(']').toString();
        }
        return String.valueOf(value);
    }
}
