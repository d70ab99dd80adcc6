// A picture of a model or a template on a clear background, for an icon or a portrait;
// docs/drawing.md lists its fields. It makes no nodes, so taking one changes nothing in the game.
#pragma once

#include <optional>
#include <string>

#include "engine/content/template.h"
#include "engine/render/model.h"
#include "engine/render/picture.h"
#include "engine/render/still_life.h"

namespace marrowfen {

class Snapshot {
public:
    Snapshot() = default;
    Snapshot(const Json& content, const std::string& path);
    static void Describe(Fields<Snapshot>& fields);

    // Its width and height in pixels; needs no GL.
    int Size() const { return _size; }
    // Draws it afresh. It may be called in the middle of other drawing: the GL state is put back.
    Picture Take() const;
    // The first picture costs GL a long pause, which this brings forward.
    static void Rehearse();

private:
    std::string _template;
    Asset<Model> _model;
    Asset<Material> _material;
    int _size = 192;
    float _pitch = 30;
    // How far round from the subject's front (+z) towards its +x the eye is.
    float _turn = 35;
    // A close-up shows `span` units about this point; otherwise the subject fills the picture.
    std::optional<Vec3> _focus;
    float _span = 3;
    StillLife::Pose _pose;
};

}  // namespace marrowfen
