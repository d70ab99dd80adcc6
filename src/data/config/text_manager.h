// Turns text keys into what the player reads. It is filled from the text table on first use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/singleton_base.h"

namespace marrowfen {

class TextManager final : public SingletonBase<TextManager> {
public:
    // Anything that does not begin with "text_" comes back unchanged.
    static std::string GetString(std::string_view key);

private:
    void Init() override;

    std::unordered_map<std::string, std::string> _textDic;
};

namespace TimeUtil {
// Hours, minutes and seconds in words, each left out when it is 0. Whole days are dropped.
std::string TimeFormat(int64_t second);
}  // namespace TimeUtil

}  // namespace marrowfen
