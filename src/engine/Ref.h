#pragma once

#include <memory>
#include <utility>

namespace engine {

/// A counted reference. Whoever holds one keeps the object alive, also after it has left the scene.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace engine
