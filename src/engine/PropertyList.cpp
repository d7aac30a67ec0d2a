/*
 * Copies the XML into a tree of dictionaries by recursion, so the result no longer needs the
 * buffer that it was read from. A look-up of a missing name gives an empty text, the fallback or
 * one shared empty dictionary, which lets calls be chained without checks.
 */
#include "engine/PropertyList.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace engine {
namespace {

PropertyList readDictionary(pugi::xml_node element, std::string key) {
    PropertyList list{std::move(key), {}, {}};
    for (const pugi::xml_node name : element.children("key")) {
        const pugi::xml_node value = name.next_sibling();
        if (std::string_view(value.name()) == "dict") {
            list.dictionaries.push_back(readDictionary(value, name.child_value()));
        } else {
            // A repeated name keeps its last value, and an element without text is stored as an
            // empty one.
            list.values[name.child_value()] = value.child_value();
        }
    }
    return list;
}

}  // namespace

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata)) return {};
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root) return {};
    return readDictionary(root, "");
}

std::string PropertyList::text(const std::string& name) const {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

float PropertyList::number(const std::string& name, float fallback) const {
    const std::string digits = text(name);
    float value = fallback;
    // Text that starts with no number leaves the fallback in place, while "12px" reads as 12.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // `from_chars` also accepts "inf" and "nan".
    return std::isfinite(value) ? value : fallback;
}

const PropertyList& PropertyList::dictionary(const std::string& name) const {
    static const PropertyList kEmpty;
    for (const PropertyList& inner : dictionaries) {
        if (inner.key == name) return inner;
    }
    return kEmpty;
}

}  // namespace engine
