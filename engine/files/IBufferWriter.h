#pragma once

// A sink of bytes: a file being written or a block in memory.
class IBufferWriter {
 public:
  enum eSeekType {
    eSeekCurrent = 0,  // relative to the current position
    eSeekSet = 1,      // absolute, from the first byte
  };

  static const int kClassID = 0xFF00;

  virtual ~IBufferWriter() {}
  virtual int getClassID() { return kClassID; }
  // Writes up to len bytes and returns how many were accepted.
  virtual int writeBuffer(const void* src, int len) = 0;
  // 0 on success, non-zero when the writer cannot seek or the type is unknown.
  virtual int seek(eSeekType type, int offset) = 0;
};
