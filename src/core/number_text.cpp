/*
 * Rounds first and formats afterwards, so that OneDecimal decides how the texts look.
 */
#include "core/number_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace marrowfen {

// 0.25 becomes 2.5, then 2, and reads "0.2"; 30 is formatted as "30.0" and loses its ending.
std::string OneDecimal(double value) {
    // Adding zero turns a negative zero into a plain one.
    std::string text = fmt::format("{:.1f}", std::nearbyint(value * 10) / 10 + 0.0);
    if (text.ends_with(".0")) {
        text.resize(text.size() - 2);
    }
    return text;
}

std::string Expense(double cost) {
    return (cost > 0 ? "-" : "") + OneDecimal(cost);
}

std::string WholePrice(double price) {
    return OneDecimal(std::floor(price));
}

int RoundToInt(double value) {
    // Clamped before rounding, since a result outside the range of int would not survive the cast.
    return static_cast<int>(std::lrint(std::clamp<double>(value, INT_MIN, INT_MAX)));
}

}  // namespace marrowfen
