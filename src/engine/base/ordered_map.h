// A dictionary that is walked in the order its keys were added. at() fails on a missing key.
// Write to an entry through at(), operator[] or an iterator's value().
#pragma once

#include <tsl/ordered_map.h>

namespace marrowfen {

template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

}  // namespace marrowfen
