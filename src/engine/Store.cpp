/*
 * Serves reads from memory and collects changed values in a second map until commit passes them to
 * the backend.
 */
#include "engine/Store.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace engine {

int Store::getInt(const std::string& key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return 0;
    const auto* words = std::get_if<std::string>(&found->second);
    // Text is read up to its first non-digit, so "12ab" gives 12 and "abc" gives 0.
    const std::int64_t number = words ? std::strtoll(words->c_str(), nullptr, 10) : std::get<0>(found->second);
    return static_cast<int>(std::clamp<std::int64_t>(number, INT_MIN, INT_MAX));
}

std::string Store::getString(const std::string& key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return "";
    const auto* words = std::get_if<std::string>(&found->second);
    return words ? *words : std::to_string(std::get<0>(found->second));
}

void Store::set(const std::string& key, StoredValue value) {
    const auto found = _values.find(key);
    // Setting an equal value leaves nothing pending, which spares the backend a write.
    if (found != _values.end() && found->second == value) return;
    _values[key] = value;
    _pending[key] = std::move(value);
}

bool Store::commit() {
    if (!_pending.empty() && _backend.write(_pending)) _pending.clear();
    return _pending.empty();
}

}  // namespace engine
