/*
 * Fills a texture with either the given pixels unchanged or a palette and one index per pixel,
 * depending on the format name. The paletted path first counts the opaque colours, then builds the
 * palette from them, and last maps each pixel to its nearest entry. Entry 0 is reserved for
 * transparent pixels throughout, which leaves 255 entries for visible colours.
 */
#include "tools/skcontent/TextureFormat.h"

#include <algorithm>
#include <map>

namespace content {

namespace {

// Byte k of a packed colour, counted from the lowest; byte 3 is the alpha. channel(0x80402010, 1)
// is 0x20.
uint32_t channel(uint32_t colour, int k) { return (colour >> (8 * k)) & 255u; }

// Alpha is left out. The channels become signed first because their difference can be negative.
uint32_t squaredDistance(uint32_t a, uint32_t b) {
  uint32_t sum = 0;
  for (int k = 0; k < 3; ++k) {
    const int d = static_cast<int>(channel(a, k)) - static_cast<int>(channel(b, k));
    sum += static_cast<uint32_t>(d * d);
  }
  return sum;
}

void storePaletted(const std::vector<uint32_t>& pixels, const uint8_t* key, MctTexture* texture) {
  const uint32_t opaque = 0xFF000000u;
  const uint32_t keyColour = key != nullptr ? (key[0] | key[1] << 8 | key[2] << 16 | opaque) : 0u;
  // Opaque colours of the picture (transparent pixels go to the key entry,
  // or to a transparent entry without a key).
  std::map<uint32_t, uint32_t> counts;
  for (uint32_t p : pixels) {
    // Alpha is cut at 128: below it a pixel counts as transparent, from it on as fully opaque.
    if (channel(p, 3) < 128) continue;
    uint32_t colour = (p & 0xFFFFFFu) | opaque;
    if (key != nullptr && colour == keyColour)
      colour = keyColour - 0x100u;  // green one step darker
    ++counts[colour];
  }
  std::vector<uint32_t> palette;
  palette.push_back(key != nullptr ? keyColour : 0u);  // entry 0: the transparent one
  if (counts.size() <= 255) {
    for (const auto& entry : counts) palette.push_back(entry.first);
  } else {
    // Buckets of 5 bits a channel; the 255 fullest (then the lowest) give
    // their mean colour.
    std::map<uint32_t, uint64_t> total;
    std::map<uint32_t, uint64_t> sums[3];
    for (const auto& entry : counts) {
      // Channel values 200, 100 and 50 shrink to 25, 12 and 6, giving bucket 25 + 12 * 32 + 6 *
      // 1024 = 6553.
      const uint32_t bucket = channel(entry.first, 0) >> 3 | (channel(entry.first, 1) >> 3) << 5 |
                              (channel(entry.first, 2) >> 3) << 10;
      total[bucket] += entry.second;
      for (int k = 0; k < 3; ++k) sums[k][bucket] += channel(entry.first, k) * entry.second;
    }
    std::vector<std::pair<uint64_t, uint32_t>> order;
    for (const auto& entry : total) order.push_back({entry.second, entry.first});
    // The tie break on the bucket number makes the order, and so the palette, the same on each
    // run.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (std::size_t i = 0; i < order.size() && palette.size() < 256; ++i) {
      const uint32_t bucket = order[i].second;
      uint32_t colour = opaque;
      for (int k = 0; k < 3; ++k) {
        // Adding half the divisor rounds the mean to the nearest whole: a sum of 11 over 4 pixels
        // gives 13 / 4 = 3, not 2.
        colour |= static_cast<uint32_t>((sums[k][bucket] + total[bucket] / 2) / total[bucket])
                  << (8 * k);
      }
      if (key != nullptr && colour == keyColour) colour = keyColour - 0x100u;
      palette.push_back(colour);
    }
  }
  // Remembers the entry found for each colour, so the palette is searched once per distinct colour
  // and not once per pixel.
  std::map<uint32_t, uint32_t> nearest;
  texture->pixels.resize(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const uint32_t p = pixels[i];
    if (channel(p, 3) < 128) {
      texture->pixels[i] = 0;
      continue;
    }
    const uint32_t colour = (p & 0xFFFFFFu) | opaque;
    auto found = nearest.find(colour);
    if (found == nearest.end()) {
      // The search starts at 1, so an opaque pixel never lands on the transparent entry, even if
      // it has the key colour. Entry 1 exists whenever an opaque pixel does, and a tie keeps the
      // lower entry.
      uint32_t best = 1;
      for (uint32_t e = 1; e < palette.size(); ++e) {
        if (squaredDistance(palette[e], colour) < squaredDistance(palette[best], colour)) best = e;
      }
      found = nearest.emplace(colour, best).first;
    }
    texture->pixels[i] = found->second;
  }
  texture->palette = palette;
}

}  // namespace

// The key matters only to "paletted"; the other formats copy the pixels as passed in. An unknown
// name leaves the texture unchanged.
bool storeTexture(const std::string& format, const std::vector<uint32_t>& pixels,
                  const uint8_t* key, MctTexture* texture, std::string* error) {
  if (format == "rgba") {
    texture->pixelFormat = 2;
  } else if (format == "rgb") {
    texture->pixelFormat = 3;
  } else if (format == "rgb565") {
    texture->pixelFormat = 1;
  } else if (format == "rgba4444") {
    texture->pixelFormat = 4;
  } else if (format == "paletted") {
    texture->pixelFormat = 7;
    storePaletted(pixels, key, texture);
    return true;
  } else {
    *error = "unknown format " + format;
    return false;
  }
  texture->pixels = pixels;
  return true;
}

}  // namespace content
