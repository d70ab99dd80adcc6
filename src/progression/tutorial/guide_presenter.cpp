// Brings the tutorial's presenter to life while she is shown: a hop for each line, a waving wing
// and a blink now and then.
#include "engine/content/fields.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace marrowfen {
namespace {

// Wider and flatter than full size, so that each hop springs out of a squash back to Vec3(1).
const Vec3 kCrouched{1.08F, 0.86F, 1};
constexpr float kHopSeconds = 0.35F;
constexpr float kWaveDegrees = -24;
constexpr float kWaveSeconds = 0.45F;
constexpr float kFirstBlink = 1.1F;
constexpr float kBlinkInterval = 2.6F;
constexpr float kBlinkSeconds = 0.13F;

}  // namespace

class GuidePresenter final : public Component {
public:
    static void Describe(Fields<GuidePresenter>& fields) {
        fields.Field("wing", &GuidePresenter::_wing).Field("eyelids", &GuidePresenter::_eyelids);
    }

private:
    void OnCreate() override {
        // Started once at creation and swinging to and fro from then on; OnActivate restarts the
        // hop but leaves this tween alone.
        Tween::RotateLocal(*_wing, FromEuler({0, 0, kWaveDegrees}), kWaveSeconds)
            .Eased(Ease::InOutSine)
            .BackAndForth()
            .Play(*this);
    }

    void OnActivate() override {
        // The earlier hop has to stop first, since it would drive the same scale that is set to
        // the crouch here.
        _hop.Stop();
        GetNode().SetLocalScale(kCrouched);
        _hop = Tween::Scale(GetNode(), Vec3(1), kHopSeconds).Eased(Ease::OutBack).Play(*this);
        // The eyes start open, whatever state the last showing left the lids in.
        _eyelids->SetActive(false);
        // Blinks begin 1.1 seconds after activation and recur every 2.6 seconds, the lids showing
        // for 0.13 seconds each time.
        Repeat(kFirstBlink, kBlinkInterval, [this] { Blink(); });
    }

    void Blink() {
        _eyelids->SetActive(true);
        After(kBlinkSeconds, [this] { _eyelids->SetActive(false); });
    }

    Ref<Node> _wing;
    Ref<Node> _eyelids;
    TweenHandle _hop;
};
MARROWFEN_COMPONENT(GuidePresenter);

}  // namespace marrowfen
