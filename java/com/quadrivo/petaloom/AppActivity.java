package com.quadrivo.petaloom;

import java.util.Locale;
import java.util.Set;
import java.util.concurrent.CompletableFuture;

/**
 * The smallest complete host, for a plain JDK: it runs the game, answers from other threads as a phone's services
 * would, and prints whatever a phone would have passed on. docs/android-host.md explains each method.
 */
public final class AppActivity {
    private static final String VERSION = "1.0.0";

    static {
        System.loadLibrary("petaloom");
    }

    private AppActivity() {}

    public static void main(String[] arguments) {
        if (arguments.length != 2) {
            System.err.println("usage: AppActivity ASSETS_FOLDER DATA_FOLDER");
            System.exit(1);
        }
        try {
            play(arguments[0], arguments[1]);
        } catch (IllegalStateException error) {
            System.err.println("petaloom: " + error.getMessage());
            System.exit(1);
        }
    }

    private static void play(String assetsFolder, String dataFolder) {
        // On a signal the JVM ends when its hooks have, so this one waits until the game has saved.
        CompletableFuture<Void> ended = new CompletableFuture<>();
        Runtime.getRuntime().addShutdownHook(new Thread(() -> {
            stopGame();
            ended.join();
        }));
        try {
            runGame(assetsFolder, dataFolder, 0, 0);
        } finally {
            ended.complete(null);
        }
    }

    // What the library offers

    public static native void runGame(String assetsFolder, String dataFolder, int width, int height);
    public static native void stopGame();
    public static native void fnCurrentCountry(String code);
    public static native void getDeviceMemorySize(int memoryClass);
    public static native void GoogleConnectedCall();
    public static native void GoogleDisConnectedCall();
    public static native void ReciveAdId(String id, String version);
    public static native void StartPlaySoundBG();
    public static native void CompleteAD();
    public static native void PlayIntroAction();
    public static native void fnAchievementUnlock(String id);
    public static native void fnResume();

    // What the game asks, and gets an answer to

    public static void getLocaleInfo() {
        Locale locale = Locale.getDefault();
        boolean traditional = locale.getLanguage().equals("zh")
                && (locale.getScript().equals("Hant") || Set.of("TW", "HK", "MO").contains(locale.getCountry()));
        fnCurrentCountry(traditional ? "zt" : locale.getLanguage());
    }

    public static void ShowADs(int kind) {
        if (kind == MaxADRewardVideoAd.AD_KIND_REWARD_VIDEO) {
            later(() -> MaxADRewardVideoAd.RewardTypeCall(MaxADRewardVideoAd.AD_RESULT_REWARDED));
        }
    }

    public static void GoogleSignin() { later(AppActivity::GoogleConnectedCall); }
    public static void GoogleSigninForStart() { GoogleSignin(); }
    public static void GoogleSignout() { later(AppActivity::GoogleDisConnectedCall); }
    public static void getAdId() { later(() -> ReciveAdId("jdk", VERSION)); }

    // What the game only tells

    public static void AddGamePlayCount(int count) { print("game " + count); }
    public static void Banner_Hide() { print("hide banner"); }
    public static void ShowLeaderboard1() { print("show leaderboard"); }
    public static void ShowAchievement() { print("show achievements"); }
    public static void GoReview() { print("show store page"); }
    public static void SendMail(String subject, String body) { print("mail", subject, body); }
    public static void unlockLeaderboardItem(String id, int score) { print("score " + score, id); }
    public static void unlockAchievementItem(String id) { print("achievement", id); }

    public static void fnNotification(String title, String message, String id, String time) {
        print("notification", title, message, id, time);
    }

    public static void FirebaseAnalyticsSendLog(
            String event, String parameter, String value, String extra1, String extra2, String extra3, String extra4) {
        print("analytics", event, parameter, value, extra1, extra2, extra3, extra4);
    }

    private static void later(Runnable answer) {
        new Thread(answer).start();
    }

    private static void print(String... fields) {
        System.out.println(String.join("\t", fields));
    }
}
