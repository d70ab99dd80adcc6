// marrowfen-view: draws models, templates and scenes to a PNG, side by side when there are several.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/content/resources.h"
#include "engine/scene/runtime.h"
#include "viewer.h"

namespace marrowfen {
namespace {

constexpr int kGap = 4;
// Fills all four bytes of a pixel, which makes the gaps opaque white.
constexpr uint8_t kGapShade = 255;
constexpr float kSingleSize = 800;
constexpr float kSheetWidth = 1500;

// Shorter names first, so that level 2 comes before level 10.
std::vector<std::string> Expanded(const std::vector<std::string>& patterns) {
    // Only a star at the very end is special, and other paths pass through unchecked.
    // "Models/Tree*" lists "Models" and keeps what starts with "Models/Tree". The order of the
    // patterns themselves is kept.
    std::vector<std::string> paths;
    for (const std::string& pattern : patterns) {
        if (!pattern.ends_with('*')) {
            paths.push_back(pattern);
            continue;
        }
        std::vector<std::string> found = Resources::List(pattern.substr(0, pattern.rfind('/')));
        std::erase_if(found, [&pattern](const std::string& path) {
            return !path.starts_with(pattern.substr(0, pattern.size() - 1));
        });
        // With no paths at all, Run would have zero columns to divide by.
        if (found.empty()) {
            Fail("nothing matches {}", pattern);
        }
        // Sorts by the name without its trailing digits, then by length. "Level2" and "Level10"
        // share the stem "Level", and 6 letters come before 7. Names equal in both, such as
        // "Level1" and "Level2", stay in the order they were listed.
        std::ranges::stable_sort(found, {}, [](const std::string& path) {
            return std::pair(path.substr(0, path.find_last_not_of("0123456789") + 1), path.size());
        });
        paths.insert(paths.end(), found.begin(), found.end());
    }
    return paths;
}

// Copies row by row at 4 bytes a pixel. Nothing is clipped, so the picture must lie wholly inside
// the sheet.
void Paste(const Picture& picture, int left, int top, Picture& sheet) {
    for (ptrdiff_t row = 0; row < picture.height; ++row) {
        std::copy_n(picture.pixels.begin() + row * picture.width * 4, picture.width * 4,
                    sheet.pixels.begin() + ((top + row) * sheet.width + left) * 4);
    }
}

int Run(ViewOptions options) {
    Runtime runtime({});
    const std::vector<std::string> paths = Expanded(options.paths);
    const auto count = static_cast<int>(paths.size() * options.times.size());
    // Unless told otherwise, makes the sheet wider than it is tall: 10 pictures give 3.16 * 1.4,
    // so 4 columns and 3 rows. The limit of `count` avoids empty columns when --columns asks for
    // more than there are pictures.
    const int columns = std::min(
        options.columns > 0 ? options.columns : static_cast<int>(std::sqrt(count) * 1.4), count);
    // The default size depends on the columns, so it can be set only now: one column gives 800
    // pixels, four give 1500 / 4 = 375.
    if (options.size.x <= 0) {
        options.size =
            Vec2(std::min(kSingleSize, std::floor(kSheetWidth / static_cast<float>(columns))));
    }
    runtime.SetScreenSize(options.size);

    const glm::ivec2 cell = glm::ivec2(options.size) + kGap;
    // A cell includes the gap to its right and below, and the last gap is taken off again. Four
    // columns of 375 make 379 * 4 - 4 = 1512 pixels. The rows are rounded up, so 10 pictures in 4
    // columns get 3.
    Picture sheet{cell.x * columns - kGap, cell.y * ((count + columns - 1) / columns) - kGap, {}};
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height) * 4,
                        kGapShade);
    int index = 0;
    for (const std::string& path : paths) {
        for (const float time : options.times) {
            // The row must be worked out before the next line advances the index.
            const int row = index / columns;
            const int column = index++ % columns;
            // No line break, because TakePicture finishes the line.
            fmt::print("[{},{}] ", row + 1, column + 1);
            Paste(TakePicture(path, time, options), column * cell.x, row * cell.y, sheet);
        }
    }
    sheet.SavePng(options.out);
    return runtime.FailureCount() == 0 ? 0 : 1;
}

// Size and point are first read into vectors, which show by being empty that the option was not
// given.
int ParseAndRun(int argc, char** argv) {
    ViewOptions options;
    std::vector<int> size;
    std::vector<float> at;
    CLI::App app("Draws models, templates and scenes of the baked content to a PNG.");
    app.add_option("paths", options.paths, "Resource paths; one may end in *")->required();
    app.add_option("-o,--out", options.out, "The PNG to write");
    app.add_option("--size", size, "Of each picture: N or WxH")
        ->delimiter('x')
        ->expected(1, 2)
        ->check(CLI::PositiveNumber);
    app.add_option("--columns", options.columns, "Pictures in a row");
    app.add_option("--turn", options.turn, "Degrees to turn the subject by");
    app.add_flag("--figure", options.figure, "Stand a figure of a character's height beside it");
    app.add_option("--with", options.companions, "Add PATH or PATH@x,y,z[,turn]");
    app.add_option("--show", options.shown, "Switch on the nodes of these names")->delimiter(',');
    app.add_option("--hide", options.hidden, "Switch off the nodes of these names")->delimiter(',');
    app.add_option("--material", options.material, "Draw the subject with this material");
    app.add_flag("--night", options.night, "At night");
    app.add_option("--at", at, "Look at this point of the ground: x,z")
        ->delimiter(',')
        ->expected(2);
    app.add_option("--zoom", options.zoom, "Half the height of the view");
    app.add_option("--clip", options.clip, "The clip for every animator that has it");
    app.add_option("--time", options.times, "Seconds into the clip or the effect: a picture each")
        ->delimiter(',');
    app.add_flag("--icon", options.icon, "As a snapshot for an icon");
    app.add_flag("--fast", options.fast, "As software GL shows it in play");
    app.add_option("--bench", options.benchFrames, "Time this many more frames");
    // Returns from this function on a bad option or --help, before anything is loaded.
    CLI11_PARSE(app, argc, argv);
    // With a single number front and back are the same element, so "400" means 400 x 400.
    if (!size.empty()) {
        options.size = Vec2(size.front(), size.back());
    }
    if (!at.empty()) {
        options.at = Vec2(at.front(), at.back());
    }
    return Run(options);
}

}  // namespace
}  // namespace marrowfen

int main(int argc, char** argv) {
    try {
        return marrowfen::ParseAndRun(argc, argv);
    } catch (const std::exception& error) {
        // Reached when an error stops the run, for instance a pattern without a match; the sheet
        // is saved last, so no partial one is written.
        std::fprintf(stderr, "marrowfen-view: %s\n", error.what());
        return 1;
    }
}
