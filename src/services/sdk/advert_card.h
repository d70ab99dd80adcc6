// The house advert on screen: a poster with a countdown. Skipping forfeits the reward; once the
// countdown ends the reward is verified and the card can be closed. It lives for one showing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "services/sdk/publisher_sdk.h"

namespace marrowfen {

class ProgressBar;
class Text;

class AdvertCard final : public Component {
public:
    static constexpr std::string_view kTemplate = "Prefabs/UI/AdvertCard";
    static constexpr float kSeconds = 5;

    static void Describe(Fields<AdvertCard>& fields);

    // The posters take turns by the advert's number.
    void Play(int number, AdSlot slot, RewardVideoCallbacks callbacks);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void ShowCountdown();
    void EndByItself();
    void Complete();
    void Skip();
    void Close();
    bool Leave();

    std::vector<Ref<Node>> _posters;
    Ref<Text> _countdown;
    Ref<ProgressBar> _bar;
    // What shows while the countdown runs, and what takes its place.
    Ref<Node> _playing;
    Ref<Node> _finished;

    AdSlot _slot;
    RewardVideoCallbacks _callbacks;
    float _elapsed = 0;
    bool _isComplete = false;
};

}  // namespace marrowfen
