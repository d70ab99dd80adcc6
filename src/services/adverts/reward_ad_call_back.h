// What every offer of a rewarded advert implements. One that is a Component may be destroyed while
// its advert plays; any other must last as long as the runtime.
#pragma once

#include <string>

namespace marrowfen {

class IRewardAdCallBack {
public:
    virtual ~IRewardAdCallBack() = default;

    // Exactly one of these two follows each advert that was shown. Their values are for the advert
    // report: `plf` is the platform, `opt` the ending and `codeId` the advert slot.
    virtual void WatchSuccess(int plf, const std::string& codeId) = 0;
    virtual void WatchFailed(int opt, int errorCode, int plf, const std::string& codeId) = 0;
    // The advert is on the screen.
    virtual void OnAdShow() = 0;
};

}  // namespace marrowfen
