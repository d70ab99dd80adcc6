// Where the player last looked at the current campus, kept in the preferences.
#pragma once

namespace marrowfen {

struct StoredView {
    float x = 0;
    float z = 0;
    float zoom = 0;

    static StoredView Load(const StoredView& fallback);
    // Does nothing when there is no main camera.
    static void StoreMainCamera();
};

}  // namespace marrowfen
