// What drawing one frame took.
#pragma once

namespace marrowfen {

struct FrameStats {
    int triangles = 0;
    int drawCalls = 0;
    // Work that a frame at rest does not do, and that the two counts above leave out.
    int chunksRebuilt = 0;
    bool shadowsRedrawn = false;
};

}  // namespace marrowfen
