/*
 * Pays for a task only after TaskManager has accepted its completion, so a refused claim leaves
 * money, diamonds and sound untouched.
 */
#include "progression/tasks/task_claim.h"

#include "data/config/game_config_manager.h"
#include "progression/flying_reward.h"
#include "progression/tasks/task_manager.h"

namespace marrowfen {

bool ClaimTask(int taskId, Node& soundAt) {
    if (!TaskManager::instance().CompleteTask(taskId)) {
        return false;
    }
    const TaskConfig& config = GameConfigManager::instance().TaskConfig().at(taskId);
    if (config.awardType == TaskAward::Money) {
        FlyMoney(config.awardValue);
    } else if (config.awardType == TaskAward::Diamond) {
        // Diamonds are whole, so a fraction in the configured award is cut off.
        FlyDiamonds(static_cast<int>(config.awardValue));
    }
    PlayRewardSound(soundAt);
    return true;
}

}  // namespace marrowfen
