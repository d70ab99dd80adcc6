#include "data/save/save_file.h"

#include "data/save/save_json.h"
#include "data/save/save_repair.h"
#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/scene/runtime.h"
#include "engine/storage/save_store.h"

namespace marrowfen {
namespace {

SaveStore& Store() {
    return Shared<SaveStore>();
}

SaveData InitialSave() {
    SaveData initial = SaveFromJson(Resources::Read("Config/initSaveConfig"));
    RequirePlayable(initial, initial);
    if (const Losses losses = MendEntries(initial); !losses.empty()) {
        Log::Warning("the initial save lost {} in its repair", losses.Text());
    }
    return initial;
}

// Gives what the repair took from the player.
Losses freshSaveData(SaveData& save, const SaveData& initial) {
    Losses losses = CheckProperty(save, initial);
    RequirePlayable(save, initial);
    losses.Add(MendEntries(save));
    return losses;
}

// Gives the key that holds the text from now on.
std::string KeepAside(const std::string& text) {
    for (int number = 1;; ++number) {
        std::string key = fmt::format("{}{}", SaveFile::kDamagedKey, number);
        if (Store().Read(key).value_or(text) == text) {
            Store().Write(key, text);
            return key;
        }
    }
}

}  // namespace

SaveFile::Loaded SaveFile::Load() {
    SaveData initial = InitialSave();
    const std::optional<std::string> stored = Store().Read(kKey);
    // A damaged store may have kept only the previous save.
    if (!stored && !Store().Read(kPreviousKey)) {
        return {std::move(initial)};
    }
    if (std::optional<SaveData> save = stored ? TryRead(kKey, *stored, initial) : std::nullopt) {
        // One without a campus has been replaced as a whole.
        return {
            .save = std::move(*save), .isStored = true, .isSubstitute = _lastGoodText != *stored};
    }
    if (const std::optional<std::string> previous = Store().Read(kPreviousKey)) {
        if (std::optional<SaveData> save = TryRead(kPreviousKey, *previous, initial)) {
            Log::Warning("going on from the previous good save");
            return {.save = std::move(*save), .isSubstitute = true};
        }
    }
    Log::Warning("going on from the initial save");
    return {.save = std::move(initial), .isSubstitute = true};
}

std::optional<SaveData> SaveFile::TryRead(const char* key, const std::string& text,
                                          const SaveData& initial) {
    try {
        SaveData save = SaveFromJson(Json::Parse(text));
        if (save.maps.empty()) {
            // It reads well enough, but is about to be replaced as a whole.
            Log::Warning("{} has no campus; it is kept as {}", key, KeepAside(text));
            return initial;
        }
        if (const Losses losses = freshSaveData(save, initial); !losses.empty()) {
            // The repaired save replaces this text at the next write.
            Log::Warning("{} lost {} in its repair; it is kept as {}", key, losses.Text(),
                         KeepAside(text));
        }
        _lastGoodText = text;
        return save;
    } catch (const std::exception& error) {
        Log::Warning("{} cannot be read ({}); it is kept as {}", key, error.what(),
                     KeepAside(text));
        return std::nullopt;
    }
}

bool SaveFile::Write(std::string text) {
    // The first write of all stands in for its own predecessor.
    Store().Write(kPreviousKey, _lastGoodText.empty() ? text : _lastGoodText);
    const bool isWritten = Store().Write(kKey, text);
    _lastGoodText = std::move(text);
    return isWritten;
}

void SaveFile::Erase() {
    _lastGoodText.clear();
    Write(ToJson(InitialSave()).Dump());
}

}  // namespace marrowfen
