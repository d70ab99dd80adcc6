/*
 * Checks the meshes that models are built into. A Lua script prints sample models as JSON with the
 * triangle count, and for some the volume, that each must have; the first test builds every sample
 * and compares. The others dress one model in two materials and see which pieces and colours each
 * wearer gets, and check that a model is read only on demand.
 */
#include "engine/render/model.h"

#include <cstdio>

#include "engine/render/mesh_renderer.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

using ModelTest = RuntimeTest;

// What tests/engine/shapes_samples.lua prints.
Json SampleShapes() {
    // Needs lua5.4 on the machine: without it nothing is printed, and parsing the empty text
    // throws.
    const std::string command =
        fmt::format("cd '{}' && lua5.4 tests/engine/shapes_samples.lua", MARROWFEN_SOURCE_DIR);
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    // An int, so that EOF stays distinct from the byte 0xFF.
    for (int letter = 0; (letter = std::fgetc(pipe.get())) != EOF;) {
        text += static_cast<char>(letter);
    }
    return Json::Parse(text);
}

// Positive only when the triangles face outwards, and right only when they leave no gap.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (const Mesh::Part& part : mesh.parts) {
        for (const Mesh::Triangle& triangle : part.triangles) {
            const auto corner = [&](size_t i) {
                return part.vertices[triangle.corners[i]].position;
            };
            // The signed volume of the tetrahedron between the origin and the triangle. Over a
            // closed mesh the parts outside the solid cancel out, wherever the origin lies; a
            // triangle wound the other way is subtracted.
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
    }
    return volume;
}

TEST_F(ModelTest, EveryShapeHasTheTrianglesItsAuthorIsToldOfAndFacesOutwards) {
    const Json samples = SampleShapes();
    // With no samples the loop would pass without checking a shape.
    ASSERT_FALSE(samples.AsObject().empty());
    for (const auto& [name, sample] : samples.AsObject()) {
        Model model(sample["model"], name);
        EXPECT_EQ(model.MeshIn({}).TriangleCount(), sample["triangles"].AsInt()) << name;
        if (const Json* volume = sample.Find("volume")) {
            EXPECT_NEAR(Volume(model.MeshIn({})), volume->AsFloat(), 0.02 * volume->AsFloat())
                << name;
        }
    }
}

TEST_F(ModelTest, AMaterialDressesTheModelAndItsSwitchesAffectOnlyOneWearer) {
    Resources::Provide("Models/Doll", Json::Parse(R"({"colors": {"skin": "#FF0000"}, "pieces": [
        {"rectangle": [1, 1], "height": 0, "color": "shirt", "bare": "skin"},
        {"rectangle": [1, 1], "height": 0, "color": "#000000", "only": "hat"},
        {"rectangle": [1, 1], "height": 1, "color": "#000000", "only": "blushing"}]})"));
    Resources::Provide("Material/Blue", Json::Parse(R"({"base": "Material/Character",
        "colors": {"shirt": "#0000FF"}, "tags": ["hat"]})"));
    const char* doll = R"({"components": [
        {"type": "MeshRenderer", "model": "Models/Doll", "material": "Material/Blue"}]})";
    auto& bather = Build(doll).Get<MeshRenderer>();
    auto& other = Build(doll).Get<MeshRenderer>();
    // Set on a material of the bather's own, so the other doll, which shares Material/Blue, must
    // not change.
    bather.OwnMaterial()->SetValue(Material::PropertyNamed("_clothT"), 1);
    bather.OwnMaterial()->SetValue(Material::PropertyNamed("_ExpressionSwitch"), 1);

    const auto meshOf = [](const MeshRenderer& renderer) {
        return renderer.GetModel()->MeshIn(renderer.SharedMaterial()->GetOutfit());
    };
    // The shirt and the hat, let in by the material's tag, are flat: 2 triangles each, 4 in all.
    // The blushing piece has a height and adds 10 for the bather, whose shirt also turns to the
    // colour of its skin.
    EXPECT_EQ(meshOf(other).TriangleCount(), 4);
    EXPECT_EQ(meshOf(other).parts[0].vertices[0].color, Color::FromHex("#0000FF"));
    EXPECT_EQ(meshOf(bather).TriangleCount(), 14);
    EXPECT_EQ(meshOf(bather).parts[0].vertices[0].color, Color::FromHex("#FF0000"));

    // Changed on the base after the bather got its own material, the value still shows through it.
    Resources::Load<Material>("Material/Character")->SetValue(Material::Property::DayToNight, 1);
    EXPECT_EQ(bather.SharedMaterial()->GetShading().night, 1);
}

TEST_F(ModelTest, AModelIsNotReadUntilItIsNeeded) {
    const auto& renderer =
        Build(R"({"components": [{"type": "MeshRenderer", "model": "Lost"}]})").Get<MeshRenderer>();
    // Two frames pass without a word about the missing model; only the question about its bounds
    // reads it.
    RunFrames(2);
    EXPECT_THROW(renderer.LocalBounds(), Failure);
}

}  // namespace
}  // namespace marrowfen
