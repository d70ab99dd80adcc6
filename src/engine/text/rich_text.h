// Reads a text's characters and tags. Anything in angle brackets that is no tag stays as text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"

namespace marrowfen {

// A malformed byte becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);

// The characters outside the tags, each with its face, size and colour but not yet a place.
std::vector<PlacedGlyph> ReadRichText(std::string_view text, const TextStyle& style);

}  // namespace marrowfen
