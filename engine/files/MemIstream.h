#pragma once

#include "platform/mce/mce_istream.h"

#include <cstdint>

// Fills an input stream record over bytes already in memory, so the 3D engine
// library's loader can read a model, action table or texture that the engine
// has read whole from a resource file. The stream does not own the bytes: they
// must outlive every call through the stream. All streams share one operation
// table. A null data pointer or a negative size gives a stream with no bytes.
extern "C" void MemIstream_initialize(mceIstream* stream, const void* data, int32_t size);
