package harness;

import java.util.LinkedHashMap;
import java.util.Map;

// The store behind the stand-in: it keeps each purchase the game has not
// finished and hands the list over, from a thread of its own, when asked.
public final class Store {
    private static final class Purchase {
        final int catalogueId;
        final int state;
        Purchase(int catalogueId, int state) { this.catalogueId = catalogueId; this.state = state; }
    }
    private static final Map<String, Purchase> unfinished = new LinkedHashMap<>();

    public static synchronized void hold(String order, int catalogueId, int state) {
        unfinished.put(order, new Purchase(catalogueId, state));
    }

    public static synchronized void finish(String order) {
        unfinished.remove(order);
    }

    public static synchronized int unfinishedCount() {
        return unfinished.size();
    }

    public static void deliverUnfinished() {
        final Map<String, Purchase> copy;
        synchronized (Store.class) {
            copy = new LinkedHashMap<>(unfinished);
        }
        Thread thread = new Thread(() -> {
            for (Map.Entry<String, Purchase> held : copy.entrySet())
                org.utils.lib.NativeUtils.nativeOnUnfinishedPurchase(held.getKey(), held.getValue().catalogueId,
                        held.getValue().state);
        }, "store");
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }
}
