/*
 * Loads the text table into a dictionary and answers key lookups from it. Init stores each row
 * under its prefixed id, and GetString finds the full key through the singleton. TimeFormat takes
 * its unit words from GetString, so it needs the table too.
 */
#include "data/config/text_manager.h"

#include <cstdlib>

#include "data/config/game_config_manager.h"
#include "engine/base/log.h"

namespace marrowfen {
namespace {

constexpr std::string_view kKeyPrefix = "text_";

}  // namespace

void TextManager::Init() {
    const char* locale = std::getenv("LANG");
    const std::string_view language = locale ? locale : "unknown";
    // A value such as zh_CN.UTF-8 is logged as zh. Without a separator, find_first_of gives npos
    // and the whole value is kept.
    Log::Info("当前系统语言为:{}", language.substr(0, language.find_first_of("_.")));
    // The game is in Chinese whatever the system's language.
    for (const TextConfig& row : GameConfigManager::instance().TextConfigs()) {
        if (!_textDic.emplace(fmt::format("{}{}", kKeyPrefix, row.id), row.cn).second) {
            Fail("Config/textConfig repeats the key {}", row.id);
        }
    }
    Log::Info("语言读取完毕");
}

std::string TextManager::GetString(std::string_view key) {
    if (!key.starts_with(kKeyPrefix)) {
        return std::string(key);
    }
    const auto& texts = instance()._textDic;
    if (const auto found = texts.find(std::string(key)); found != texts.end()) {
        return found->second;
    }
    Log::Error("文字丢失:{}", key);
    return "文字丢失 - Miss Word";
}

std::string TimeUtil::TimeFormat(int64_t second) {
    constexpr std::string_view kNoBreakSpace = "\u00A0";
    const auto part = [](std::string_view lead, int64_t count, std::string_view wordKey) {
        return count > 0 ? fmt::format("{}{}{}", lead, count, TextManager::GetString(wordKey)) : "";
    };
    // 3725 seconds give 1, 2 and 5 with their words, 90000 give 1 hour, and zero or less gives an
    // empty string.
    return part("", second / 3600 % 24, "text_10") +
           part(kNoBreakSpace, second / 60 % 60, "text_11") +
           part(kNoBreakSpace, second % 60, "text_12");
}

}  // namespace marrowfen
