// The controller of the pop-up "Setting": the music and sound switches, which it stores as
// preferences, and the device's id for writing to support. It lasts for the run.
#pragma once

#include <string>

#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace marrowfen {

class Setting final : public Component {
public:
    static void Describe(Fields<Setting>& fields);

private:
    void OnFirstFrame() override;
    void OnMusicToggle(bool isOn);
    void OnSoundToggle(bool isOn);
    void Store(const char* key, bool isOn) const;
    void Copy() const;

    // The keys and labels of the title (sheZhi), the music (yinYue) and the sounds (yinXiao).
    std::string sheZhiStr;
    std::string yinYueStr;
    std::string yinXiaoStr;
    Ref<Text> sheZhiText;
    Ref<Text> yinYueText;
    Ref<Text> yinXiaoText;
    Ref<Toggle> MusicToggle;
    Ref<Toggle> SoundToggle;
    Ref<Text> DidText;
    // Until the switches stand as they were stored, their changes are not the player's.
    bool _isStart = false;
};

}  // namespace marrowfen
