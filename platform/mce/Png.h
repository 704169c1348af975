// A PNG writer that needs no compression library: 8-bit RGBA rows, filter 0,
// kept in stored (uncompressed) deflate blocks, with the CRC-32 and Adler-32
// checks the format asks for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mce {

// False when the size is not one PNG allows or memory runs out.
bool encodePng(const uint8_t* rgba, int32_t width, int32_t height, std::vector<uint8_t>* out);
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
uint32_t adler32(const uint8_t* data, size_t size, uint32_t adler = 1);

}  // namespace mce
