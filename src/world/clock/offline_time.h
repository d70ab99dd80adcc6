// The save's text for the moment the game was left: a decimal 64-bit count of 100 ns ticks since
// 0001-01-01. With its top bit set the ticks are UTC; without, they are the local clock's reading.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marrowfen::OfflineTime {

std::string Now();
// Negative when the device's clock has gone back; none for a text that is not such a moment.
std::optional<double> SecondsSince(std::string_view moment);

}  // namespace marrowfen::OfflineTime
