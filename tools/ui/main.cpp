// marrowfen-ui draws templates of the interface without the game: their widgets alone, as content
// describes them, with every panel open.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/content/template.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/survey.h"

namespace marrowfen {
namespace {

constexpr std::string_view kBackdrop = R"({"components": [
    {"type": "Rect"}, {"type": "Canvas", "matchWhenWider": 1}, {"type": "Image", "color": "#8CC474"}]})";

// An allowlist: a component whose type is not named here is dropped by WidgetsOnly.
constexpr auto kWidgets = std::to_array<std::string_view>(
    {"Rect", "Image", "Text", "Button", "Toggle", "ToggleGroup", "ProgressBar", "Stack", "Grid",
     "ScrollView", "ViewPanel", "Drawer", "Popup"});

// "onClick" is a binding, while "once" and "on" are not. The length is tested first, so that
// key[2] is a real letter.
bool IsBinding(const std::string& key) {
    return key.size() > 2 && key.starts_with("on") && std::isupper(key[2]);
}

// Leaves out the game's own components, and the bindings that would look for them.
Json WidgetsOnly(Json node) {
    // The base template is filtered too, and provided under its own path, because this node still
    // refers to it by that path. The recursion follows a chain of bases to its end.
    if (const Json* base = node.Find("template")) {
        Resources::Provide(base->AsString(), WidgetsOnly(Resources::Read(base->AsString())));
    }
    if (Json* components = node.Find("components")) {
        std::erase_if(components->AsArray(), [](const Json& component) {
            return std::ranges::count(kWidgets, component["type"].AsString()) == 0;
        });
        // The fields are filtered in a copy, which then replaces the whole component.
        for (Json& component : components->AsArray()) {
            Json::Object fields = component.AsObject();
            std::erase_if(fields, [](const auto& field) { return IsBinding(field.first); });
            component = std::move(fields);
        }
    }
    if (Json* children = node.Find("children")) {
        for (Json& child : children->AsArray()) {
            child = WidgetsOnly(child);
        }
    }
    return node;
}

int Draw(const std::vector<std::string>& paths, const std::string& file, Vec2 size, bool showsAll) {
    // Comes first, since reading, instantiating and drawing below all work within a runtime.
    Runtime runtime({.screenSize = size});
    Node& canvas = Template(Json::Parse(kBackdrop), "Backdrop").Instantiate();
    for (const std::string& path : paths) {
        Node& top = Template(WidgetsOnly(Resources::Read(path)), path).Instantiate(&canvas);
        // A top node with no size of its own is stretched over the whole canvas by anchoring it to
        // opposite corners. One that has a size keeps its layout.
        if (top.TryGet<Rect>() && top.Get<Rect>().OwnSize() == Vec2(0)) {
            top.Get<Rect>().SetAnchors({0, 0}, {1, 1});
        }
    }
    // Without --all each node keeps the state it has; with it, those that begin inactive are
    // switched on as well.
    for (const Rect* rect : canvas.AllInChildren<Rect>()) {
        rect->GetNode().SetActive(showsAll || rect->GetNode().IsActiveSelf());
    }
    for (Panel* panel : canvas.AllInChildren<Panel>()) {
        // The qualified call runs Panel's own Show even where a derived panel overrides it.
        panel->Panel::Show(true);
    }
    // Done after the nodes and panels are switched on, so that their texts are surveyed as they
    // will be drawn.
    for (const SurveyedWidget& widget : SurveyInterface()) {
        if (widget.overflows) {
            Log::Warning("the text of {} does not fit", widget.node->Path());
        }
    }
    Picture picture;
    Shared<Renderer>().DrawToPicture(picture);
    picture.SavePng(file);
    return runtime.FailureCount() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace marrowfen

int main(int argc, char** argv) {
    CLI::App app("Draws templates of the interface to a PNG file.");
    std::vector<std::string> paths;
    std::string file;
    std::pair size(540, 960);
    bool showsAll = false;
    app.add_option("templates", paths, "such as Prefabs/UI/Popups/Task")->required();
    app.add_option("-o,--output", file, "the PNG file")->required();
    app.add_option("--size", size, "WxH in pixels")->delimiter('x');
    app.add_flag("--all", showsAll, "also show the nodes that begin inactive");
    // On a bad option or --help this macro returns from main with CLI11's exit code, so nothing
    // below runs.
    CLI11_PARSE(app, argc, argv);
    try {
        // The exit code is 1 both for an exception and for failures that the runtime counted while
        // drawing went on.
        return marrowfen::Draw(paths, file, {size.first, size.second}, showsAll);
    } catch (const std::exception& error) {
        marrowfen::Log::Error("{}", error.what());
        return 1;
    }
}
