// The client of the game's server (docs/server.md): it fetches the time that the daily resets rest
// on, and sends reports. Nobody waits for it, nothing is retried and no failure reaches the player.
// Made on first use, and kept for the whole run.
#pragma once

#include <functional>
#include <string>

#include "core/mono_singleton.h"
#include "services/network/ad_reward.h"

namespace marrowfen {

struct HttpReply;

class NetworkManager final : public MonoSingleton<NetworkManager> {
public:
    // How an advert offer is told the value of its reward.
    class IDataListener {
    public:
        virtual ~IDataListener() = default;

        virtual void getData(float value) = 0;
        virtual void failure(float value) = 0;
    };

    // One purchase, on the current campus.
    struct LevelData {
        LevelData(int bIdx, int rIdx, int iIdx, int boughtType, int boughtLevel);

        int mapId;
        int buildingId;
        int roomId;
        int itemId;
        int levelType;
        int level;
    };

    // Stores the device's identifier as the user's, and gives it.
    static std::string GETAppInfoUid();

    // Sets TimeUtil::ServerTime and then calls `cb`. Dropped, callbacks and all, while an earlier
    // request is under way.
    void GetServerTime(std::function<void()> cb = {}, std::function<void()> error = {});

    void PostStart() const;
    void PostGame(bool isFirstSend, bool isSendSave) const;
    void PostAD(int loc, int type, int opt, int errorCode, int plf,
                const std::string& codeId) const;
    // The cost report.
    void PostData(int type, int opt) const;
    void PostCustomEvent(const LevelData& levelData) const;
    // Fetches the online parameters.
    void PostAdConfig() const;

    // The server has no say in a reward: the listener, if any, gets `value` back at once.
    void PostGetGameData(int loc, float value, IDataListener* listener);
    static Routine GetGameData(int loc, float value, IDataListener* listener);

    Zo::AdReward adRewardLocal;
    // A request for the time is under way.
    bool IsGettingNetWork = false;

private:
    void Init() override;
};

}  // namespace marrowfen
