// How a model is shaded and dressed; docs/drawing.md lists the fields and the shader values. A
// loaded material is shared by all its users for the life of the runtime.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/content/resources.h"

namespace marrowfen {

template <class T>
class Fields;

// All of a material that the shader reads. What is shaded alike can be drawn together.
struct Shading {
    Color color;
    float night = 0;
    float pulse = 0;
    bool plain = false;
    bool unlit = false;

    bool operator==(const Shading&) const = default;
};

// All of a material that decides which pieces of a model are drawn, and in what colours.
struct Outfit {
    static constexpr std::string_view kUndressed = "undressed";
    static constexpr std::string_view kBlushing = "blushing";

    std::vector<std::pair<std::string, Color>> colors;
    std::vector<std::string> tags;

    bool operator==(const Outfit&) const = default;
};

class Material {
public:
    // Identifies a shader value.
    enum class Property { XZ, DayToNight, ExpressionSwitch, ClothT };
    // Fails on any name but "_XZ", "_DayToNight", "_ExpressionSwitch" and "_clothT".
    static Property PropertyNamed(std::string_view name);

    Material(const Json& content, const std::string& path);
    static void Describe(Fields<Material>& fields);
    // A material that follows the shader values of `source` until it is given its own. Its name
    // begins with the name of `source`.
    static Asset<Material> CopyOf(const Asset<Material>& source);

    // The last part of its path.
    const std::string& Name() const { return _name; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Value(Property property) const;
    void SetValue(Property property, float value);

    Shading GetShading() const;
    Outfit GetOutfit() const;
    // Changes whenever the outfit does, and is cheaper to ask for.
    int OutfitSwitches() const;

private:
    void SetValues(const std::vector<std::pair<std::string, float>>& values);

    std::string _name;
    Asset<Material> _base;
    Color _color;
    bool _plain = false;
    bool _unlit = false;
    bool _nightOnly = false;
    std::vector<std::pair<std::string, Color>> _colors;
    std::vector<std::string> _tags;
    std::vector<std::pair<Property, float>> _values;
};

}  // namespace marrowfen
