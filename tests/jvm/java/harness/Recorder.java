package harness;

import java.util.ArrayList;
import java.util.List;

// What the stand-in Java classes were called with, one line per call.
// Texts are written as their code points, so the check does not depend on
// any conversion on the way back.
public final class Recorder {
    private static final List<String> calls = new ArrayList<>();
    // The next call of a stand-in method named so throws.
    private static String throwIn = "";

    public static synchronized void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) line.append(", ");
            line.append(describe(args[i]));
        }
        calls.add(line.append(')').toString());
        if (method.equals(throwIn)) {
            throwIn = "";
            throw new IllegalStateException("stand-in " + method + " fails on purpose");
        }
    }

    // All calls since the last take, one per line.
    public static synchronized String take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    public static synchronized void throwNextCallOf(String method) {
        throwIn = method;
    }

    static String describe(Object value) {
        if (value instanceof String) {
            StringBuilder text = new StringBuilder("\"");
            ((String) value).codePoints().forEach(c -> text.append(c < 0x80 && c != '"' && c != '\\'
                    ? String.valueOf((char) c) : String.format("\\u{%x}", c)));
            return text.append('"').toString();
        }
        if (value instanceof byte[]) {
            StringBuilder bytes = new StringBuilder("[");
            for (byte b : (byte[]) value) bytes.append(String.format("%02x", b & 0xff));
            return bytes.append(']').toString();
        }
        return String.valueOf(value);
    }
}
