// What drawn frames cost at 540x960 on a full campus, in the quality that a window on software GL
// settles on: at rest, with the view moving, and when the player does something for the first time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "core/constants/ui_const.h"
#include "drive/driver.h"
#include "drive/observe.h"
#include "drive/staging.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "stopwatch.h"
#include "ui/pop_up_manager.h"

namespace marrowfen {
namespace {

constexpr int kPicturesPerSecond = 30;
// By then every bed is taken and everyone is in the afternoon's classes.
constexpr double kSecondsToFill = 180;
constexpr float kOpeningZoom = 60;
// The costliest view of each campus, and about the middle of both.
constexpr Vec3 kClassrooms{35, 0, -5};
constexpr Vec3 kCookeryRooms{-15, 0, -175};
constexpr Vec3 kMiddle{40, 0, -80};

// Everything one level short of its top, so that there is something to buy.
Json AlmostFullSave() {
    Json save = Staging::FullyBuiltSave();
    for (Json& map : save.Find("maps")->AsArray()) {
        for (Json& building : map.Find("buildings")->AsArray()) {
            for (Json& room : building.Find("rooms")->AsArray()) {
                for (Json& item : room.Find("items")->AsArray()) {
                    item.Set("Lv", std::max(static_cast<int>(item["Lv"].AsInt()) - 1, 1));
                }
            }
        }
    }
    return save;
}

// Plays a campus with every frame drawn, and keeps the time that each took.
class Film {
public:
    Film(benchmark::State& state, const Json& save)
        : _state(state),
          _driver({.save = save.Dump(),
                   .map = static_cast<int>(state.range(0)),
                   .hasSpecialEvents = false}) {
        _driver.Run(kSecondsToFill);
        _classes = state.range(0) == 1 ? kClassrooms : kCookeryRooms;
        Staging::Look(_classes, kOpeningZoom);
        // What the loading screen would have hidden.
        Play(1);
        _milliseconds.clear();
        _processorSeconds = 0;
    }

    ~Film() {
        std::ranges::sort(_milliseconds);
        const auto frames = static_cast<double>(_milliseconds.size());
        auto& counters = _state.counters;
        counters["frames"] = frames;
        counters["medianMs"] = _milliseconds[_milliseconds.size() / 2];
        counters["worstMs"] = _milliseconds.back();
        counters["late"] = static_cast<double>(std::ranges::count_if(
            _milliseconds, [](double taken) { return taken > 1000.0 / kPicturesPerSecond; }));
        counters["processorMs"] = _processorSeconds * 1000 / frames;
    }

    // Where the students are in class.
    Vec3 Classes() const { return _classes; }

    // `step` is told before each frame how many seconds have gone by, and is timed with it.
    void Play(float seconds, const std::function<void(float)>& step = {}) {
        for (int frame = 0; frame < std::lround(seconds * kPicturesPerSecond); ++frame) {
            const Stopwatch watch;
            if (step) {
                step(static_cast<float>(frame) / kPicturesPerSecond);
            }
            _driver.Run(1.0 / kPicturesPerSecond);
            Shared<Renderer>().DrawToPicture(_picture, Quality::Fast);
            _milliseconds.push_back(watch.WallSeconds() * 1000);
            _processorSeconds += watch.ProcessorSeconds();
        }
    }

    void PlayAfter(const std::function<void(Driver&)>& action) {
        Play(1, [&](float seconds) {
            if (seconds == 0) {
                action(_driver);
            }
        });
    }

    void Tap(Vec2 at) {
        PlayAfter([at](Driver& driver) { driver.Tap(at); });
    }
    void Press(std::string_view control) { Tap(Observe::FindControl(control).value().at); }

private:
    benchmark::State& _state;
    Driver _driver;
    Vec3 _classes{0};
    Picture _picture;
    std::vector<double> _milliseconds;
    double _processorSeconds = 0;
};

void Resting(Film& film) {
    film.Play(5);
}

// Round the campus at about a screen's width a second.
void Panning(Film& film) {
    constexpr float kRadius = 70;
    const Vec3 toMiddle = Normalized(kMiddle - film.Classes()) * kRadius;
    film.Play(2 * kPi, [&](float seconds) {
        const Vec3 turned = FromEuler({0, glm::degrees(seconds), 0}) * toMiddle;
        Staging::Look(film.Classes() + toMiddle - turned, kOpeningZoom);
    });
}

// All the way out and in, twice.
void Zooming(Film& film) {
    film.Play(2 * kPi, [&](float seconds) {
        Staging::Look(film.Classes(), 65 + 45 * std::sin(2 * seconds));
    });
}

void LevellingUp(Film& film) {
    const std::vector<Observe::Target> targets = Observe::Targets();
    const auto room = std::ranges::find_if(targets, [](const Observe::Target& target) {
        return target.reachable &&
               (target.path.ends_with("classroom_0") || target.path.ends_with("pastry_room_0"));
    });
    film.Tap(targets.at(static_cast<size_t>(room - targets.begin())).at);
    for (const char* cell : {"Content/1", "Content/2", "Content/3"}) {
        film.Press("Selected/CostButton");
        film.Press(cell);
    }
    film.Press("Close");
}

void OpeningPopups(Film& film) {
    using namespace UIConst;
    for (const char* name : {Popup_Task, Popup_ZhaoMu, Popup_GuanLi, Popup_Map, Popup_Schedule,
                             Popup_Setting, Popup_CardBag, Popup_CardBox, Popup_SevenLogin}) {
        film.PlayAfter([name](Driver&) { Staging::ShowPopup(name); });
        film.PlayAfter([name](Driver&) { PopUpManager::GetInstance().GETPopUI(name).Hide(); });
    }
}

template <void (*Scene)(Film&)>
void Drawing(benchmark::State& state) {
    Log::SetConsoleLevel(Log::Level::Error);
    Film film(state, Scene == LevellingUp ? AlmostFullSave() : Staging::FullyBuiltSave());
    for ([[maybe_unused]] auto round : state) {
        Scene(film);
    }
}

void OnceOnEachCampus(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("campus")->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK_TEMPLATE(Drawing, Resting)->Apply(OnceOnEachCampus);
BENCHMARK_TEMPLATE(Drawing, Panning)->Apply(OnceOnEachCampus);
BENCHMARK_TEMPLATE(Drawing, Zooming)->Apply(OnceOnEachCampus);
BENCHMARK_TEMPLATE(Drawing, LevellingUp)->Apply(OnceOnEachCampus);
BENCHMARK_TEMPLATE(Drawing, OpeningPopups)->Apply(OnceOnEachCampus);

}  // namespace
}  // namespace marrowfen
