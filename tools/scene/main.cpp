// marrowfen-scene: a designer's tools over baked scene files. Each writes a new file.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>

#include "engine/base/files.h"
#include "engine/scene/runtime.h"
#include "scene/init_save_productor.h"
#include "scene/reset_script.h"
#include "scene/way_point_generator.h"

namespace marrowfen {
namespace {

// One set serves all the commands. Parsing fills it through references and the callbacks read it
// afterwards, so it must outlive the app.
struct Options {
    std::string output;
    std::string initialSave;
    std::vector<std::string> scenes;
    std::vector<std::string> nodes;
    float maxSpace = 0;
};

// Hands an input file's JSON to `use`, and names the file in whatever goes wrong.
template <class Use>
void WithInput(const std::string& file, const Options& options, Use use) {
    // An output that does not exist yet only sets the error code and compares as different. Files
    // are compared rather than spellings, so "a.json" and "./a.json" are caught as the same.
    std::error_code ignored;
    if (std::filesystem::equivalent(file, options.output, ignored)) {
        Fail("{} is an input; give another file to write", options.output);
    }
    const std::optional<std::string> text = TryReadFile(file);
    if (!text) {
        Fail("{} cannot be read", file);
    }
    // Parsing sits inside the try as well, so a syntax error also gets the file's name in front.
    // Exceptions other than Failure pass through unchanged.
    try {
        use(Json::Parse(*text));
    } catch (const Failure& error) {
        Fail("{}: {}", file, error.what());
    }
}

// CLI11's own positive-number check names the largest double as the limit, in 300 digits.
CLI::Validator AboveZero() {
    // CLI11 takes an empty string as acceptance and any other as the message of refusal, so "0",
    // "-1" and "abc" each get one.
    return {[](const std::string& text) {
                double value = 0;
                const bool isAbove = CLI::detail::lexical_cast(text, value) && value > 0;
                return isAbove ? std::string() : fmt::format("{} is not a number above 0", text);
            },
            "POSITIVE"};
}

void Write(const std::string& file, const std::string& text) {
    // The flush of std::endl comes before the test, so a write that fails late is noticed along
    // with a file that cannot be opened.
    if (!(std::ofstream(file, std::ios::binary) << text << std::endl)) {
        Fail("cannot write {}", file);
    }
}

// The save goes first because loading it clears the campuses; the scenes then follow in the order
// given. Nothing is written unless every input was taken.
void ProduceInitialSave(const Options& options) {
    InitSaveProductor productor;
    if (!options.initialSave.empty()) {
        WithInput(options.initialSave, options,
                  [&productor](const Json& save) { productor.LoadInitJson(save); });
    }
    for (const std::string& file : options.scenes) {
        WithInput(file, options, [&productor](const Json& scene) {
            if (!productor.LoadSceneData(SceneFile(scene))) {
                Fail("it has no \"Environment\"");
            }
        });
    }
    Write(options.output, productor.SaveInitJson());
}

using Edit = std::function<void(const SceneFile& scene, const std::vector<Node*>& nodes)>;

void EditScene(const Options& options, const Edit& edit) {
    Json edited;
    WithInput(options.scenes.at(0), options, [&](const Json& description) {
        const SceneFile scene(description);
        std::vector<Node*> nodes;
        for (const std::string& path : options.nodes) {
            Node* node = nodes.emplace_back(scene.Find(path));
            // A node found outside the scene's own tree is refused like a missing one.
            if (!node || !node->IsWithin(scene.Top())) {
                Fail("it has no node \"{}\"", path);
            }
        }
        edit(scene, nodes);
        // The scene and its nodes last only as long as this lambda, so the result is carried out
        // as JSON. A failed edit never gets as far as writing.
        edited = scene.ToJson();
    });
    Write(options.output, edited.Dump());
}

// Registers a command that works on one scene and some nodes. The command is returned so that the
// caller can add options to it or loosen those it has.
CLI::App& AddEdit(CLI::App& app, Options& options, const char* name, const char* help, Edit edit) {
    CLI::App& command = *app.add_subcommand(name, help);
    // A list option would otherwise swallow the node paths after it. With "--scene 1.json
    // Environment/a", the first is the scene and the second a node.
    command.add_option("--scene", options.scenes, "A baked scene, such as assets/Scenes/1.json")
        ->required()
        ->expected(1)
        ->allow_extra_args(false)
        ->check(CLI::ExistingFile);
    command.add_option("-o,--output", options.output, "The new scene")->required();
    command.add_option("nodes", options.nodes, "Paths such as Environment/canteen_0")->required();
    command.callback([&options, edit = std::move(edit)] { EditScene(options, edit); });
    return command;
}

void AddCommands(CLI::App& app, Options& options) {
    CLI::App& save = *app.add_subcommand("init-save", "Write a candidate initial save");
    // At least one of the two must be given; both together are fine.
    CLI::App& inputs = *save.add_option_group("Inputs")->require_option();
    inputs.add_option("--from", options.initialSave, "Begin with this initial save's campuses")
        ->check(CLI::ExistingFile);
    inputs.add_option("--scene", options.scenes, "Append this scene's campus, with id 0")
        ->check(CLI::ExistingFile);
    save.add_option("-o,--output", options.output, "The new save")
        ->default_val("newInitConfig.json");
    save.callback([&options] { ProduceInitialSave(options); });

    using Nodes = const std::vector<Node*>&;
    AddEdit(app, options, "reset-position",
            "Round the positions of nodes and their children; of every node when none is named",
            [](const SceneFile& scene, Nodes nodes) {
                // With no nodes named, the scene's roots are handed over and followed all the way
                // down. Named nodes reach only to their direct children.
                ResetScript{nodes.empty() ? scene.Top().Children() : nodes, nodes.empty()}
                    .ResetPosition();
            })
        .get_option("nodes")
        ->required(false);
    AddEdit(app, options, "reset-rotate", "Round their pitch and roll, and turn them to 90 degrees",
            [](const SceneFile&, Nodes nodes) { ResetScript{nodes}.ResetRotate(); });
    AddEdit(app, options, "reset-scale", "Round their scales",
            [](const SceneFile&, Nodes nodes) { ResetScript{nodes}.ResetScale(); });
    AddEdit(app, options, "way-points", "Fill the gaps between nodes, in order, with points",
            [&options](const SceneFile&, Nodes nodes) {
                // The spacing is read through the reference when the command runs, as it is still
                // 0 while the commands are being registered.
                WayPointGenerator{nodes, options.maxSpace}.Generator();
            })
        .add_option("--max-space", options.maxSpace, "The largest gap to leave")
        ->required()
        ->check(AboveZero());
    AddEdit(app, options, "clear-way-points", "Remove the children of nodes",
            [](const SceneFile&, Nodes nodes) { WayPointGenerator{nodes}.Clear(); });
}

}  // namespace
}  // namespace marrowfen

int main(int argc, char** argv) {
    const marrowfen::Runtime runtime({});
    marrowfen::Options options;
    CLI::App app("Tools over baked scene files. Each writes a new file.", "marrowfen-scene");
    // Exactly one command has to be named.
    marrowfen::AddCommands(*app.require_subcommand(1), options);
    try {
        // The chosen command runs inside this call, so its failures surface here too.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well, and gives exit code 0. ParseError is itself a
        // std::exception, so this handler has to come first.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "marrowfen-scene: {}\n", error.what());
        return 1;
    }
    return 0;
}
