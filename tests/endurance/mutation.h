// Random damage to JSON documents, for the fuzzing tests.
#pragma once

#include <string>

#include "engine/base/json.h"
#include "engine/base/random.h"

namespace marrowfen::Mutation {

// Changes one value for another of its type, so that the document will probably still be read:
// numbers go to their limits, and lists lose, repeat or swap entries. Says what it did.
std::string Bend(Json& document, Random& random);
// The document's text after a few changes of any kind: to values, to types and to raw bytes.
std::string Break(Json document, Random& random);

}  // namespace marrowfen::Mutation
