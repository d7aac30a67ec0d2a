#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// A bool is kept as the number 0 or 1.
using StoredValue = std::variant<std::int64_t, std::string>;
using StoredValues = std::map<std::string, StoredValue>;

/// Where the store keeps its values between runs.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;

    virtual StoredValues load() = 0;
    /// Writes all of the changes or none of them. A backend that returns false has reported why.
    virtual bool write(const StoredValues& changes) = 0;
};

/// The player's persistent state. There is nothing to flush: the director commits all that a frame
/// wrote as one transaction, so values that are set together are saved together or not at all.
class Store {
public:
    explicit Store(StoreBackend& backend) : _backend(backend), _values(backend.load()) {}

    // A missing key reads as false, 0 or "". A value of the other type is converted; ints are clamped to 32 bits.
    bool getBool(const std::string& key) const { return getInt(key) != 0; }
    int getInt(const std::string& key) const;
    std::string getString(const std::string& key) const;

    void setBool(const std::string& key, bool value) { setInt(key, value); }
    void setInt(const std::string& key, int value) { set(key, std::int64_t{value}); }
    void setString(const std::string& key, std::string value) { set(key, std::move(value)); }

    /// Hands the pending changes to the backend. After a failure they stay pending for the next commit.
    bool commit();

private:
    void set(const std::string& key, StoredValue value);

    StoreBackend& _backend;
    StoredValues _values;
    StoredValues _pending;
};

}  // namespace engine
