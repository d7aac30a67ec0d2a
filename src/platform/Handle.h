#pragma once

#include <memory>

namespace platform {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library, and hands it to that library's `release` in the end.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

}  // namespace platform
