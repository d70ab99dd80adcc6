/*
 * Draws a model or template into a multisampled target of its own and reads it back as a picture.
 * Take builds the still life and picks the view, with Framing finding one when no focus is given;
 * Photograph then does the GL work. The shader and movers are shared by all snapshots, which is
 * why Rehearse can warm the shader up beforehand.
 */
#include "engine/render/snapshot.h"

#include <algorithm>
#include <array>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/content/fields.h"
#include "engine/render/movers.h"
#include "engine/render/renderer.h"
#include "engine/render/still_life.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

constexpr int kSamples = 4;
// A subject 10 units across gets a span of 10.6, which leaves 0.3 free on either side.
constexpr float kPadding = 1.06F;

// Puts back, when it ends, the GL state that there was when it began.
class SavedGlState {
public:
    SavedGlState() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_framebuffer);
        glGetIntegerv(GL_CURRENT_PROGRAM, &_program);
        glGetIntegerv(GL_VIEWPORT, _viewport.data());
        glGetBooleanv(GL_DEPTH_WRITEMASK, &_writesDepth);
        std::ranges::transform(kSwitches, _switches.begin(), glIsEnabled);
    }
    // A copy would put the state back a second time, when it ended itself.
    SavedGlState(const SavedGlState&) = delete;
    SavedGlState& operator=(const SavedGlState&) = delete;

    ~SavedGlState() {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_framebuffer));
        glUseProgram(static_cast<GLuint>(_program));
        glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
        glDepthMask(_writesDepth);
        for (size_t i = 0; i < kSwitches.size(); ++i) {
            (_switches[i] ? glEnable : glDisable)(kSwitches[i]);
        }
    }

private:
    static constexpr std::array<GLenum, 4> kSwitches = {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST,
                                                        GL_SCISSOR_TEST};

    GLint _framebuffer = 0;
    GLint _program = 0;
    std::array<GLint, 4> _viewport{};
    GLboolean _writesDepth = GL_TRUE;
    std::array<GLboolean, kSwitches.size()> _switches{};
};

// What every snapshot is drawn with.
struct Studio {
    SurfaceShader shader{SurfaceShader::Shadows::None};
    Movers movers;
};

// Turns each vertex into the eye's space and bounds them there, which is tighter than turning the
// box of each part. The larger of width and height sets the span, as the picture is square.
View Framing(const StillLife& subject, Quat rotation, Vec2 pixels) {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Inside out, so that the first vertex sets both corners.
    Box seen{Vec3(kFar), Vec3(-kFar)};
    for (const StillLife::Piece& piece : subject.Pieces()) {
        const Mat4 toEye = glm::mat4_cast(glm::conjugate(rotation)) * piece.matrix;
        for (const Mesh::Vertex& vertex : piece.part->vertices) {
            const Vec3 point(toEye * Vec4(vertex.position, 1));
            seen = seen.Joined({point, point});
        }
    }
    const float span = std::max(seen.Size().x, seen.Size().y) * kPadding;
    // The center was found in the eye's space, so it is turned back into the world's.
    return View::Orthographic(rotation * seen.Center(), rotation, span / 2, pixels);
}

Picture Photograph(const StillLife& subject, const View& view) {
    Shared<Renderer>().StartGl();
    // Declared before the targets, so it ends after them and has the last word on which
    // framebuffer is bound.
    const SavedGlState saved;
    Studio& studio = Shared<Studio>();
    studio.movers.Begin(view, true);
    for (const StillLife::Piece& piece : subject.Pieces()) {
        // Whatever the hour, a snapshot is taken by day.
        Shading shading = piece.material->GetShading();
        shading.night = 0;
        studio.movers.Add(*piece.part, piece.matrix, shading);
    }

    const auto size = static_cast<int>(view.pixels.x);
    // Multisampled pixels cannot be read directly, so they are first resolved into this one.
    const gl::Target resolved(size, size, 0);
    const gl::Target multisampled(size, size, kSamples);
    multisampled.Bind();
    // glClear obeys the scissor test and the depth mask, so whatever the caller had set must be
    // undone before it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Thrown away: a snapshot does not count in the figures of the frame it interrupts.
    FrameStats stats;
    studio.shader.Begin(view, Daylight::OverShoulder(view.rotation), nullptr);
    studio.movers.DrawBothLayers(studio.shader, stats);
    multisampled.CopyTo(resolved.Id());
    return resolved.Read();
}

}  // namespace

Snapshot::Snapshot(const Json& content, const std::string& path) {
    ReadField(content, *this, {.source = path});
}

void Snapshot::Describe(Fields<Snapshot>& fields) {
    fields.Field("template", &Snapshot::_template)
        .Field("model", &Snapshot::_model)
        .Field("material", &Snapshot::_material)
        .Field("size", &Snapshot::_size)
        .Field("pitch", &Snapshot::_pitch)
        .Field("turn", &Snapshot::_turn)
        .Field("focus", &Snapshot::_focus)
        .Field("span", &Snapshot::_span)
        .Field("pose", &Snapshot::_pose);
}

void Snapshot::Rehearse() {
    const SavedGlState saved;
    const gl::Target resolved(1, 1, 0);
    const gl::Target multisampled(1, 1, kSamples);
    multisampled.Bind();
    Shared<Studio>().shader.Rehearse();
    multisampled.CopyTo(resolved.Id());
}

Picture Snapshot::Take() const {
    // A model wins over a template, and the pose is then not used.
    const StillLife subject =
        _model ? StillLife(_model, _material) : StillLife(_template, _material, _pose);
    // Checked before Framing, whose box would stay inside out with no vertex to bound.
    if (subject.Pieces().empty()) {
        Fail("the snapshot of \"{}\" shows nothing", _template);
    }
    // The half turn makes the eye look back at the subject's front: a turn of 0 gives 180, and the
    // usual 35 gives 215.
    const Quat rotation = FromEuler({_pitch, 180 + _turn, 0});
    const Vec2 pixels(static_cast<float>(_size));
    return Photograph(subject, _focus ? View::Orthographic(*_focus, rotation, _span / 2, pixels)
                                      : Framing(subject, rotation, pixels));
}

}  // namespace marrowfen
