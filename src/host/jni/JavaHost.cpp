/*
 * Calls static void methods of a Java class by name, working out each signature from the arguments
 * given. `call` finds the method and opens a frame for local references, `invoke` turns the
 * arguments into Java values and makes the call, and `call` then drops any exception and closes
 * the frame.
 */
#include "host/jni/JavaHost.h"

#include "engine/Log.h"
#include "host/jni/JavaStrings.h"

namespace petaloom::jni {

using engine::HostArgument;

namespace {

// An int followed by a string gives "(ILjava/lang/String;)V". The lookup matches exactly, so the
// Java method must take those types in that order and return void.
std::string signatureOf(const std::vector<HostArgument>& arguments) {
    std::string signature = "(";
    for (const auto& argument : arguments) {
        signature += std::holds_alternative<int>(argument) ? "I" : "Ljava/lang/String;";
    }
    return signature + ")V";
}

}  // namespace

bool JavaHost::call(const std::string& method, const std::vector<HostArgument>& arguments) {
    const jmethodID found = _env.GetStaticMethodID(_activity, method.c_str(), signatureOf(arguments).c_str());
    // The frame loop does not return to Java for the whole run, so nothing else would free the local references.
    if (!found || _env.PushLocalFrame(static_cast<jint>(arguments.size())) != JNI_OK) {
        clearException(_env);
        return false;
    }
    const bool called = invoke(found, arguments);
    if (clearException(_env)) engine::logLine("The host's %s threw an exception", method.c_str());
    _env.PopLocalFrame(nullptr);
    return called;
}

bool JavaHost::invoke(jmethodID method, const std::vector<HostArgument>& arguments) {
    std::vector<jvalue> values;
    for (const auto& argument : arguments) {
        if (const int* number = std::get_if<int>(&argument)) {
            values.push_back({.i = *number});
        } else {
            values.push_back({.l = toJava(_env, std::get<std::string>(argument))});
            // A string that could not be made stops the call before Java is entered.
            if (!values.back().l) return false;
        }
    }
    _env.CallStaticVoidMethodA(_activity, method, values.data());
    return true;
}

}  // namespace petaloom::jni
