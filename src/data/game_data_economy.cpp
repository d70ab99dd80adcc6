/*
 * Changes the player's money and diamonds, keeps the level totals behind the stars, and works out
 * incomes and wages. Balances sit in the save document, while the star totals are counted at load
 * by CountLevels and then adjusted by ChangeTotalLv in steps. Earnings are summed from items up to
 * rooms and buildings; the offline and advert payouts start from the living campus's sum instead.
 * No method here calls SaveGame, so callers decide when a change is stored.
 */
#include <algorithm>
#include <cmath>

#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "core/global.h"
#include "core/number_text.h"
#include "core/tutorial_link.h"
#include "data/campus_link.h"
#include "data/card_factors.h"
#include "data/config/game_config_manager.h"
#include "data/game_data_manager.h"
#include "engine/base/log.h"

namespace marrowfen {
namespace {

constexpr float kGameSecondsPerSecond = 120;
constexpr float kSecondsPerHour = 3600;
constexpr float kOfflineCap = 25000;
constexpr float kOfflineCapMinShare = 0.9F;

// An advert pays a multiple of the net hourly income, and never less than about its floor.
struct AdGrade {
    const char* name;
    float floor;
    float minFactor;
    float maxFactor;
};
constexpr AdGrade kGoodAd{"优质", 1000, Config::AD_MIN_GOOD, Config::AD_MAX_GOOD};
constexpr AdGrade kNormalAd{"劣质", 500, Config::AD_MIN_NORMAL, Config::AD_MAX_NORMAL};
constexpr int kGoodAdRoll = 80;
constexpr double kAdShareWhileDoubled = 0.75;
constexpr double kAdBonusPerStar = 0.25;
constexpr float kAdFloorMin = 0.82F;
constexpr float kAdFloorMax = 1.13F;

// Levels below 0 count as 0, so they cannot pull the sum down.
int BoughtLevels(const RoomData& room) {
    int sum = 0;
    for (const ItemData& item : room.items) {
        sum += std::max(item.Lv, 0);
    }
    return sum;
}

}  // namespace

float GameDataManager::AddMoney(float amount) {
    // The balance changes before the event and the guide trigger, so whatever they run reads the
    // new amount.
    _data->money += amount;
    EventManager::OnMoneyChanged().BroadCastEvent();
    Tutorial().TriggerGuideInGame(GuideId::UpToMoney);
    return _data->money;
}

void GameDataManager::CostMoney(float cost) {
    // Unlike CostDiamond, this does not refuse: spending 50 out of 30 leaves 0, and the caller is
    // not told.
    _data->money -= cost;
    if (_data->money < 0) {
        _data->money = 0;
        Log::Info("金钱花费成负数了。");
    }
    EventManager::OnMoneyChanged().BroadCastEvent();
}

int GameDataManager::AddDiamond(int diamond) {
    // The sum is made in double, because adding two ints directly could overflow.
    _data->diamond = RoundToInt(static_cast<double>(_data->diamond) + diamond);
    EventManager::OnDiamondChanged().BroadCastEvent();
    return _data->diamond;
}

bool GameDataManager::CostDiamond(int cost) {
    if (_data->diamond < cost) {
        Log::Info("钻石不够");
        return false;
    }
    _data->diamond -= cost;
    EventManager::OnDiamondChanged().BroadCastEvent();
    return true;
}

float GameDataManager::GetStarByMap(MapID mapID) const {
    // At least 1, so a campus without items gives 0 stars and not a division by zero. With 30 of
    // 120 levels bought, the result is a quarter of MAP_MAX_STAR_NUM.
    const auto top = static_cast<float>(std::max(_mapTotalMaxLv.at(mapID), 1));
    return static_cast<float>(_mapTotalLv.at(mapID)) / top * Config::MAP_MAX_STAR_NUM;
}

float GameDataManager::GetTotalStar() const {
    float sum = 0;
    for (const MapData& map : _data->maps) {
        sum += GetStarByMap(map.id);
    }
    return sum;
}

// Adds the levels of the rooms already marked as built, so mark them first. The sum goes on top of
// the running total: a second call for the same building counts it twice.
void GameDataManager::ChangeTotalLv(BuildingID bId, int bIdx) {
    int add = 0;
    for (const RoomData& room : GetBuildingData(bId, bIdx).rooms) {
        add += room.IsBuilt() ? BoughtLevels(room) : 0;
    }
    ChangeTotalLv(add);
}

void GameDataManager::ChangeTotalLv(BuildingID bId, int bIdx, int rIdx) {
    ChangeTotalLv(BoughtLevels(RoomAt(Global::GetRoomUid(bId, bIdx, rIdx))));
}

void GameDataManager::ChangeTotalLv(int add) {
    int& total = _mapTotalLv.at(Global::curMapID());
    // Kept between 0 and the campus's top total, so GetStarByMap stays between 0 and
    // MAP_MAX_STAR_NUM.
    total = std::clamp(total + add, 0, _mapTotalMaxLv.at(Global::curMapID()));
    EventManager::OnMapStarChange().BroadCastEvent();
}

float GameDataManager::GetRoomEarn(const RoomData& room) {
    const auto& items = GameConfigManager::instance().ItemConfig();
    float sum = 0;
    for (const ItemData& item : room.items) {
        // Level is asked for bought items only; the price at the current level is what the item
        // earns.
        sum += item.Lv > 0 ? items.at(item.id).Level(item.Lv).price : 0;
    }
    return sum;
}

float GameDataManager::GetBuildEarn(const BuildingData& building) {
    float sum = 0;
    for (const RoomData& room : building.rooms) {
        sum += room.IsBuilt() ? GetRoomEarn(room) : 0;
    }
    return sum;
}

float GameDataManager::GetBuildEarnMulCardCoefficient(const BuildingData& building) {
    float sum = 0;
    for (const RoomData& room : building.rooms) {
        sum += room.IsBuilt() ? GetRoomEarn(room) * Global::MoneyAddition(room.id) : 0;
    }
    return sum;
}

// Each entry in a building's worker list is paid, so two workers of one role cost twice the
// hourCost. Unbuilt buildings and roles without isNeedZhaoMu add 0, but their ids must still be in
// the role table, or at throws.
float GameDataManager::GetSumCost() {
    float sum = 0;
    for (const BuildingData& building : GetMapData().buildings) {
        for (const RoleID worker : building.workers) {
            const RoleConfig& role = GameConfigManager::instance().RoleConfig().at(worker);
            sum += building.IsBuilt() && role.isNeedZhaoMu ? role.hourCost : 0;
        }
    }
    return sum;
}

float GameDataManager::GetOfflineIncome(int second) {
    // 30 real seconds make one game hour, and part hours are dropped: 100 seconds are 3.33 hours
    // and count as 3.
    const float hours =
        std::floor(static_cast<float>(second) * kGameSecondsPerSecond / kSecondsPerHour);
    const float income = LivingCampus().GetSumEarnAllMap() * Config::OFFLINE_EARN_COEFF *
                         CardSystem::GetInCome(CardSystem::CardInComeType::OffLine) * hours;
    // The cap is drawn anew for each call, between 22500 and 25000. An absence under 30 seconds
    // comes to 0 hours and still pays 1.
    return std::clamp(income, 1.0F, Rng().Range(kOfflineCapMinShare, 1.0F) * kOfflineCap);
}

int GameDataManager::GetAdIncome(bool isFirst) {
    const int roll = Rng().Range(1, 100);
    Log::Info("random={}", roll);
    // The first advert takes the good grade whatever the roll.
    const AdGrade& grade = roll >= kGoodAdRoll || isFirst ? kGoodAd : kNormalAd;
    const double share = GetDoubleIncomeTime() < 1 ? 1 : kAdShareWhileDoubled;
    const double factor = Rng().Range(grade.minFactor, grade.maxFactor);
    const double net = static_cast<double>(LivingCampus().GetSumEarnAllMap()) - GetSumCost();
    const double stars = GetStarByMap(Global::curMapID());
    const double floor = static_cast<double>(grade.floor) * Rng().Range(kAdFloorMin, kAdFloorMax);
    const int income =
        RoundToInt(std::max(share * net * (factor * (1 + kAdBonusPerStar * stars)), floor));
    Log::Info("{}={}", grade.name, income);
    return income;
}

int GameDataManager::ReduceDoubleIncomeTime(int reduceTime) {
    for (MapData& map : _data->maps) {
        // Taking 30 from 20 leaves 0, so the remaining time does not go negative.
        map.doubleIncomeTime =
            reduceTime < map.doubleIncomeTime ? map.doubleIncomeTime - reduceTime : 0;
    }
    return GetDoubleIncomeTime();
}

}  // namespace marrowfen
