// Numbers as the player reads them: no exponent, no group separators, no trailing zeros.
#pragma once

#include <string>

namespace marrowfen {

// To the nearest tenth, a half going to the even one: "12.5", "30".
std::string OneDecimal(double value);
// The same after a minus sign, which 0 goes without.
std::string Expense(double cost);
// The largest whole number not above the price.
std::string WholePrice(double price);
// To the nearest whole number, a half going to the even one; held within the range of an int.
int RoundToInt(double value);

}  // namespace marrowfen
