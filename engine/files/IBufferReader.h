#pragma once

// A source of bytes: an open file or a block in memory.
class IBufferReader {
 public:
  enum eSeekType {
    eSeekCurrent = 0,  // relative to the current position
    eSeekSet = 1,      // absolute, from the first byte
  };

  // Kinds of reader, as getClassID() reports them.
  static const int kClassID = 0xFF00;

  virtual ~IBufferReader() {}
  virtual int getClassID() const { return kClassID; }
  // Reads up to len bytes into dst and returns how many the source delivered.
  // The rest of the len bytes of dst is zeroed, so nothing undefined is ever
  // parsed after a short read.
  virtual int readBuffer(void* dst, int len) = 0;
  // 0 on success, non-zero when the reader cannot seek or the type is unknown.
  virtual int seek(eSeekType type, int offset) = 0;
  // Bytes left to read, or -1 when the reader does not know (files: see
  // FileBufferReader::getSize()).
  virtual int getBufferSize() = 0;
};
