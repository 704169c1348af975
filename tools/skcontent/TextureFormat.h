#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/fixtures/MctWriter.h"

namespace content {

// The texture as its format stores it: packed colours for the direct
// formats; for "paletted" up to 256 palette entries and an index per pixel,
// found from the picture's own colours (the most used ones when there are
// more). With a key, every transparent pixel takes one entry of exactly the
// key colour and no other entry has that colour, so clearing the key entry
// makes exactly those pixels transparent.
bool storeTexture(const std::string& format, const std::vector<uint32_t>& pixels,
                  const uint8_t* key, MctTexture* texture, std::string* error);

}  // namespace content
