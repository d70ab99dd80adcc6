/*
 * Plays the tutorial sequence whose id the save holds, step by step. Init builds the steps from
 * the table, and a routine on the first frame starts the due sequence once the game has loaded.
 * startUp marks the steps whose goals are already met, StartStep passes over those and starts the
 * next, and each step calls nextStep when it is over. When the steps run out, CompleteSequence
 * saves the next id and calls startUp again, until an id has no sequence. Triggers during play
 * save their id first and then take the same path.
 */
#include "progression/tutorial/guide_manager.h"

#include <algorithm>

#include "core/constants/config.h"
#include "core/constants/ui_const.h"
#include "core/global.h"
#include "core/tutorial_link.h"
#include "data/card_factors.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/interface.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/text.h"
#include "presentation/panel_bases.h"
#include "progression/tutorial/guide_factroy.h"
#include "progression/tutorial/guide_finger.h"
#include "progression/tutorial/guide_goal.h"
#include "services/analytics.h"

namespace marrowfen {
namespace {

constexpr int kThreeStarsSequence = 300;
constexpr int kLastOpeningSequence = 98;

// The journey's own screen stays a moment after the campus has loaded.
bool IsJourneyShown() {
    return std::ranges::any_of(Popups::OnScreen(), [](const Popup* popup) {
        return popup->GetNode().Name() == UIConst::Popup_ChangeScene;
    });
}

class ManagerLink final : public TutorialLink {
public:
    bool IsStart() const override {
        return GuideManager::HasInstance() && GuideManager::GetInstance().IsStart();
    }
    bool IsRunning() const override {
        return GuideManager::HasInstance() && GuideManager::GetInstance().IsRunning();
    }
    void TriggerGuideInGame(GuideId id) override {
        // Before the saved sequence has been dealt with, a trigger could change the saved id while
        // ResumeSavedSequence is still waiting to start it.
        if (IsStart()) {
            GuideManager::GetInstance().TriggerGuideInGame(id);
        }
    }
};

int DueSequence() {
    return GameDataManager::instance().GetGuideStepId();
}

bool IsTimeForClinic() {
    GameDataManager& data = GameDataManager::instance();
    const std::vector<int>& claimed = data.GetMapData().taskCompletedIds;
    return data.GetMoney() >= Config::GUIDE_TRIGGER_MONEY_CONDITION &&
           !data.IsBuildingBuilt(BuildingID::Clinic) &&
           std::ranges::count(claimed, Config::GUIDE_TRIGGER_MONEY_TASK_ID) > 0;
}

bool IsPlayerBusy() {
    return Popups::CurrentQueued() || CardSystem::CardIsOpen() || Drawer::IsAnyDragged();
}

// An open one would cover what the sequence is about to show.
void CloseDrawers() {
    for (UIDrawerCtrlBase* drawer : Canvas::Master()->GetNode().AllInChildren<UIDrawerCtrlBase>()) {
        if (drawer->GetNode().Get<Drawer>().IsOpen()) {
            drawer->Hide(false);
        }
    }
}

}  // namespace

std::unique_ptr<TutorialLink> GuideManager::MakeLink() {
    return std::make_unique<ManagerLink>();
}

void GuideManager::Init() {
    // Must come first, because SetRunning switches the canvas that this finds.
    FindParts();
    SetRunning(false);
    for (const auto& [id, sequence] : GameConfigManager::instance().GuideConfig()) {
        std::vector<Step>& steps = _guideDic[id];
        for (const GuideStepConfig& row : sequence.steps) {
            // Rows that give no step are left out, so step indices count the steps made, not the
            // table's rows. If the second of three rows is unknown, the third becomes index 1.
            if (auto guide = Guide::GuideFactroy::CreateGuide(row.guideType, row.data)) {
                steps.push_back({std::move(guide), row.goal});
            }
        }
    }
    Shared<Input>().onFingerTap.Add(*this,
                                    [this](const marrowfen::Finger& tap) { OnTap(tap.position); });
}

void GuideManager::FindParts() {
    const Ref<Node> canvas = Shared<Scenes>().Find("GuideCanvas");
    const Node& panel = canvas->At("GuidePanel");
    GuideCanvas = &canvas->Get<Canvas>();
    Finger = &panel.At("finger").Get<GuideFinger>();
    Model = &panel.At("Model");
    Dialog = &panel.At("dialog");
    Continue = &Dialog->At("continue");
    DialogText = &Dialog->At("Text").Get<Text>();
}

Routine GuideManager::ResumeSavedSequence() {
    // The opening points at things that only the first campus has.
    if (Global::curMapID() != MapID::QingBei && DueSequence() <= kLastOpeningSequence) {
        // On any other campus, a save that is still at 40, say, moves on to 99.
        GameDataManager::instance().SetGuideStepId(kLastOpeningSequence + 1);
    }
    // The welcome to the cooking school points at its buildings, and waits for the player there.
    const bool isWelcomeElsewhere =
        DueSequence() == ToInt(GuideId::ChangeMapComplete) && Global::curMapID() != MapID::ChuShi;
    // With nothing to run now, the manager still counts as started, which lets later triggers
    // through.
    if (!_guideDic.contains(DueSequence()) || isWelcomeElsewhere) {
        _isStart = true;
        co_return;
    }
    while (!Global::IsLoadDone()) {
        co_await Seconds(Guide::kPollSeconds);
    }
    // Set before the wait below, so that TriggerFunctionGuide refuses other sequences in the
    // meantime.
    SetRunning(true);
    _isStart = true;
    // Or the first line would be said behind the loading screen.
    while (IsCovered()) {
        co_await Seconds(Guide::kPollSeconds);
    }
    startUp();
}

// Tests only the middle of the screen: the frontmost node there must belong to the tutorial's
// canvas. Finding no node at all counts as uncovered.
bool GuideManager::IsCovered() const {
    const Vec2 middle = GuideCanvas->GetRect().ScreenBox().Center();
    const Node* front = Interface::NodeAt(middle, Shared<Interface>().Shown());
    return front && !front->IsWithin(GuideCanvas->GetNode());
}

void GuideManager::SetRunning(bool running) {
    _isRunning = running;
    GuideCanvas->SetEnabled(running);
}

// Reads the due id afresh on each call. If the table has no such sequence, this switches the
// canvas off and the tutorial rests until a trigger.
void GuideManager::startUp() {
    const auto sequence = _guideDic.find(DueSequence());
    SetRunning(sequence != _guideDic.end());
    if (_isRunning) {
        for (Step& step : sequence->second) {
            // Goals are judged once, before the first step. One that the player reaches halfway
            // through does not remove a later step of the same run.
            step.isSkipped = Guide::IsGoalMet(step.goal);
        }
        Start(StartStepOnArrival());
    }
}

Routine GuideManager::StartStepOnArrival() {
    while (IsJourneyShown()) {
        co_await Seconds(Guide::kPollSeconds);
    }
    StartStep();
}

void GuideManager::StartStep() {
    const std::vector<Step>& steps = _guideDic.at(DueSequence());
    // If steps 0 and 1 are skipped, step 2 starts. If all the rest are skipped, the sequence
    // completes without showing anything more.
    while (_stepIdx < steps.size() && steps[_stepIdx].isSkipped) {
        ++_stepIdx;
    }
    if (_stepIdx < steps.size()) {
        Start(steps[_stepIdx].guide->StartUp());
    } else {
        CompleteSequence();
    }
}

// Acts on whichever step is current, so a step must call it just once. Finish comes before the
// index moves on, since the index is what finds the step to finish.
void GuideManager::nextStep() {
    _guideDic.at(DueSequence()).at(_stepIdx).guide->Finish();
    ++_stepIdx;
    StartStep();
}

void GuideManager::CompleteSequence() {
    // Kept in a local because the analytics event needs the finished id and the save needs the one
    // after it: finishing 12 makes 13 due.
    const int key = DueSequence();
    SendAnalytics(Config::Event::velmora_game_guide,
                  {{"guideid", key}, {"guidedesc", fmt::format("step{}", key)}});
    // Must be reset before startUp, or the next sequence would begin at the old sequence's end.
    _stepIdx = 0;
    GameDataManager::instance().SetGuideStepId(key + 1);
    startUp();
}

// A step that is still preparing is not active yet, such as one waiting for the spawner, so taps
// are ignored until its base StartUp has run.
Guide::GuideBase* GuideManager::ActiveGuide() const {
    if (!_isRunning) {
        return nullptr;
    }
    Guide::GuideBase& guide = *_guideDic.at(DueSequence()).at(_stepIdx).guide;
    return guide.IsActive() ? &guide : nullptr;
}

void GuideManager::OnTap(Vec2 position) const {
    if (Guide::GuideBase* guide = ActiveGuide()) {
        guide->Input(position);
    }
}

std::optional<Vec2> GuideManager::AwaitedTap() const {
    const Guide::GuideBase* guide = ActiveGuide();
    return guide ? guide->AwaitedTap() : std::nullopt;
}

void GuideManager::TriggerGuideInGame(GuideId guideType) {
    if (guideType == GuideId::UpToStar) {
        const auto stars =
            static_cast<int>(GameDataManager::instance().GetStarByMap(Global::curMapID()));
        // One star starts the UpToStar sequence and three stars start 300; any other count starts
        // nothing.
        if (stars == 1 || stars == 3) {
            TriggerFunctionGuide(stars == 1 ? ToInt(GuideId::UpToStar) : kThreeStarsSequence);
        }
    } else if (guideType == GuideId::ChangeMapComplete ||
               (guideType == GuideId::UpToMoney && IsTimeForClinic())) {
        TriggerFunctionGuide(ToInt(guideType));
    }
}

// Refuses ids below the due one, so a finished sequence does not run again: once 300 is over, 301
// is due and another request for 300 is dropped. A refused request is not kept for later.
void GuideManager::TriggerFunctionGuide(int id) {
    if (id < DueSequence() || _isRunning || IsPlayerBusy()) {
        return;
    }
    // Must be saved before startUp, which takes the sequence to run from the save.
    GameDataManager::instance().SetGuideStepId(id);
    CloseDrawers();
    startUp();
}

Routine ChangeMapGuide() {
    if (Global::curMapID() != MapID::ChuShi || DueSequence() <= kLastOpeningSequence) {
        co_return;
    }
    // A trigger that comes while the player is busy is dropped, so this waits for a free moment,
    // looking once a second, before it asks.
    while (!IsFreePlay() || Popups::CurrentQueued()) {
        co_await Seconds(1);
    }
    Tutorial().TriggerGuideInGame(GuideId::ChangeMapComplete);
}

}  // namespace marrowfen
