package org.sichuanmahjong.game;

/**
 * The game's side of the test, in the library the test loads: a player record with the game's
 * receiver of the host's reports, frames, and the game's requests to the host. Every method but
 * {@link #offMainThread} belongs to the game's main thread (the test's "game" thread).
 */
final class GameProbe {
    private GameProbe() {}

    /** A fresh game (1000 coins, default switches); true when the library installed the host. */
    static native boolean start();

    static native void stop();

    /** One frame; false when it ran on another thread than the one that started the game. */
    static native boolean frame();

    static native int coins();

    /** The coins the record file holds, or -1 without a file. */
    static native int savedCoins();

    static native int[] paidQueue();

    /** IsReturn, then the nine switches in the order the host sends them (bools as 0 or 1). */
    static native int[] switches();

    /** Reports and trace lines that reached the game on any other thread than its main one. */
    static native int offMainThread();

    /** Every trace line so far, each ended by a newline, in UTF-8. */
    static native byte[] trace();

    static native void callExitGame();

    static native void callShowToast(byte[] utf8);

    static native int callGreenPrivacy();

    static native void postGreenPrivacey();

    static native void callLogin();

    static native int callIsLogin();

    static native byte[] callGetVersion();

    static native void callBuyDiamondcount(int productId);

    static native void callBuyWithSdk(int productId, int kind);

    static native byte[] callGetChannelID();

    static native void callSetPayType(int type);

    static native byte[] callGetExchangeCode();

    static native void callMoreGame();

    static native void callExchangeCode();

    static native byte[] callGetDeviceId();

    static native byte[] callOrderId();
}
