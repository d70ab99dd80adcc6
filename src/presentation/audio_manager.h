// Plays the background music, and sounds from a pool of sources. It comes with the boot scene and
// stays for the whole run.
#pragma once

#include <map>
#include <vector>

#include "core/mono_singleton.h"
#include "engine/audio/audio_source.h"
#include "presentation/audio_names.h"

namespace marrowfen {

class AudioManager final : public MonoSingleton<AudioManager> {
public:
    using MusicName = marrowfen::MusicName;
    using SoundName = marrowfen::SoundName;

    // The preferences of the two switches: 1 is on, and so is a switch never touched.
    static constexpr const char* kMusicKey = "isMusicOn";
    static constexpr const char* kSoundKey = "isSoundOn";

    struct MusicDomain {
        static void Describe(Fields<MusicDomain>& fields);

        MusicName Name{};
        Asset<AudioClip> Clip;
    };

    struct SoundDomain {
        static void Describe(Fields<SoundDomain>& fields);

        SoundName Name{};
        // How far it is heard.
        float MaxDistance = 0;
        // It is not played this near to another of its name.
        float OnlyOneDistance = 0;
        Asset<AudioClip> Clip;
    };

    // One loan of a pooled source; false for none. It means nothing once the source has gone back,
    // so whoever kept it cannot stop the next borrower's sound.
    class Sound {
    public:
        explicit operator bool() const { return _loan != 0; }

    private:
        friend class AudioManager;

        int64_t _loan = 0;
    };

    static void Describe(Fields<AudioManager>& fields);
    static bool& IsInit();

    // A piece that is playing, or that a fade is heading for, is left alone.
    void PlayMusic(MusicName name, bool isFade);
    // The main camera's source; null while there is none.
    AudioSource* MusicSource();

    // Readies a sound at a node's place; absent when another of its name is too near. With
    // `isTriggerDistance` it fades with distance. The source goes back when it has played to its
    // end, when it is stopped, and when the node is destroyed.
    Sound PreLoadSound(SoundName name, Node& at, bool isLoop, bool isTriggerDistance);
    Sound PlaySound(SoundName name, Node& at, bool isLoop, bool isTriggerDistance);
    // These two ignore a sound whose source has gone back.
    void PlaySound(Sound sound);
    void StopSound(Sound sound);
    // Of buttons, buildings and rooms.
    void PlayClick();
    int SourcesOut() const { return static_cast<int>(_soundSources.size()); }

    static bool IsSwitchedOn(const char* key);
    static void SetMusicSetting(bool isOn);
    static void SetSoundSetting(bool isOn);

    std::vector<MusicDomain> MusicList;
    std::vector<SoundDomain> SoundList;

private:
    struct Loan {
        int64_t number;
        SoundName name;
        Ref<AudioSource> source;
        Ref<Node> owner;
        bool hasPlayed = false;
    };

    void Init() override;

    Routine FadeTo(Asset<AudioClip> clip);
    bool IsCrowded(const SoundDomain& sound, Vec3 position) const;
    AudioSource& TakeSource();
    Loan* Find(Sound sound);
    void CollectAudioSource();

    std::map<MusicName, Asset<AudioClip>> _musicDic;
    std::map<SoundName, SoundDomain> _soundDic;
    Ref<AudioSource> _musicSource;
    RoutineHandle _fade;
    Asset<AudioClip> _fadeTarget;
    Ref<AudioSource> _click;
    std::vector<Ref<AudioSource>> _soundPool;
    std::vector<Loan> _soundSources;
    int64_t _loans = 0;
};

}  // namespace marrowfen
