/*
 * Times two of the supervisor's sweeps frame by frame and compares them with the length worked out
 * from the items in her room. Rings notes when a progress ring is asked for over her and for how
 * long, and a fall in the saved rubbish marks the end of a sweep. The items' levels are changed
 * between the two sweeps, so that the second has another length than the first.
 */
#include <gmock/gmock.h>

#include "core/constants/config.h"
#include "data/config/game_config_manager.h"
#include "engine/scene/frame_time.h"
#include "play/people_test.h"
#include "roles/supervisor/su_guan.h"

namespace marrowfen {
namespace {

// The progress rings shown over one character, with when they were asked for.
class Rings : public Component {
public:
    // Nothing is noted until _over is set, since no label comes from a null node. The node given
    // has to be the very one the labels are sent for, as they are compared by address.
    static Rings& Create(const Node& over) {
        Rings& rings = Node::Create("rings").Add<Rings>();
        rings._over = &over;
        return rings;
    }

    struct Ring {
        float duration;
        double at;
    };
    std::vector<Ring> shown;

private:
    void OnCreate() override { EventManager::OnShowObjUI().Subscribe(this, &Rings::OnLabel); }
    void OnLabel(Node& over, const ObjUIParameter& label) {
        if (&over == _over && dynamic_cast<const CircleProgressParameter*>(&label)) {
            shown.push_back({label.Duration, Time::Now()});
        }
    }

    const Node* _over = nullptr;
};

class DormitorySweep : public PeopleTest {
protected:
    static SuGuan& Supervisor() { return *Shared<Scenes>().FindComponent<SuGuan>(); }
    static size_t Rubbish() { return Record().rubbishPointsDic.at("Dormitory0").size(); }

    // The saved items of her room whose level's time lengthens each sweep.
    static std::vector<ItemData*> Lengtheners() {
        // These are references into the game's own record, so a level written through the returned
        // pointers changes how long her next sweep takes.
        RoomData& room =
            *Data().GetRoomData(BuildingID::Dormitory, 0, Supervisor().WorkRoom->index);
        std::vector<ItemData*> items;
        for (ItemData& item : room.items) {
            const ItemConfig& row = GameConfigManager::instance().ItemConfig().at(item.id);
            // Takes items with this one interaction and no other; an item at level 0 adds no time.
            if (row.interactID == std::vector{ItemConfig::kDormitoryCd} && item.Lv > 0) {
                items.push_back(&item);
            }
        }
        return items;
    }
    static float SweepSeconds() {
        // With a base of 15 and two items that add 2 and 3 seconds, a sweep lasts 20.
        float seconds = Config::CLEAR_BASE_CD;
        for (const ItemData* item : Lengtheners()) {
            seconds += GameConfigManager::instance().ItemConfig().at(item->id).Level(item->Lv).time;
        }
        return seconds;
    }
};

TEST_F(DormitorySweep, ASweepLastsFifteenSecondsAndWhatHerRoomAddsUnderARingAsLong) {
    StartAt(1);
    // Rubbish gathers while she sleeps.
    Run(3 * kHour);
    // One piece goes with each sweep, and two sweeps are timed.
    ASSERT_GE(Rubbish(), 2U);
    ASSERT_THAT(Lengtheners(), testing::Not(testing::IsEmpty()));
    const Rings& rings = Rings::Create(Supervisor().GetNode());
    SetClock(11);

    // The first sweep at her room's levels in the save, the second with them at 1.
    std::vector<float> expected{SweepSeconds()};
    std::vector<double> lasted;
    double since = 0;
    for (int frame = 0; frame < 3 * kHour * Driver::kFramesPerSecond && lasted.size() < 2;
         ++frame) {
        // Both counts are taken before the frame, so a ring or a cleared piece is noticed in the
        // frame that brings it.
        const size_t rubbish = Rubbish();
        const size_t started = rings.shown.size();
        driver->RunFrames(1);
        if (rings.shown.size() > started) {
            since = rings.shown.back().at;
            // The levels change once the first ring is up. The first sweep must still run its old
            // length to the end, and just the second may follow the new levels.
            if (expected.size() == 1) {
                for (ItemData* item : Lengtheners()) {
                    item->Lv = 1;
                }
                expected.push_back(SweepSeconds());
            }
        }
        if (Rubbish() < rubbish) {
            lasted.push_back(Time::Now() - since);
        }
    }
    // A timer that moves in whole frames can overrun by up to one, and the extra thousandth allows
    // for rounding. With frames of 0.02 seconds, a sweep of 15 may last from 14.99 to about 15.02.
    constexpr double kFrame = 1.001 / Driver::kFramesPerSecond;
    ASSERT_EQ(lasted.size(), 2U);
    ASSERT_EQ(rings.shown.size(), 2U);
    EXPECT_NE(expected[0], expected[1]);
    for (size_t sweep = 0; sweep < 2; ++sweep) {
        SCOPED_TRACE(sweep);
        EXPECT_EQ(rings.shown[sweep].duration, expected[sweep]);
        // Over in the frame in which the timer passes the length.
        EXPECT_GE(lasted[sweep], expected[sweep] - kFrame / 2);
        EXPECT_LE(lasted[sweep], expected[sweep] + kFrame);
    }
}

}  // namespace
}  // namespace marrowfen
