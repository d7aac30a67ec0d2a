#pragma once

#include <jni.h>

#include <optional>
#include <string>

/// JNI's own "UTF" functions speak a modified UTF-8 that garbles emoji, so these go through `java.lang.String`.
/// Neither leaves an exception pending or a local reference of its own behind.
namespace petaloom::jni {

/// A new local reference; null when Java is out of memory.
jstring toJava(JNIEnv& env, const std::string& utf8);

/// Nothing for a null string, or when Java is out of memory.
std::optional<std::string> fromJava(JNIEnv& env, jstring string);

/// Drops the pending Java exception and returns whether there was one.
bool clearException(JNIEnv& env);

}  // namespace petaloom::jni
