#pragma once

#include <utility>

#include "engine/Engine.h"

namespace petaloom {

using namespace engine;

// In seconds.
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

}  // namespace petaloom

/// Declares the private member `Name`, its start value and the public pair `getName` and `setName`.
/// The setter changes memory only. What follows the macro is private.
#define PROPERTY(Type, Name, ...)        \
public:                                  \
    virtual Type get##Name() const {     \
        return Name;                     \
    }                                    \
    virtual void set##Name(Type value) { \
        Name = std::move(value);         \
    }                                    \
                                         \
private:                                 \
    Type Name {                          \
        __VA_ARGS__                      \
    }
