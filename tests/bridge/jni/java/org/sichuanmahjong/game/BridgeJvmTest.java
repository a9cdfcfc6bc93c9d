package org.sichuanmahjong.game;

import static java.nio.charset.StandardCharsets.UTF_8;
import static org.junit.Assert.assertArrayEquals;
import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import org.junit.After;
import org.junit.AfterClass;
import org.junit.Before;
import org.junit.BeforeClass;
import org.junit.Test;

/**
 * The JNI host against a real JVM (run with -Xcheck:jni): the library is loaded as a phone's
 * host loads it, finds {@link HostActivity} in its load hook, and every request and callback
 * goes through JNI. The "game" thread plays the game's main thread: it starts the game, runs
 * the frames and makes every request; the host's callbacks come from other threads and must
 * take effect on the game thread at the next frame.
 */
public class BridgeJvmTest {
    private static final String PURCHASE_FAILED = "购买失败, 请重试";
    private static final int[] DEFAULT_SWITCHES = {0, 0, 1, 2, 1, 0, 1, 1, 0, 1};

    private static ExecutorService game;
    private static Thread gameThread;
    private HostActivity host;

    @BeforeClass
    public static void loadTheLibrary() throws Exception {
        game = Executors.newSingleThreadExecutor(work -> new Thread(work, "game"));
        gameThread = game.submit(Thread::currentThread).get();
        // Loaded by this class's loader, which also has the host class the load hook looks for.
        System.loadLibrary("mahjong_jni_probe");
    }

    @AfterClass
    public static void stopTheGameThread() {
        game.shutdown();
    }

    @Before
    public void startTheGame() throws Exception {
        host = new HostActivity(gameThread);
        HostActivity.instance = host;
        HostActivity.instanceFailure = null;
        assertTrue("the load hook installed the JNI host", onGame(GameProbe::start));
    }

    @After
    public void everythingRanOnTheGameThread() throws Exception {
        assertEquals("host calls off the game thread", List.of(), host.offGameThread);
        assertEquals("reports or log lines off the game thread", 0, (int) onGame(GameProbe::offMainThread));
        onGame(GameProbe::stop);
    }

    private static <T> T onGame(Callable<T> work) throws Exception {
        try {
            return game.submit(work).get();
        } catch (ExecutionException e) {
            throw e.getCause() instanceof Exception ? (Exception) e.getCause() : e;
        }
    }

    private static void onGame(Runnable work) throws Exception {
        onGame(() -> {
            work.run();
            return null;
        });
    }

    private static void frame() throws Exception {
        assertTrue("the frame ran on the game thread", onGame(GameProbe::frame));
    }

    private static String text(byte[] utf8) {
        return new String(utf8, UTF_8);
    }

    private static String trace() throws Exception {
        return text(onGame(GameProbe::trace));
    }

    /** Runs each report on a thread of its own, all released at once, and waits for them. */
    private static void fromHostThreads(int threads, java.util.function.IntConsumer report)
            throws Exception {
        CountDownLatch go = new CountDownLatch(1);
        List<Thread> started = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            final int index = t;
            Thread thread = new Thread(() -> {
                try {
                    go.await();
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                    return;
                }
                report.accept(index);
            }, "host-" + t);
            thread.start();
            started.add(thread);
        }
        go.countDown();
        for (Thread thread : started) {
            thread.join();
        }
    }

    // --- the game's requests ---

    @Test
    public void consentLoginAndExitReachTheirMethods() throws Exception {
        assertEquals(0, (int) onGame(GameProbe::callGreenPrivacy));
        onGame(GameProbe::postGreenPrivacey);
        assertEquals(1, (int) onGame(GameProbe::callGreenPrivacy));
        assertEquals(0, (int) onGame(GameProbe::callIsLogin));
        onGame(GameProbe::callLogin);
        assertEquals(1, (int) onGame(GameProbe::callIsLogin));
        onGame(GameProbe::callExitGame);
        onGame(GameProbe::callExchangeCode);
        assertEquals(List.of("getGreenPrivacy", "postGreenPrivacey", "getGreenPrivacy",
                "getIsLoginIn", "callLogin", "getIsLoginIn", "showExitDialog", "showExchangeDialog"),
                host.calls);
    }

    @Test
    public void toastTextArrivesAsTheJavaStringOfItsBytes() throws Exception {
        Object[][] cases = {
            {PURCHASE_FAILED.getBytes(UTF_8), PURCHASE_FAILED},
            {"🀄 胡了 😀".getBytes(UTF_8), "\uD83C\uDC04 胡了 \uD83D\uDE00"},
            // A stray byte, a cut-off character and the two-byte NUL of modified UTF-8.
            {new byte[] {'a', (byte) 0xFF, 'b'}, "a\uFFFDb"},
            {new byte[] {'x', (byte) 0xE4, (byte) 0xB8}, "x\uFFFD"},
            {new byte[] {(byte) 0xC0, (byte) 0x80, 'z'}, "\uFFFD\uFFFDz"},
            {new byte[0], ""},
        };
        List<String> expected = new ArrayList<>();
        for (Object[] c : cases) {
            onGame(() -> GameProbe.callShowToast((byte[]) c[0]));
            expected.add((String) c[1]);
        }
        assertEquals(expected, host.toasts);
        assertTrue(trace().contains("CallShowToast: 🀄 胡了 😀\n"));
    }

    @Test
    public void stringAnswersComeBackAsUtf8() throws Exception {
        host.versionName = "2.3.4 春节版";
        host.channel = "应用宝🀄";
        host.deviceId = "设备-42";
        assertEquals("2.3.4 春节版", text(onGame(GameProbe::callGetVersion)));
        assertEquals("应用宝🀄", text(onGame(GameProbe::callGetChannelID)));
        assertEquals("设备-42", text(onGame(GameProbe::callGetDeviceId)));
        // A lone surrogate has no UTF-8 form: it must not come back as modified UTF-8 bytes.
        host.channel = "a\uD83Cb";
        assertArrayEquals(new byte[] {'a', '?', 'b'}, onGame(GameProbe::callGetChannelID));
    }

    @Test
    public void purchaseRequestsCarryTheProductAndRecordTheOrder() throws Exception {
        host.deviceId = "设备-42";
        long before = System.currentTimeMillis() / 1000;
        onGame(() -> GameProbe.callBuyDiamondcount(3));
        long after = System.currentTimeMillis() / 1000;
        String order = text(onGame(GameProbe::callOrderId));
        assertTrue(order, order.startsWith("设备-42"));
        long seconds = Long.parseLong(order.substring("设备-42".length()));
        // The game reads the C library's time(), which on Linux is the kernel's coarse clock: it
        // may still show the second before the one the JVM read just ahead of the request.
        assertTrue(order, seconds >= before - 1 && seconds <= after);
        onGame(() -> GameProbe.callBuyWithSdk(6, 2));
        assertEquals(List.of("getDeviceId", "buyDiamondSend 3", "getDeviceId", "buyWithSdkSend 6 2"),
                host.calls);
        assertEquals("nothing is credited by a request", 1000, (int) onGame(GameProbe::coins));
    }

    @Test
    public void missingOrMistypedHostMethodsAreSkipped() throws Exception {
        onGame(() -> GameProbe.callSetPayType(2));
        assertEquals("", text(onGame(GameProbe::callGetExchangeCode)));
        onGame(GameProbe::callMoreGame);
        assertEquals(List.of(), host.calls);
        // The failed look-ups leave nothing pending: the next request goes through.
        onGame(GameProbe::callExitGame);
        assertEquals(List.of("showExitDialog"), host.calls);
    }

    @Test
    public void anExceptionThrownByTheHostEndsWithItsMethod() throws Exception {
        host.versionName = "3.0";
        assertEquals("3.0", text(onGame(GameProbe::callGetVersion)));
        host.failure = new IllegalStateException("商店不可用");
        onGame(GameProbe::callExitGame);
        onGame(() -> GameProbe.callShowToast(PURCHASE_FAILED.getBytes(UTF_8)));
        onGame(() -> GameProbe.callBuyDiamondcount(1));
        assertEquals(0, (int) onGame(GameProbe::callIsLogin));
        assertEquals("the last answer stays", "3.0", text(onGame(GameProbe::callGetVersion)));
        assertEquals("", text(onGame(GameProbe::callGetChannelID)));
        assertEquals(8, host.calls.size());
        host.failure = null;
        HostActivity.instanceFailure = new IllegalStateException("no activity yet");
        onGame(GameProbe::callExitGame);
        assertEquals(0, (int) onGame(GameProbe::callGreenPrivacy));
        HostActivity.instanceFailure = null;
        onGame(GameProbe::callLogin);
        assertEquals(1, (int) onGame(GameProbe::callIsLogin));
        assertEquals(10, host.calls.size());
    }

    @Test
    public void nullAnswersAreNoAnswers() throws Exception {
        host.versionName = "4.5";
        assertEquals("4.5", text(onGame(GameProbe::callGetVersion)));
        host.versionName = null;
        assertEquals("4.5", text(onGame(GameProbe::callGetVersion)));
        assertEquals("", text(onGame(GameProbe::callGetChannelID)));
        onGame(() -> GameProbe.callBuyDiamondcount(2));
        assertTrue(text(onGame(GameProbe::callOrderId)).matches("[0-9]+"));
        // No live activity: every request is skipped.
        HostActivity.instance = null;
        onGame(GameProbe::callExitGame);
        onGame(() -> GameProbe.callShowToast("看不见".getBytes(UTF_8)));
        assertEquals(0, (int) onGame(GameProbe::callGreenPrivacy));
        assertEquals(List.of(), host.toasts);
        assertFalse(host.calls.contains("showExitDialog"));
        // Null arrays from the host.
        host.dealParamList(null);
        host.dealExchangeCode(null);
        frame();
        assertArrayEquals("an empty list arrived", new int[] {1, 0, 1, 2, 1, 0, 1, 1, 0, 1},
                onGame(GameProbe::switches));
    }

    // --- the host's callbacks ---

    @Test
    public void purchasesFromManyHostThreadsAreCreditedOnTheGameThread() throws Exception {
        final int threads = 8;
        final int each = 25;
        int expectedCoins = 1000;
        int failures = 0;
        for (int t = 0; t < threads; ++t) {
            for (int i = 0; i < each; ++i) {
                final int productId = 1 + (t + i) % 7;
                expectedCoins += coinsFor(productId);
                failures += i % 5 == 0 ? 1 : 0;
                onGame(() -> GameProbe.callBuyDiamondcount(productId));
            }
        }
        // Each success twice, as a store that re-delivers sends it: credited once.
        fromHostThreads(threads, t -> {
            for (int i = 0; i < each; ++i) {
                host.orderSuccess(1 + (t + i) % 7);
                host.orderSuccess(1 + (t + i) % 7);
                if (i % 5 == 0) {
                    host.orderfaild();
                }
            }
            host.orderSuccess(0);
            host.orderSuccess(8);
        });
        assertEquals("nothing is credited before the next frame", 1000, (int) onGame(GameProbe::coins));
        assertEquals(List.of(), host.toasts);
        frame();
        assertEquals(expectedCoins, (int) onGame(GameProbe::coins));
        assertEquals(expectedCoins, (int) onGame(GameProbe::savedCoins));
        assertEquals(threads * each, onGame(GameProbe::paidQueue).length);
        assertEquals(failures, host.toasts.size());
        assertTrue(host.toasts.stream().allMatch(PURCHASE_FAILED::equals));
    }

    private static int coinsFor(int productId) {
        return new int[] {0, 60000, 120000, 250000, 400000, 200000, 270000, 350000}[productId];
    }

    @Test
    public void shortAndLongSwitchListsSetWhatTheyReach() throws Exception {
        fromHostThreads(1, t -> host.dealParamList(new int[] {-1, 0}));
        assertArrayEquals("not before the next frame", DEFAULT_SWITCHES, onGame(GameProbe::switches));
        frame();
        assertArrayEquals(new int[] {1, 1, 0, 2, 1, 0, 1, 1, 0, 1}, onGame(GameProbe::switches));

        int[] longList = new int[40];
        System.arraycopy(new int[] {1, 0, 3, 0, 7, 0, 9, 9, 9}, 0, longList, 0, 9);
        java.util.Arrays.fill(longList, 9, longList.length, 5);
        fromHostThreads(1, t -> host.dealParamList(longList));
        frame();
        assertArrayEquals(new int[] {1, 1, 0, 3, 0, 7, 0, 9, 9, 9}, onGame(GameProbe::switches));
    }

    @Test
    public void exchangeCodesExitConfirmAndNoticesAreLoggedOnTheGameThread() throws Exception {
        onGame(GameProbe::callExitGame);
        fromHostThreads(3, t -> {
            switch (t) {
                case 0 -> host.dealExchangeCode(new int[] {987654, 1});
                case 1 -> host.dealExchangeCode(new int[0]);
                default -> {
                    host.exitConfirm();
                    host.payShowAll();
                    host.payFailed();
                    host.mobilePayReady();
                    host.telecomPayReady();
                }
            }
        });
        assertFalse(trace().contains("987654"));
        assertFalse(trace().contains("exitConfirm"));
        frame();
        String lines = trace();
        assertTrue(lines, lines.contains("987654\n"));
        assertFalse(lines, lines.contains("\n1\n"));
        assertTrue(lines, lines.contains("exitConfirm\n"));
        assertEquals(1000, (int) onGame(GameProbe::coins));
        assertArrayEquals(DEFAULT_SWITCHES, onGame(GameProbe::switches));
        assertEquals(List.of("showExitDialog"), host.calls);
    }
}
