#pragma once

#include <jni.h>

#include "engine/Host.h"

namespace petaloom::jni {

/// The static methods of a Java class as the game's host. It lives inside one native call, on that call's thread.
class JavaHost final : public engine::Host {
public:
    JavaHost(JNIEnv& env, jclass activity) : _env(env), _activity(activity) {}

    /// A method that throws counts as called; its exception is logged and dropped.
    bool call(const std::string& method, const std::vector<engine::HostArgument>& arguments) override;

private:
    bool invoke(jmethodID method, const std::vector<engine::HostArgument>& arguments);

    JNIEnv& _env;
    jclass _activity;
};

}  // namespace petaloom::jni
