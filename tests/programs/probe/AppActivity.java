package com.quadrivo.petaloom;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.LinkedBlockingQueue;

/**
 * An awkward host, which takes the place of the one in java/. It lacks most methods, throws from others and calls in
 * from the wrong threads with the wrong strings. It prints "passed" when the library has borne it all.
 */
public final class AppActivity {
    private static final String EXOTIC = "한국어 العربية 🌸";
    private static final BlockingQueue<String> subjects = new LinkedBlockingQueue<>();
    private static final BlockingQueue<String> rewards = new LinkedBlockingQueue<>();
    private static final BlockingQueue<String> reminders = new LinkedBlockingQueue<>();
    private static Thread frameThread;

    static native void runGame(String assetsFolder, String dataFolder, int width, int height);
    static native void stopGame();
    static native void fnCurrentCountry(String code);
    static native void getDeviceMemorySize(int memoryClass);
    static native void GoogleConnectedCall();
    static native void GoogleDisConnectedCall();
    static native void ReciveAdId(String id, String version);
    static native void StartPlaySoundBG();
    static native void CompleteAD();
    static native void PlayIntroAction();
    static native void fnAchievementUnlock(String id);
    static native void fnResume();

    static void getLocaleInfo() {
        fnCurrentCountry("ko");
        fnCurrentCountry(null);
    }

    static void fnNotification(String title, String message, String id, String time) {
        hand(reminders, message);
        throw new UnsupportedOperationException("no notifications here");
    }

    static void SendMail(String subject, String body) {
        hand(subjects, subject);
    }

    static void FirebaseAnalyticsSendLog(
            String event, String name, String value, String a, String b, String c, String d) {
        if (event.equals("Reward_Video")) hand(rewards, value);
    }

    /** The right name with the wrong signature counts as missing. */
    static void GoogleSigninForStart(int unexpected) {
        check(false, "a method was called by its name alone");
    }

    public static void main(String[] folders) throws InterruptedException {
        Thread.setDefaultUncaughtExceptionHandler((thread, error) -> check(false, error.toString()));
        System.loadLibrary("petaloom");
        callEverything();
        checkRefused(() -> runGame(null, null, 0, 0), "no assets");
        checkRefused(() -> runGame(EXOTIC, folders[1], 0, 0), EXOTIC);

        frameThread = new Thread(() -> runGame(folders[0], folders[1], 180, 320));
        frameThread.start();
        for (int day = 0; day < 10; day++) {
            check(reminders.take().matches(".*\\p{IsHangul}.*"), "the locale was not taken inside the call");
        }
        checkRefused(() -> runGame(folders[0], folders[1], 0, 0), "already running");
        callEverything();
        checkStringsSurvive();
        checkARewardPaysOnce();
        checkNoReferencesPileUp();

        GoogleConnectedCall();
        waitForAFrame();
        stopGame();
        frameThread.join();
        callEverything();
        System.out.println("passed");
    }

    private static void callEverything() {
        fnCurrentCountry("de");
        getDeviceMemorySize(1);
        GoogleDisConnectedCall();
        MaxADRewardVideoAd.RewardTypeCall(0);
        StartPlaySoundBG();
        CompleteAD();
        PlayIntroAction();
        fnAchievementUnlock(null);
        fnResume();
    }

    private static void checkStringsSurvive() throws InterruptedException {
        ReciveAdId(EXOTIC, "2.0");
        check(subjects.take().equals("[CRM] Quadrivo : Petaloom v2.0, Android " + EXOTIC + " Support"), "garbled");
        ReciveAdId(null, null);
        check(subjects.take().equals("[CRM] Quadrivo : Petaloom v, Android  Support"), "null is not empty");
    }

    private static void checkARewardPaysOnce() throws InterruptedException {
        MaxADRewardVideoAd.RewardTypeCall(MaxADRewardVideoAd.AD_RESULT_REWARDED);
        waitForAFrame();
        check(List.copyOf(rewards).equals(List.of("Show_Retry")), "paid: " + rewards);
    }

    /** A string that the library still refers to cannot be collected. */
    private static void checkNoReferencesPileUp() throws InterruptedException {
        List<WeakReference<String>> received = new ArrayList<>();
        for (int mail = 0; mail < 1000; mail++) ReciveAdId("id", "1");
        for (int mail = 0; mail < 1000; mail++) received.add(new WeakReference<>(subjects.take()));
        waitForAFrame();
        System.gc();
        check(received.stream().allMatch(subject -> subject.get() == null), "local references pile up");
    }

    /** Calls act in their order, so once this one is answered all before it have acted. */
    private static void waitForAFrame() throws InterruptedException {
        ReciveAdId("", "");
        subjects.take();
    }

    private static void hand(BlockingQueue<String> queue, String value) {
        check(Thread.currentThread() == frameThread, "the game acted on " + Thread.currentThread());
        queue.add(value);
    }

    private static void checkRefused(Runnable run, String reason) {
        try {
            run.run();
            check(false, "not refused: " + reason);
        } catch (IllegalStateException error) {
            check(error.getMessage().contains(reason), error.getMessage());
        }
    }

    /** Halts, because the library would swallow an exception. */
    private static void check(boolean holds, String otherwise) {
        if (holds) return;
        System.out.println("failed: " + otherwise);
        Runtime.getRuntime().halt(1);
    }
}
