#pragma once

// What the byte-array reader and writer share about the block under them.
// Their memory type numbers mean the same: 0 not owned, 1 a Memory block,
// 2 freed with free(), 3 freed with delete[].
namespace ByteBlock {

// Called when a buffer takes a block; a Memory block gains a holder.
void take(int memoryType, void* block);
// Called when a buffer is destroyed; frees the block as its type says.
void giveBack(int memoryType, void* block);
// Where a seek lands in a block of `total` bytes: offset bytes from the
// current position or from the origin, held to 0..total.
int seekPosition(bool fromCurrent, int current, int offset, int total);
// A seek of a buffer over the block at origin: its current pointer and the
// bytes it has left move to where seekPosition lands.
void seek(bool fromCurrent, int offset, unsigned char* origin, int total, unsigned char** current,
          int* remaining);

}  // namespace ByteBlock
