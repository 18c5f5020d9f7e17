package harness;

// What the test asks of the Java side: load the game's library, call natives
// from this thread or from a thread of Java's own.
public final class JavaSide {
    public static void loadGame(String libraryPath) {
        System.load(libraryPath);
    }

    public static void sendMessage(String key, String value) {
        a.a.a.platform.nativeSendMessage2Cpp(key, value);
    }

    public static boolean hasInterstitialAd(String placement) {
        return a.a.a.platform.nativeIsHasQuorvidInterstitialAd(placement);
    }

    // The store's answer to a purchase, from a thread of the store's own.
    public static void answerPurchase(String order, int result) throws InterruptedException {
        Thread thread = new Thread(() -> org.utils.lib.NativeUtils.nativeOnPurchaseResult(order, result), "store");
        thread.start();
        thread.join();
    }

    // A purchase the store holds unfinished, paid or pending, as from an earlier run.
    public static void storeHolds(String order, int catalogueId, int state) {
        Store.hold(order, catalogueId, state);
    }

    // Calls the native from a new Java thread and waits for that thread to end.
    public static void sendMessageFromJavaThread(String key, String value) throws InterruptedException {
        Thread thread = new Thread(() -> a.a.a.platform.nativeSendMessage2Cpp(key, value), "java-side-caller");
        thread.start();
        thread.join();
    }

    // The ad helper's answers about one unit, as the Java ad layer sends them.
    public static void adLoaded(String key) {
        com.facebook.appevents.a.AdJniHelper.nativeOnAdLoaded(key);
    }

    public static void adLoadError(String key, boolean flag, String error) {
        com.facebook.appevents.a.AdJniHelper.nativeOnAdLoadError(key, flag, error);
    }

    public static void priceReady(String key, float price) {
        com.facebook.appevents.a.AdJniHelper.nativeCallbackOnPriceReady(key, price);
    }

    // The Java side's ad prompt: its two numbers, then the request to show it.
    public static void askAdPrompt(int count, int max) {
        org.utils.lib.NativeUtils.nativeAdPromptCount(count);
        org.utils.lib.NativeUtils.nativeMaxAdPromptNum(max);
        org.utils.lib.NativeUtils.nativeShowAdPrompt();
    }
}
