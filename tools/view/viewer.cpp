/*
 * Builds a small scene round one subject, draws it and takes the scene down again. TakePicture
 * sets the order: build and switch nodes, advance time, measure, turn, then place figure, camera
 * and floor, and draw. Measure supplies the boxes that the later steps depend on, so whatever
 * moves or adds geometry has to come before the measurement meant to include it. Icons take a
 * separate path through Snapshot and use none of this.
 */
#include "viewer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <sstream>

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/snapshot.h"
#include "engine/scene/runtime.h"
#include "subject.h"

namespace marrowfen {
namespace {

const Quat kGameAngle = FromEuler({35, -45, 0});
constexpr float kCameraDistance = 170;
constexpr float kPadding = 1.12F;
constexpr float kFrame = 1.0F / 60;
constexpr float kDeepNight = 1.5F;
constexpr float kLamplit = 0.3F;
constexpr std::string_view kFloor = "Models/Viewer/Floor";
constexpr std::string_view kFigure = "Models/Viewer/Figure";

// What the renderers and particles below a node add up to.
struct Survey {
    // The conjugate of a unit quaternion is its inverse, so `seen` is the point along the camera's
    // own axes. A box round such points gives the width and height the view must cover, which a
    // box in the world would not.
    void Include(Vec3 point) {
        const Vec3 seen = glm::conjugate(kGameAngle) * point;
        // There is no box until the first point arrives; starting from an empty one at the origin
        // would stretch the result to reach it.
        inView = inView ? inView->Joined({seen, seen}) : Box{seen, seen};
        inWorld = inWorld ? inWorld->Joined({point, point}) : Box{point, point};
    }

    std::optional<Box> inView;
    std::optional<Box> inWorld;
    size_t triangles = 0;
    size_t coarseTriangles = 0;
};

Survey Measure(const Node& node) {
    Survey survey;
    for (const MeshRenderer* renderer : node.AllInChildren<MeshRenderer>(Inactive::Skip)) {
        const Outfit outfit = renderer->SharedMaterial()->GetOutfit();
        for (const Mesh::Part& part : renderer->GetModel()->MeshIn(outfit).parts) {
            // A part that names a bone is placed by that node, so the measurement follows the
            // current pose. Other parts are placed by the renderer's node.
            const Node* bone =
                part.bone.empty() ? nullptr : renderer->Skeleton().FindDescendant(part.bone);
            for (const Mesh::Vertex& vertex : part.vertices) {
                survey.Include((bone ? *bone : renderer->GetNode()).ToWorld(vertex.position));
            }
            survey.triangles += part.triangles.size();
            survey.coarseTriangles += part.isDetail ? 0 : part.triangles.size();
        }
    }
    for (const ParticleSystem* system : node.AllInChildren<ParticleSystem>(Inactive::Skip)) {
        for (const ParticleSystem::Particle& particle : system->Particles(kGameAngle)) {
            // Two opposite corners are enough to take in the particle's extent.
            survey.Include(particle.position + particle.size);
            survey.Include(particle.position - particle.size);
        }
    }
    return survey;
}

// "Models/Tree@1,0,2,90" becomes words parted by spaces, which the stream reads in turn. Numbers
// left out keep their 0, so a bare path stands at the origin, unturned. The path itself cannot
// contain a space, a comma or "@".
void AddCompanion(std::string text, Node& parent) {
    std::ranges::replace_if(
        text, [](char letter) { return letter == '@' || letter == ','; }, ' ');
    std::string path;
    Vec3 position(0);
    float turn = 0;
    std::istringstream(text) >> path >> position.x >> position.y >> position.z >> turn;
    Node& companion = BuildSubject(path, parent);
    companion.SetLocalPosition(position);
    companion.SetLocalRotation(FromEuler({0, turn, 0}));
}

// A name in both lists is shown, as that list is tested first. Each node with a listed name is
// switched, however deep it lies.
void SwitchNodes(Node& node, const ViewOptions& options) {
    if (std::ranges::count(options.shown, node.Name()) > 0) {
        node.SetActive(true);
    } else if (std::ranges::count(options.hidden, node.Name()) > 0) {
        node.SetActive(false);
    }
    for (Node* child : node.Children()) {
        SwitchNodes(*child, options);
    }
}

void Dress(const Node& subject, const std::string& material) {
    for (MeshRenderer* renderer : subject.AllInChildren<MeshRenderer>()) {
        renderer->SetSharedMaterial(Resources::Load<Material>(material));
    }
}

// Without a clip, time passes in whole frames of 1/60 second: 0.04 takes three, starting at 0,
// 0.017 and 0.033. With one, no frames run and the animators that have it jump straight to the
// time. Pose comes last in both cases, so that Measure finds the bones in place.
void Advance(const Node& set, const std::string& clip, float time) {
    for (float passed = 0; clip.empty() && passed < time; passed += kFrame) {
        Runtime::Current().Frame(kFrame);
    }
    for (Animator* animator : set.AllInChildren<Animator>(Inactive::Skip)) {
        if (animator->ClipLength(clip)) {
            animator->JumpTo(clip, time);
        }
        animator->Pose();
    }
}

// By the game's own groups of materials, which lie in the effect manager's template.
void BringNight() {
    const Json manager = Resources::Read("Prefabs/Managers/EffectManager");
    // Relies on the template's first component being the one with the material groups.
    for (const Json& group : manager["components"][0]["MaterialMaps"].AsArray()) {
        const std::string& type = group["Type"].AsString();
        for (const auto& material : ReadAs<std::vector<Asset<Material>>>(group["Materials"])) {
            if (type != "LvUpItem") {
                material->SetValue(Material::Property::DayToNight,
                                   type == "Hard" ? kDeepNight : kLamplit);
            }
        }
    }
}

void PlaceCamera(Node& set, const Box& inView, const ViewOptions& options) {
    const Vec2 span(inView.Size());
    // An orthographic size is half the height of the view, so the width is first turned into the
    // height it calls for. A span of 30 x 10 in a picture of 800 x 400 needs max(10, 15) * 1.12 /
    // 2 = 8.4.
    const float fitting = std::max(span.y, span.x * options.size.y / options.size.x) * kPadding / 2;
    // The centre of `inView` lies along the camera's axes and has to be rotated back into the
    // world.
    const Vec3 focus =
        options.at ? Vec3(options.at->x, 0, options.at->y) : kGameAngle * inView.Center();
    Node& node = Node::Create("Camera", &set);
    node.SetRotation(kGameAngle);
    node.SetPosition(focus - node.Forward() * kCameraDistance);
    // The minimum of 1 keeps the view from shrinking to nothing when there was nothing to measure.
    // It does not apply to --zoom.
    node.Add<Camera>().SetOrthographicSize(options.zoom.value_or(std::max(fitting, 1.0F)));
}

// Continues the line that TakePicture began, and ends it. The first drawing is left out of the
// benchmark, so one-off work done there does not count towards the average.
Picture Draw(const ViewOptions& options) {
    const Quality quality = options.fast ? Quality::Fast : Quality::Fine;
    Picture picture;
    const FrameStats stats = Shared<Renderer>().DrawToPicture(picture, quality);
    fmt::print("; drew {} in {} calls", stats.triangles, stats.drawCalls);
    if (options.benchFrames > 0) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < options.benchFrames; ++frame) {
            Shared<Renderer>().DrawToPicture(picture, quality);
        }
        const std::chrono::duration<double, std::milli> taken =
            std::chrono::steady_clock::now() - start;
        fmt::print(", {:.1f} ms a frame", taken.count() / options.benchFrames);
    }
    fmt::print("\n");
    return picture;
}

// Icons are square, by the shorter side of the size asked for. Of the other options only the
// material is used here.
Picture TakeIcon(const std::string& path, const ViewOptions& options) {
    Json description = Json::Object{{IsModel(path) ? "model" : "template", path},
                                    {"size", std::min(options.size.x, options.size.y)}};
    if (!options.material.empty()) {
        description.Set("material", options.material);
    }
    fmt::print("{}\n", path);
    return Snapshot(description, path).Take();
}

}  // namespace

Picture TakePicture(const std::string& path, float time, const ViewOptions& options) {
    if (options.icon) {
        return TakeIcon(path, options);
    }
    Node& set = Node::Create("Set");
    Node& turntable = Node::Create("Turntable", &set);
    Node& subject = BuildSubject(path, turntable);
    // A template may begin inactive. This comes before SwitchNodes so that --hide can still switch
    // off the subject itself.
    subject.SetActive(true);
    SwitchNodes(subject, options);
    if (!options.material.empty()) {
        Dress(subject, options.material);
    }
    for (const std::string& companion : options.companions) {
        AddCompanion(companion, turntable);
    }
    Advance(set, options.clip, time);

    // Measured before the turn, and without companions, so the printed size is the subject's own
    // whatever --turn says.
    const Survey own = Measure(subject);
    const Vec3 size = own.inWorld.value_or(Box()).Size();
    fmt::print("{}: {} triangles ({} without detail), {:.1f} x {:.1f} x {:.1f}", path,
               own.triangles, own.coarseTriangles, size.x, size.y, size.z);

    turntable.SetLocalRotation(FromEuler({0, options.turn, 0}));
    // Measured again, now turned and with the companions, to find where the figure and the floor
    // go.
    const Box bounds = Measure(set).inWorld.value_or(Box());
    if (options.figure) {
        // One unit beyond the far corner in x and z, so the figure does not overlap what is shown.
        BuildSubject(std::string(kFigure), set)
            .SetPosition({bounds.max.x + 1, 0, bounds.max.z + 1});
    }
    // The third measurement takes in the figure. The floor is added only afterwards, or the camera
    // would draw back to fit it as well.
    PlaceCamera(set, Measure(set).inView.value_or(Box()), options);
    // The floor drops to the lowest point but never rises above 0: a subject reaching down to -0.5
    // puts it at -0.5, one hovering at 2 leaves it at 0.
    BuildSubject(std::string(kFloor), set).SetPosition({0, std::min(bounds.min.y, 0.0F), 0});
    if (options.night) {
        BringNight();
    }
    Picture picture = Draw(options);
    // Everything built here hangs below `set`, so this clears the scene for the next picture on
    // the sheet.
    set.DestroyNow();
    return picture;
}

}  // namespace marrowfen
