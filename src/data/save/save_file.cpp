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
    if (std::optional<Read> read = stored ? TryRead(kKey, *stored, initial) : std::nullopt) {
        return {.save = std::move(read->save), .isStored = true, .isLoss = read->isRepairLoss};
    }
    if (const std::optional<std::string> previous = Store().Read(kPreviousKey)) {
        if (std::optional<Read> read = TryRead(kPreviousKey, *previous, initial)) {
            Log::Warning("going on from the previous good save");
            return {.save = std::move(read->save), .isSubstitute = true, .isLoss = true};
        }
    }
    Log::Warning("going on from the initial save");
    return {.save = std::move(initial), .isSubstitute = true, .isLoss = true};
}

std::optional<SaveFile::Read> SaveFile::TryRead(const char* key, const std::string& text,
                                                const SaveData& initial) {
    try {
        SaveData save = SaveFromJson(Json::Parse(text));
        // It reads, but the repair would rebuild it from the initial save: as good as unreadable.
        if (save.maps.empty()) {
            Log::Warning("{} has no campus; it is kept as {}", key, KeepAside(text));
            return std::nullopt;
        }
        const Losses losses = freshSaveData(save, initial);
        if (!losses.empty()) {
            // The repaired save replaces this text at the next write.
            Log::Warning("{} lost {} in its repair; it is kept as {}", key, losses.Text(),
                         KeepAside(text));
        }
        _lastGoodText = text;
        return Read{.save = std::move(save), .isRepairLoss = !losses.empty()};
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
