// The save's place in the store. Beside the save it keeps the one before, and any text that could
// not be read or whose repair took something of the player's, so damage never costs more than one
// write. GameDataManager owns one for the run.
#pragma once

#include <optional>
#include <string>

#include "data/save/save_data.h"

namespace marrowfen {

class SaveFile {
public:
    static constexpr const char* kKey = "SaveData";
    static constexpr const char* kPreviousKey = "SaveData.previous";
    // Followed by 1, 2, ...
    static constexpr const char* kDamagedKey = "SaveData.damaged.";

    struct Loaded {
        SaveData save;
        // False when the document did not come from under kKey, and so has to be written.
        bool isStored = false;
        // What was under kKey has been kept aside, and this document stands in for it.
        bool isSubstitute = false;
        // It is not all that the game last wrote, and the player is to be told.
        bool isLoss = false;
    };

    // The stored save, repaired; failing that the previous one; failing that the initial save.
    Loaded Load();
    // True when the store has it on the disk.
    bool Write(std::string text);
    // Forgets the progress; damaged texts stay.
    void Erase();

private:
    struct Read {
        SaveData save;
        bool isRepairLoss = false;
    };

    // None when it cannot be played on; it is then kept aside.
    std::optional<Read> TryRead(const char* key, const std::string& text, const SaveData& initial);

    std::string _lastGoodText;
};

}  // namespace marrowfen
