/*
 * Paints world texts and shown rectangles into vertex batches and draws those with two shader
 * programs. Each of the two draw methods fills a Painter of its own, while both share one atlas,
 * one vertex buffer and the programs, created at first use. Submit uploads all vertices at once
 * and draws the batches in the order they were painted, which is what puts later widgets on top.
 */
#include "engine/widgets/interface_overlay.h"

#include <cmath>

#include "engine/widgets/atlas.h"
#include "engine/widgets/interface.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/world_text.h"

namespace marrowfen {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float grey;
uniform mat4 projection;
out vec2 vUv;
flat out vec4 vColor;
flat out float vGrey;
void main() {
    gl_Position = projection * vec4(position, 1.0);
    vUv = uv;
    vColor = color;
    vGrey = grey;
})";

// Plain blocks are the largest things on screen, and a software renderer fills them much faster
// without a texture.
std::string FragmentShader(std::string_view ink) {
    // Doubled braces are how fmt writes a single one; the lone pair takes the ink expression. The
    // grey value mixes between the ink and its brightness, leaving alpha as it is.
    return fmt::format(R"(
uniform sampler2D page;
in vec2 vUv;
flat in vec4 vColor;
flat in float vGrey;
out vec4 result;
void main() {{
    vec4 ink = {};
    result = vec4(mix(ink.rgb, vec3(dot(ink.rgb, vec3(0.299, 0.587, 0.114))), vGrey), ink.a);
}})",
                       ink);
}

// Scales are rounded up to steps, so that an animation does not make a picture for every frame.
float Stepped(float scale) {
    constexpr float kSmallest = 0.125F;
    // The steps are powers of the square root of two: 0.6 becomes about 0.71, and 1 stays 1. The
    // lower limit also keeps zero away from the logarithm.
    return std::exp2(std::ceil(std::log2(glm::max(scale, kSmallest)) * 2) / 2);
}

// A press or a pop-up's entrance keeps the pictures made for the node at rest.
float DensityOf(const Mat4& matrix, float canvasScale) {
    constexpr float kLeastAtRest = 0.7F;
    constexpr float kMostAtRest = 1.15F;
    // The lengths of the first two columns are the node's scales along x and y; dividing by the
    // canvas scale leaves what the node and its ancestors add.
    const float scale = glm::max(glm::length(matrix[0]), glm::length(matrix[1])) / canvasScale;
    // On a canvas of scale 2, a node shrunk to 0.95 still gets density 2, and one at 0.5 gets 1.
    return canvasScale * (scale > kLeastAtRest && scale < kMostAtRest ? 1 : Stepped(scale));
}

}  // namespace

struct InterfaceOverlay::Equipment {
    using Vertex = Painter::Vertex;

    Atlas atlas;
    gl::Program textured{kVertexShader, FragmentShader("vColor * texture(page, vUv)")};
    gl::Program plain{kVertexShader, FragmentShader("vColor")};
    // The order of these attributes must match the locations 0 to 3 in the vertex shader.
    gl::Buffer buffer{sizeof(Vertex),
                      {{3, GL_FLOAT, offsetof(Vertex, position)},
                       {2, GL_FLOAT, offsetof(Vertex, uv)},
                       {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                       {1, GL_FLOAT, offsetof(Vertex, grey)}}};
};

InterfaceOverlay::InterfaceOverlay() {
    Shared<Renderer>().AddOverlay(*this);
}

// Defined here because deleting the Equipment needs its complete type, which the header only
// declares.
InterfaceOverlay::~InterfaceOverlay() = default;

InterfaceOverlay::Equipment& InterfaceOverlay::GetEquipment() {
    if (!_equipment) {
        _equipment = std::make_unique<Equipment>();
    }
    return *_equipment;
}

void InterfaceOverlay::DrawInWorld(const View& view, FrameStats& stats) {
    constexpr float kMostDensity = 4;
    // How far beyond the view's edge a text's middle may lie, in half views.
    constexpr float kReach = 2;
    const Mat4& projection = view.worldToClip;
    const float halfHeight = Runtime::Current().ScreenSize().y / 2;
    Painter painter(GetEquipment().atlas);
    Shared<Interface>().worldTexts.ForEachActive([&](const WorldText& text) {
        const Mat4 matrix = text.PaintMatrix();
        const Vec4 middle = projection * matrix[3];
        // A middle behind the camera has a w of zero or less and fails this test too, so the
        // division by w below only sees positive values.
        if (glm::max(std::abs(middle.x), std::abs(middle.y)) < kReach * middle.w) {
            // Projects the text's upward unit vector to find how many pixels one unit covers. With
            // a half height of 540 and a share of 0.005 that is 2.7, which grows to 3.24 with the
            // margin and is stepped up to 4.
            const float density = std::abs((projection * matrix[1]).y) / middle.w * halfHeight;
            // The sheet has no clip, so the painter neither cuts nor snaps to pixels here.
            painter.SetSheet({matrix, Stepped(glm::min(density * 1.2F, kMostDensity))});
            text.Paint(painter);
        }
    });
    Submit(painter, projection, stats);
}

void InterfaceOverlay::DrawOnScreen(Vec2 pixels, FrameStats& stats) {
    Atlas& atlas = GetEquipment().atlas;
    Painter painter(atlas);
    for (const ShownRect& shown : Shared<Interface>().Shown()) {
        if (shown.alpha <= 0 || shown.clip.IsEmpty()) {
            continue;
        }
        const Mat4& matrix = shown.rect->GetNode().WorldMatrix();
        painter.SetSheet({matrix, DensityOf(matrix, shown.canvasScale), shown.alpha, shown.clip});
        for (const Widget* widget : shown.rect->Widgets()) {
            if (widget->IsActive()) {
                widget->Paint(painter, shown.rect->PlacedBox());
            }
        }
    }
    // World matrices of the interface are in pixels, and this maps 0 to the left or lower edge at
    // -1 and the full size to 1. Depth is flattened to 0.
    Submit(painter, Compose({-1, -1, 0}, kNoRotation, {2.0F / pixels, 0}), stats);
    // Trimmed only after Submit, because the batches refer to atlas pages until they are drawn.
    atlas.Trim();
}

void InterfaceOverlay::Submit(const Painter& painter, const Mat4& projection, FrameStats& stats) {
    if (painter.Vertices().empty()) {
        return;
    }
    Equipment& equipment = GetEquipment();
    equipment.buffer.SetVertices(painter.Vertices());
    size_t first = 0;
    for (const Painter::Batch& batch : painter.Batches()) {
        const bool isPlain = batch.page == Painter::kPlain;
        const gl::Program& program = isPlain ? equipment.plain : equipment.textured;
        program.Use();
        program.Set("projection", projection);
        if (!isPlain) {
            equipment.atlas.Bind(batch.page);
        }
        // Steps through the shared buffer: batches of 6 and 12 vertices draw from 0 and then from
        // 6.
        equipment.buffer.Draw(std::exchange(first, first + batch.count), batch.count);
        stats.triangles += static_cast<int>(batch.count / 3);
        ++stats.drawCalls;
    }
}

}  // namespace marrowfen
