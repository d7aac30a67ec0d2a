/*
 * Converts between UTF-8 in a std::string and Java strings, by way of a byte array and String's
 * own constructor and `getBytes`. Each direction works inside a local frame that frees its
 * temporaries, and clears any exception last.
 */
#include "host/jni/JavaStrings.h"

namespace petaloom::jni {
namespace {

constexpr const char* kCharset = "UTF-8";
// `decode` makes the most references: the byte array, the charset name, the class and the new
// string.
constexpr jint kLocalReferences = 4;

jobject decode(JNIEnv& env, const std::string& utf8) {
    const auto length = static_cast<jsize>(utf8.size());
    const jbyteArray bytes = env.NewByteArray(length);
    // Each step runs only if the one before succeeded, because a failed one leaves an exception
    // pending and JNI forbids most calls until it is cleared.
    const jstring charset = bytes ? env.NewStringUTF(kCharset) : nullptr;
    const jclass type = charset ? env.FindClass("java/lang/String") : nullptr;
    if (!type) return nullptr;
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(utf8.data()));
    return env.NewObject(type, env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes, charset);
}

std::optional<std::string> encode(JNIEnv& env, jstring string) {
    const jmethodID getBytes = env.GetMethodID(env.GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    const jstring charset = env.NewStringUTF(kCharset);
    const auto bytes = charset ? static_cast<jbyteArray>(env.CallObjectMethod(string, getBytes, charset)) : nullptr;
    if (clearException(env) || !bytes) return {};

    const jsize length = env.GetArrayLength(bytes);
    std::string utf8(length, '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

}  // namespace

jstring toJava(JNIEnv& env, const std::string& utf8) {
    // Popping the frame with a result frees everything made in it and hands that one object back
    // as a new reference in the caller's frame.
    const jobject string =
        env.PushLocalFrame(kLocalReferences) == JNI_OK ? env.PopLocalFrame(decode(env, utf8)) : nullptr;
    clearException(env);
    return static_cast<jstring>(string);
}

std::optional<std::string> fromJava(JNIEnv& env, jstring string) {
    std::optional<std::string> utf8;
    if (string && env.PushLocalFrame(kLocalReferences) == JNI_OK) {
        utf8 = encode(env, string);
        env.PopLocalFrame(nullptr);
    }
    clearException(env);
    return utf8;
}

bool clearException(JNIEnv& env) {
    const bool pending = env.ExceptionCheck();
    env.ExceptionClear();
    return pending;
}

}  // namespace petaloom::jni
