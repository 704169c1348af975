// The parsers behind mceLoader_load_p, one per format. Each reads from just
// after the magic number and returns the new object with one reference, or
// none with the reason in error (the caller turns a run-out stream into
// MCE_ERR_TRUNCATED whatever the parser said).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/mce/Object.h"
#include "platform/mce/StreamReader.h"

namespace mce {

// Magic numbers: the first four bytes read as a little-endian word; a bitmap
// is told by its first two.
constexpr uint32_t kMagicFigure = 0x464D434Du;   // "MCMF"
constexpr uint32_t kMagicAction = 0x5441434Du;   // "MCAT"
constexpr uint32_t kMagicTexture = 0x5854434Du;  // "MCTX"
constexpr uint16_t kMagicBitmap = 0x4D42u;       // "BM"
constexpr uint16_t kFormatVersion = 1;

Object* loadFigure(StreamReader& in, const tagLoaderParam& param, int32_t* error);
Object* loadAction(StreamReader& in, const tagLoaderParam& param, int32_t* error);
Object* loadTexture(StreamReader& in, const tagLoaderParam& param, int32_t* error);
Object* loadBitmap(StreamReader& in, const tagLoaderParam& param, int32_t* error);

// Wraps finished pixels (stored layout, rows from the top) in a texture table
// holding one texture; none, with the reason in error, when that fails.
Object* makeTextureTable(int32_t format, int32_t width, int32_t height, int32_t storedWidth,
                         int32_t storedHeight, std::vector<uint8_t>&& pixels,
                         const uint8_t* palette, int32_t* error);

// Reads a pose (translation, rotation, scale: ten floats); false when a value
// is not finite or the rotation is zero.
struct Pose;
bool readPose(StreamReader& in, Pose* pose);

}  // namespace mce
