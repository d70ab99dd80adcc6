/*
 * Turns a text such as "8~17" into start hour 8 and end hour 17, and fails unless ~ splits it into
 * exactly two parts.
 */
#include "world/clock/timeline.h"

#include "engine/base/failure.h"
#include "engine/base/text_util.h"

namespace marrowfen {

Timeline Timeline::Parse(std::string_view text) {
    const std::vector<std::string> ends = Split(text, '~');
    if (ends.size() != 2) {
        Fail("\"{}\" is not two hours joined by ~", text);
    }
    // The namespace is spelled out because Timeline's own Parse would hide the number parser.
    return {marrowfen::Parse<int>(ends[0]), marrowfen::Parse<int>(ends[1])};
}

}  // namespace marrowfen
