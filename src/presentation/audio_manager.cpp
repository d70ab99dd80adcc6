/*
 * Plays one piece of music, with fades, and lends pooled audio sources to sounds. PreLoadSound
 * takes a source and records a numbered loan; the Sound handed back carries only that number, and
 * Find turns it into the loan while it lasts. CollectAudioSource runs on a timer and after
 * StopSound, and returns finished sources to the pool. Init has to run first, since it fills the
 * dictionaries that the play calls look names up in.
 */
#include "presentation/audio_manager.h"

#include <algorithm>

#include "core/global.h"
#include "engine/audio/audio_mixer.h"
#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/interface.h"

namespace marrowfen {
namespace {

constexpr const char* kSoundGroup = "Sound";
constexpr float kOffDecibels = -100;
// A fade of 0.02 every 0.1 seconds needs 50 steps, so from full volume it takes about 5 seconds
// down and 5 up again.
constexpr float kFadeStep = 0.02F;
constexpr float kFadeStepSeconds = 0.1F;
constexpr float kCollectSeconds = 0.5F;

}  // namespace

void AudioManager::MusicDomain::Describe(Fields<MusicDomain>& fields) {
    fields.Field("Name", &MusicDomain::Name).Field("Clip", &MusicDomain::Clip);
}

void AudioManager::SoundDomain::Describe(Fields<SoundDomain>& fields) {
    fields.Field("Name", &SoundDomain::Name)
        .Field("MaxDistance", &SoundDomain::MaxDistance)
        .Field("OnlyOneDistance", &SoundDomain::OnlyOneDistance)
        .Field("Clip", &SoundDomain::Clip);
}

void AudioManager::Describe(Fields<AudioManager>& fields) {
    fields.Field("MusicList", &AudioManager::MusicList)
        .Field("SoundList", &AudioManager::SoundList)
        .Field("click", &AudioManager::_click);
}
MARROWFEN_COMPONENT(AudioManager);

bool& AudioManager::IsInit() {
    return Global::Ready().audioManager;
}

void AudioManager::Init() {
    // Looks the instance up at each click and does not hold on to this one.
    Shared<Interface>().clickSound = [] { GetInstance().PlayClick(); };
    for (const MusicDomain& music : MusicList) {
        // When a name occurs twice in the list, the first entry stays.
        _musicDic.emplace(music.Name, music.Clip);
    }
    for (const SoundDomain& sound : SoundList) {
        _soundDic.emplace(sound.Name, sound);
    }
    SetMusicSetting(IsSwitchedOn(kMusicKey));
    SetSoundSetting(IsSwitchedOn(kSoundKey));
    Repeat(kCollectSeconds, kCollectSeconds, [this] { CollectAudioSource(); });
    IsInit() = true;
}

bool AudioManager::IsSwitchedOn(const char* key) {
    // A setting that was never stored counts as on.
    return Shared<Preferences>().GetInt(key, 1) == 1;
}

void AudioManager::SetMusicSetting(bool isOn) {
    Shared<AudioMixer>().SetParameter("MusicVolume", isOn ? 0 : kOffDecibels);
}

void AudioManager::SetSoundSetting(bool isOn) {
    Shared<AudioMixer>().SetParameter("SoundVolume", isOn ? 0 : kOffDecibels);
}

AudioSource* AudioManager::MusicSource() {
    // Looks for the source only while none is held, so a new camera's source is picked up once the
    // old one is destroyed.
    if (const Camera* camera = _musicSource ? nullptr : Camera::Main()) {
        _musicSource = camera->GetNode().TryGetInChildren<AudioSource>();
    }
    return _musicSource.Get();
}

void AudioManager::PlayMusic(MusicName name, bool isFade) {
    AudioSource* player = MusicSource();
    if (!player) {
        return;
    }
    const Asset<AudioClip>& clip = _musicDic.at(name);
    // During a fade the clip in the player may still be the old one, so the target is compared.
    // Asking again for the target lets the fade go on, while asking for the old clip fades back to
    // it.
    if (player->IsPlaying() && clip == (_fade.IsRunning() ? _fadeTarget : player->clip)) {
        return;
    }
    // A stopped fade leaves the volume part way. A new fade goes on from there, and the direct
    // start below sets it back to 1.
    _fade.Stop();
    if (isFade && player->IsPlaying()) {
        _fadeTarget = clip;
        // On the player, so that it ends with the campus.
        _fade = player->Start(FadeTo(clip));
    } else {
        player->clip = clip;
        player->volume = 1;
        player->Play();
    }
}

Routine AudioManager::FadeTo(Asset<AudioClip> clip) {
    while (_musicSource->volume > 0) {
        // Clamping lands on exactly 0, whatever the steps' rounding, so the loop ends.
        _musicSource->volume = Clamp01(_musicSource->volume - kFadeStep);
        co_await Seconds(kFadeStepSeconds);
    }
    _musicSource->clip = std::move(clip);
    _musicSource->Play();
    while (_musicSource->volume < 1) {
        _musicSource->volume = Clamp01(_musicSource->volume + kFadeStep);
        co_await Seconds(kFadeStepSeconds);
    }
}

AudioManager::Sound AudioManager::PreLoadSound(SoundName name, Node& at, bool isLoop,
                                               bool isTriggerDistance) {
    const SoundDomain& domain = _soundDic.at(name);
    Sound sound;
    // A crowded sound takes no source and gets no loan; playing or stopping the result then does
    // nothing.
    if (IsCrowded(domain, at.Position())) {
        return sound;
    }
    AudioSource& source = TakeSource();
    source.clip = domain.Clip;
    source.maxDistance = domain.MaxDistance;
    source.loop = isLoop;
    source.isPlaced = isTriggerDistance;
    // The position is taken once; the source does not follow the node afterwards.
    source.GetNode().SetPosition(at.Position());
    // A fresh number for each loan keeps an old Sound from reaching a source that has since been
    // lent again.
    sound._loan = ++_loans;
    _soundSources.push_back({sound._loan, name, &source, &at});
    return sound;
}

AudioManager::Sound AudioManager::PlaySound(SoundName name, Node& at, bool isLoop,
                                            bool isTriggerDistance) {
    const Sound sound = PreLoadSound(name, at, isLoop, isTriggerDistance);
    PlaySound(sound);
    return sound;
}

void AudioManager::PlaySound(Sound sound) {
    SetSoundSetting(IsSwitchedOn(kSoundKey));
    if (Loan* loan = Find(sound)) {
        loan->source->Play();
        loan->hasPlayed = true;
    }
}

void AudioManager::StopSound(Sound sound) {
    if (Loan* loan = Find(sound)) {
        loan->source->Stop();
        // Set even for a sound that never started, so that the collection on the next line takes
        // its source back.
        loan->hasPlayed = true;
        CollectAudioSource();
    }
}

void AudioManager::PlayClick() {
    if (_click) {
        _click->Play();
    }
}

bool AudioManager::IsCrowded(const SoundDomain& sound, Vec3 position) const {
    return std::ranges::any_of(_soundSources, [&](const Loan& loan) {
        // Only loans of the same name count, including those loaded but not yet played. The
        // comparison is strict, so a distance of 0 lets any number through.
        return loan.name == sound.Name &&
               Global::GetDistanceOnYPlane(loan.source->GetNode().Position(), position) <
                   sound.OnlyOneDistance;
    });
}

AudioSource& AudioManager::TakeSource() {
    if (_soundPool.empty()) {
        const std::string name = fmt::format("soundSource_{0}", GetNode().ChildCount());
        auto& source = Node::Create(name, &GetNode()).Add<AudioSource>();
        source.group = kSoundGroup;
        return source;
    }
    // A source from the pool still has the settings of its last loan; PreLoadSound overwrites
    // clip, distance, loop, placing and position.
    AudioSource& source = *_soundPool.back();
    _soundPool.pop_back();
    return source;
}

// The pointer leads into the vector, so it is good only until a loan is added or collected.
AudioManager::Loan* AudioManager::Find(Sound sound) {
    const auto loan = std::ranges::find(_soundSources, sound._loan, &Loan::number);
    return loan == _soundSources.end() ? nullptr : &*loan;
}

void AudioManager::CollectAudioSource() {
    std::erase_if(_soundSources, [this](const Loan& loan) {
        AudioSource& source = *loan.source;
        // A short sound may outlive its owner; a loop, or one never played, would wait for ever.
        const bool isOver =
            source.IsPlaying() ? source.loop && !loan.owner : loan.hasPlayed || !loan.owner;
        if (isOver) {
            // Stops a loop whose owner is gone before its source goes back to the pool.
            source.Stop();
            _soundPool.push_back(loan.source);
        }
        return isOver;
    });
}

}  // namespace marrowfen
