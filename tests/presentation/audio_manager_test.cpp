// These listen to the baked music and sounds through the loopback device.
#include "presentation/audio_manager.h"

#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/base/enum_names.h"
#include "engine/content/template.h"
#include "engine/storage/preferences.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

// Both limits are peak sample values. The wide gap between them keeps a faint remainder from
// passing as either silent or audible.
constexpr float kSilence = 1e-4F;
constexpr float kAudible = 0.02F;

class AudioManagerTest : public RuntimeTest {
protected:
    AudioManagerTest() { Boot(); }

    // Called by the constructor and again after a Restart, which needs the device, the listener
    // and the manager set up anew. The loopback device comes first, so that whatever plays
    // afterwards can be captured.
    static void Boot() {
        Shared<AudioMixer>().SetDevice(AudioDevice::OpenLoopback());
        Build(R"({"components": [{"type": "Camera", "main": true}, {"type": "AudioListener"},
                                 {"type": "AudioSource", "group": "Music", "loop": true}]})");
        Instantiate("Prefabs/Managers/AudioManager");
    }

    static AudioManager& Audio() { return AudioManager::GetInstance(); }

    // Gives a sound its place. Only x varies, so it serves as the distance in the fading test.
    static Node& At(float x) {
        Node& node = Node::Create("place");
        node.SetPosition({x, 0, 0});
        return node;
    }

    // The loudest sample of the next stretch, once any change has settled.
    float Listen(float seconds) {
        // One frame lets the last call reach the mixer. The first 0.1 seconds are then captured
        // and thrown away, so a sound that is just starting or stopping does not count towards the
        // peak.
        RunFrames(1);
        AudioDevice& device = *Shared<AudioMixer>().Device();
        device.Capture(0.1F);
        float peak = 0;
        for (const float sample : device.Capture(seconds)) {
            peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }
};

TEST_F(AudioManagerTest, EveryPieceAndSoundIsAudibleAndUnclipped) {
    // The bound is included and is taken as the last sound, so one added behind it would not be
    // heard here.
    for (int i = 0; i <= ToInt(SoundName::ShouYiCha); ++i) {
        const auto sound = Audio().PlaySound(SoundName{i}, At(0), true, false);
        EXPECT_GT(Listen(1), kAudible) << EnumName(SoundName{i});
        // Stopped before the next one starts, or a silent sound would pass on the strength of the
        // one before it.
        Audio().StopSound(sound);
    }
    for (const MusicName name : {MusicName::BaiTian1, MusicName::BaiTian2, MusicName::HeiYe}) {
        Audio().PlayMusic(name, false);
        // Music changes as it goes on, so ten seconds are heard where one is enough for a sound.
        // The peak must also stay below 0.6, which leaves room for sounds on top.
        const float peak = Listen(10);
        EXPECT_TRUE(peak > kAudible && peak < 0.6F) << EnumName(name) << " " << peak;
    }
}

TEST_F(AudioManagerTest, SoundsFadeWithDistanceAndACrowdIsNoRoar) {
    const auto loudnessAt = [this](float x) {
        const auto sound = Audio().PlaySound(SoundName::XiZao, At(x), true, true);
        const float peak = Listen(0.5F);
        Audio().StopSound(sound);
        return peak;
    };
    // At 2 it must be more than twice as loud as at 30, where it can still be heard, and at 200 it
    // must be gone.
    EXPECT_GT(loudnessAt(2), 2 * loudnessAt(30));
    EXPECT_GT(loudnessAt(30), kSilence);
    EXPECT_LT(loudnessAt(200), kSilence);

    // None of these is stopped, so they all sound from one spot at once and their sum has to stay
    // under the limit.
    for (int i = 0; i <= ToInt(SoundName::YongLi); ++i) {
        Audio().PlaySound(SoundName{i}, At(0), true, true);
    }
    EXPECT_LT(Listen(2), 0.5F);
}

TEST_F(AudioManagerTest, EachSwitchSilencesItsOwnGroupFromTheFirstSoundOn) {
    // Written before the restart, so the new manager finds the switch already off when it starts.
    Shared<Preferences>().SetInt(AudioManager::kMusicKey, 0);
    Restart();
    Boot();
    Audio().PlayMusic(MusicName::BaiTian1, false);
    EXPECT_LT(Listen(1), kSilence);
    Audio().PlaySound(SoundName::XiZao, At(0), true, false);
    EXPECT_GT(Listen(1), kAudible);
    // The sound from above is still playing, so the silence shows that the switch acts on running
    // sounds too.
    AudioManager::SetSoundSetting(false);
    EXPECT_LT(Listen(1), kSilence);
    // The music is not asked for again: the piece requested while it was off has to become
    // audible.
    AudioManager::SetMusicSetting(true);
    EXPECT_GT(Listen(1), kAudible);
}

TEST_F(AudioManagerTest, AFadeAskedForInEveryFrameFallsAndRisesOnce) {
    Audio().PlayMusic(MusicName::HeiYe, false);
    const AudioSource& player = *Audio().MusicSource();
    for (int frame = 0; frame < 150; ++frame) {
        Audio().PlayMusic(MusicName::BaiTian1, true);
        RunFrames(1);
    }
    // Halfway through the fall, the old piece is still in the player. If each request began the
    // fade again, the volume would have stayed near 1.
    EXPECT_NEAR(player.volume, 0.5, 0.05);
    EXPECT_EQ(player.clip->Path(), "Audio/HeiYe");
    RunSeconds(8);
    EXPECT_EQ(player.volume, 1);
    EXPECT_EQ(player.clip->Path(), "Audio/BaiTian1");
}

TEST_F(AudioManagerTest, SourcesComeBackAndAnOldLoanCannotStopTheNextSound) {
    Node& owner = At(0);
    const auto played = Audio().PlaySound(SoundName::PaiQiu, At(0), false, true);
    // The same sound is refused while the first one still plays, and an empty loan comes back.
    EXPECT_FALSE(Audio().PlaySound(SoundName::PaiQiu, At(3), false, true));
    Audio().PlaySound(SoundName::XiZao, owner, true, true);
    Audio().PreLoadSound(SoundName::DunCeSuo, owner, false, true);
    RunSeconds(2);
    // The short sound has ended and returned its source. The two still out belong to the owner,
    // one playing and one only preloaded, and they come back when it is destroyed.
    EXPECT_EQ(Audio().SourcesOut(), 2);
    owner.Destroy();
    RunSeconds(0.6F);
    EXPECT_EQ(Audio().SourcesOut(), 0);

    Audio().PlaySound(SoundName::XiZao, At(0), true, true);
    // This loan ended long ago and its source may have been lent again, so stopping it must not
    // touch the sound that now plays.
    Audio().StopSound(played);
    EXPECT_EQ(Audio().SourcesOut(), 1);
}

}  // namespace
}  // namespace marrowfen
