#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A dictionary of an XML property list. What it lacks reads as empty or 0.
struct PropertyList {
    /// Nothing for a file that is not a well-formed property list.
    static std::optional<PropertyList> parse(std::string_view xml);

    std::string text(const std::string& name) const;
    float number(const std::string& name, float fallback = 0) const;
    const PropertyList& dictionary(const std::string& name) const;

    std::string key;  ///< Under which it stands in its parent.
    std::map<std::string, std::string> values;
    std::vector<PropertyList> dictionaries;
};

}  // namespace engine
