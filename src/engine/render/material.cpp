/*
 * Loads a material and turns its fields and shader values into a Shading for the shader and an
 * Outfit for choosing a mesh. A value that the material lacks is looked up in its base, so a
 * change to the base shows through. Two of the values act as switches that add tags to the outfit.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <array>

#include "engine/content/fields.h"

namespace marrowfen {
namespace {

// In the order of Material::Property.
constexpr std::array<std::string_view, 4> kPropertyNames = {"_XZ", "_DayToNight",
                                                            "_ExpressionSwitch", "_clothT"};
// The "_DayToNight" from which a night-only material fades in.
constexpr float kLightingUp = 0.5F;
constexpr float kSwitchedOn = 0.5F;
constexpr int kUndressedSwitch = 1;
constexpr int kBlushingSwitch = 2;

}  // namespace

Material::Property Material::PropertyNamed(std::string_view name) {
    const auto* found = std::ranges::find(kPropertyNames, name);
    if (found == kPropertyNames.end()) {
        Fail("there is no shader value \"{}\"", name);
    }
    // The index is the enum's value, so "_DayToNight" at index 1 becomes DayToNight; the two
    // orders must stay the same.
    return static_cast<Property>(found - kPropertyNames.begin());
}

Material::Material(const Json& content, const std::string& path)
    : _name(path.substr(path.rfind('/') + 1)) {
    ReadField(content, *this, {.source = path});
}

void Material::Describe(Fields<Material>& fields) {
    fields.Field("base", &Material::_base)
        .Field("color", &Material::_color)
        .Field("plain", &Material::_plain)
        .Field("unlit", &Material::_unlit)
        .Field("nightOnly", &Material::_nightOnly)
        .Field("colors", &Material::_colors)
        .Field("tags", &Material::_tags)
        .Field("values", &Material::SetValues);
}

Asset<Material> Material::CopyOf(const Asset<Material>& source) {
    auto copy = std::make_shared<Material>(*source);
    copy->_name += " (copy)";
    copy->_base = source;
    // Without values of its own the copy reads them from the source, live; colour, tags and flags
    // are copied now.
    copy->_values.clear();
    return copy;
}

float Material::Value(Property property) const {
    for (const auto& [key, value] : _values) {
        if (key == property) {
            return value;
        }
    }
    return _base ? _base->Value(property) : 0;
}

void Material::SetValue(Property property, float value) {
    // At most one entry per property remains, so Value can stop at its first match, and a later
    // duplicate wins.
    std::erase_if(_values, [property](const auto& entry) { return entry.first == property; });
    _values.emplace_back(property, value);
}

void Material::SetValues(const std::vector<std::pair<std::string, float>>& values) {
    for (const auto& [name, value] : values) {
        SetValue(PropertyNamed(name), value);
    }
}

Shading Material::GetShading() const {
    const float night = Value(Property::DayToNight);
    // For a night-only material, alpha 0.8 at night 0.75 becomes 0.8 * 0.25 = 0.2; at night 0.5 or
    // less it is 0.
    const float presence = _nightOnly ? Clamp01(night - kLightingUp) : 1;
    return {_color.WithAlpha(_color.a * presence), night, Value(Property::XZ), _plain, _unlit};
}

int Material::OutfitSwitches() const {
    return (Value(Property::ClothT) > kSwitchedOn ? kUndressedSwitch : 0) |
           (Value(Property::ExpressionSwitch) > kSwitchedOn ? kBlushingSwitch : 0);
}

Outfit Material::GetOutfit() const {
    // Outfits compare tag by tag in order, so the switched tags are appended in a fixed sequence.
    Outfit outfit{_colors, _tags};
    if (OutfitSwitches() & kUndressedSwitch) {
        outfit.tags.emplace_back(Outfit::kUndressed);
    }
    if (OutfitSwitches() & kBlushingSwitch) {
        outfit.tags.emplace_back(Outfit::kBlushing);
    }
    return outfit;
}

}  // namespace marrowfen
