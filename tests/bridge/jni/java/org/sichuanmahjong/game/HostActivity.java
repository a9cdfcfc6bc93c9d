package org.sichuanmahjong.game;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * The host activity class as a phone's host would write it, for the JVM test: the native
 * methods the library implements and the host methods the game calls. Every host method
 * records its call (and whether it came on the game's thread); answers, a thrown exception
 * and the live instance are set by the test. Left out on purpose: {@code setPayType} and
 * {@code getExchangeCode}; {@code showMoreGame} has the wrong signature.
 */
public class HostActivity {
    static volatile HostActivity instance;

    /** The live activity, as the library asks for it before every call. */
    public static Object getInstance() {
        if (instanceFailure != null) {
            throw instanceFailure;
        }
        return instance;
    }

    static volatile RuntimeException instanceFailure;

    final Thread gameThread;
    final List<String> calls = Collections.synchronizedList(new ArrayList<>());
    final List<String> offGameThread = Collections.synchronizedList(new ArrayList<>());
    final List<String> toasts = Collections.synchronizedList(new ArrayList<>());
    volatile RuntimeException failure;
    volatile int privacy;
    volatile int loggedIn;
    volatile String versionName;
    volatile String channel;
    volatile String deviceId;

    HostActivity(Thread gameThread) {
        this.gameThread = gameThread;
    }

    // --- implemented by the library; callable on any thread ---
    public native void orderSuccess(int productId);

    public native void orderfaild();

    public native void dealParamList(int[] values);

    public native void dealExchangeCode(int[] values);

    public native void exitConfirm();

    public native void payShowAll();

    public native void payFailed();

    public native void mobilePayReady();

    public native void telecomPayReady();

    // --- called by the game ---
    public void showExitDialog() {
        record("showExitDialog");
    }

    public void showToast(String text) {
        record("showToast");
        toasts.add(text);
    }

    public int getGreenPrivacy() {
        record("getGreenPrivacy");
        return privacy;
    }

    public void postGreenPrivacey() {
        record("postGreenPrivacey");
        privacy = 1;
    }

    public void callLogin() {
        record("callLogin");
        loggedIn = 1;
    }

    public int getIsLoginIn() {
        record("getIsLoginIn");
        return loggedIn;
    }

    public String getVersionName() {
        record("getVersionName");
        return versionName;
    }

    public void buyDiamondSend(int productId) {
        record("buyDiamondSend " + productId);
    }

    public void buyWithSdkSend(int productId, int kind) {
        record("buyWithSdkSend " + productId + " " + kind);
    }

    public String getChannelID() {
        record("getChannelID");
        return channel;
    }

    public void showExchangeDialog() {
        record("showExchangeDialog");
    }

    public String getDeviceId() {
        record("getDeviceId");
        return deviceId;
    }

    /** Not the "()V" the library looks for: the call must not reach it. */
    public int showMoreGame() {
        record("showMoreGame");
        return 1;
    }

    private void record(String call) {
        calls.add(call);
        if (Thread.currentThread() != gameThread) {
            offGameThread.add(call + " on " + Thread.currentThread().getName());
        }
        if (failure != null) {
            throw failure;
        }
    }
}
