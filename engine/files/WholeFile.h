#pragma once

#include "engine/String.h"

class IBufferReader;
class IFileSystem;

// Bytes a reader can still deliver: the unread part of a file, the bytes left
// in a byte-array buffer; -1 when the kind of reader does not say.
int getReadableSize(IBufferReader* reader);

// Reads a file whole in one read, the way every loader of resources does, so
// a resource is unscrambled from its first byte. Returns a new array (the
// caller deletes it with delete[]) of *size bytes followed by one zero byte,
// or none when the file cannot be opened or the memory is not there.
unsigned char* readWholeFile(IFileSystem* fileSystem, const String& name, int* size);
