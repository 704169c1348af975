#pragma once

// A sink of bytes: a file being written or a block in memory.
//
// A write ends with finish(), which says whether everything given reached its
// place; the saves rely on that answer to tell the player's data is safe. A
// writer deleted without finish() is abandoned: a file writer then leaves the
// file it would have replaced as it was.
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
  // Ends the write: true only when every byte given so far was kept whole.
  // Asking again gives the same answer.
  virtual bool finish() = 0;
};
