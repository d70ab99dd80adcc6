// Makes a candidate initial save from the current one and from the campuses standing in scenes.
#pragma once

#include "data/save/save_data.h"
#include "scene/scene_file.h"

namespace marrowfen {

class InitSaveProductor {
public:
    // Takes over an initial save's diamonds and campuses. Its open tasks become empty slots.
    void LoadInitJson(const Json& initialSave);
    // Appends the scene's campus, with id 0 for the designer to set. False, with nothing changed,
    // for a scene with no "Environment".
    bool LoadSceneData(const SceneFile& scene);
    // The new document, indented.
    std::string SaveInitJson() const;

    SaveData data{.diamond = 0};
};

}  // namespace marrowfen
