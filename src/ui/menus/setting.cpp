/*
 * Fills the settings pop-up once, on its first frame: the labels, the device id and the positions
 * of the two switches. After that, a toggle's change goes two ways, to the audio manager to take
 * effect and through Store to the preferences. Both ways use the audio manager's own keys, so a
 * switch is read back under the name it was stored with.
 */
#include "ui/menus/setting.h"

#include "data/config/text_manager.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "presentation/audio_manager.h"
#include "services/analytics.h"

namespace marrowfen {

void Setting::Describe(Fields<Setting>& fields) {
    fields.Field("sheZhiStr", &Setting::sheZhiStr).Field("sheZhiText", &Setting::sheZhiText);
    fields.Field("yinYueStr", &Setting::yinYueStr).Field("yinYueText", &Setting::yinYueText);
    fields.Field("yinXiaoStr", &Setting::yinXiaoStr).Field("yinXiaoText", &Setting::yinXiaoText);
    fields.Field("MusicToggle", &Setting::MusicToggle).Field("SoundToggle", &Setting::SoundToggle);
    fields.Field("DidText", &Setting::DidText).Action("Copy", &Setting::Copy);
    fields.Action("OnMusicToggle", &Setting::OnMusicToggle);
    fields.Action("OnSoundToggle", &Setting::OnSoundToggle);
}
MARROWFEN_COMPONENT(Setting);

// The audio manager has applied the stored switches already, ahead of the first sound.
void Setting::OnFirstFrame() {
    sheZhiText->SetText(TextManager::GetString(sheZhiStr));
    yinYueText->SetText(TextManager::GetString(yinYueStr));
    yinXiaoText->SetText(TextManager::GetString(yinXiaoStr));

    const std::string did = NativeBridgeManager::GetQnDeviceID();
    Log::Info("did={}", did);
    // Without an id the label keeps the text it already has, rather than showing a bare "did: ".
    if (!did.empty()) {
        DidText->SetText("did: " + did);
    }
    MusicToggle->SetOn(AudioManager::IsSwitchedOn(AudioManager::kMusicKey));
    SoundToggle->SetOn(AudioManager::IsSwitchedOn(AudioManager::kSoundKey));
    // Has to follow both SetOn calls. A change reported while they run still reaches the audio
    // manager, but Store drops it.
    _isStart = true;
}

void Setting::OnMusicToggle(bool isOn) {
    AudioManager::SetMusicSetting(isOn);
    Store(AudioManager::kMusicKey, isOn);
}

void Setting::OnSoundToggle(bool isOn) {
    AudioManager::SetSoundSetting(isOn);
    Store(AudioManager::kSoundKey, isOn);
}

void Setting::Store(const char* key, bool isOn) const {
    if (_isStart) {
        Shared<Preferences>().SetInt(key, isOn ? 1 : 0);
    }
}

void Setting::Copy() const {
    // Asks for the id again instead of reading the label, so the clipboard gets it without the
    // "did: " prefix.
    Shared<Device>().SetClipboard(NativeBridgeManager::GetQnDeviceID());
}

}  // namespace marrowfen
