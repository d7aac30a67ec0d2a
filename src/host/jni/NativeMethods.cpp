// What libpetaloom.so offers to Java. docs/android-host.md describes the other side.

#include <mutex>

#include "core/AppDelegate.h"
#include "core/HostCallbacks.h"
#include "host/jni/JavaHost.h"
#include "host/jni/JavaStrings.h"
#include "platform/Launch.h"

using namespace petaloom;
using jni::fromJava;

/// The head of a native method of a class in com.quadrivo.petaloom.
#define NATIVE(Class, method) extern "C" JNIEXPORT void JNICALL Java_com_quadrivo_petaloom_##Class##_##method

namespace {

std::mutex oneRun;
std::atomic<bool> stopRequested;
thread_local bool onFrameThread = false;

void throwToJava(JNIEnv& env, const std::string& message) {
    const jclass type = env.FindClass("java/lang/IllegalStateException");
    if (!type) return;
    const jmethodID constructor = env.GetMethodID(type, "<init>", "(Ljava/lang/String;)V");
    if (const jobject exception = env.NewObject(type, constructor, jni::toJava(env, message))) {
        env.Throw(static_cast<jthrowable>(exception));
    }
}

}  // namespace

NATIVE(AppActivity, runGame)(JNIEnv* env, jclass activity, jstring assets, jstring data, jint width, jint height) {
    const std::unique_lock running(oneRun, std::try_to_lock);
    if (!running) return throwToJava(*env, "the game is already running");

    onFrameThread = true;
    try {
        platform::Launch launch{fromJava(*env, assets).value_or(""), fromJava(*env, data).value_or("")};
        if (width > 0 && height > 0) launch.screen = engine::Size{width, height};
        AppDelegate game;
        jni::JavaHost host(*env, activity);
        platform::runInWindow(game, host, launch, stopRequested);
    } catch (const std::exception& error) {
        throwToJava(*env, error.what());
    }
    onFrameThread = false;
    // Cleared at the end and not at the start, so that a stop which overtakes the start is not lost.
    stopRequested = false;
}

NATIVE(AppActivity, stopGame)(JNIEnv*, jclass) {
    stopRequested = true;
}

NATIVE(AppActivity, fnCurrentCountry)(JNIEnv* env, jclass, jstring code) {
    // This one acts at once, so it cannot be taken from another thread. It would be too late by then anyway.
    if (const auto language = fromJava(*env, code); language && onFrameThread) callbacks::fnCurrentCountry(*language);
}

NATIVE(AppActivity, getDeviceMemorySize)(JNIEnv*, jclass, jint memoryClass) {
    callbacks::getDeviceMemorySize(memoryClass);
}

NATIVE(AppActivity, GoogleConnectedCall)(JNIEnv*, jclass) {
    callbacks::GoogleConnectedCall();
}

NATIVE(AppActivity, GoogleDisConnectedCall)(JNIEnv*, jclass) {
    callbacks::GoogleDisConnectedCall();
}

NATIVE(AppActivity, ReciveAdId)(JNIEnv* env, jclass, jstring id, jstring version) {
    callbacks::ReciveAdId(fromJava(*env, id).value_or(""), fromJava(*env, version).value_or(""));
}

NATIVE(AppActivity, StartPlaySoundBG)(JNIEnv*, jclass) {
    callbacks::StartPlaySoundBG();
}

NATIVE(AppActivity, CompleteAD)(JNIEnv*, jclass) {
    callbacks::CompleteAD();
}

NATIVE(AppActivity, PlayIntroAction)(JNIEnv*, jclass) {
    callbacks::PlayIntroAction();
}

NATIVE(AppActivity, fnAchievementUnlock)(JNIEnv* env, jclass, jstring id) {
    callbacks::fnAchievementUnlock(fromJava(*env, id).value_or(""));
}

NATIVE(AppActivity, fnResume)(JNIEnv*, jclass) {
    callbacks::fnResume();
}

NATIVE(MaxADRewardVideoAd, RewardTypeCall)(JNIEnv*, jclass, jint result) {
    callbacks::RewardTypeCall(result);
}
