#pragma once

#include "engine/String.h"
#include "engine/files/IFileSystem.h"

// The one file system of the system. A name that holds ".bbf" after its first
// byte is a save file: it lives in the save folder and is stored as it
// stands. Every other name is a resource: it lives under the folder the host
// reports (asked anew at every open) and is unscrambled when read.
class ResourceFileSystem : public IFileSystem {
 public:
  // A full path (folder and name) has at most this many bytes; a longer one
  // fails the open rather than reaching some other file.
  static const int kMaxPathLength = 255;

  ResourceFileSystem();
  ~ResourceFileSystem() override;

  // The bool is not used: folder and unscrambling follow from the name.
  IBufferReader* createBufferReader(const String& name, bool unscramble) override;
  // Writers never scramble. The new file is written beside the old one and
  // takes its place only in the writer's finish(), after a complete write.
  IBufferWriter* createBufferWriter(const String& name) override;
  virtual void setLocalize(String code);
  virtual bool isFileExist(String name);
  virtual int writeToFile(const String& name, void* data, int size);

  // The name with "_" and the localisation code put in front of its last four
  // characters ("t_logo.mct" with "EN" gives "t_logo_EN.mct"); the name itself
  // when no code is set.
  String getRealFileName(String name);
  const String& getLocalizeCode() const { return m_sLocalizeCode; }

  // Whether a name is a save file (else a resource).
  static bool isSaveFileName(const String& name);

  // The save folder, a setting of the file system shared by every instance.
  // It starts as the folder the build names (inside the host application's
  // private data area); the desktop host and the tests set their own. A
  // separator is added when the folder lacks one. Returns false, keeping the
  // previous folder, when the folder is longer than a full path may be.
  static bool setSaveFolder(const char* folder);
  static const char* getSaveFolder();

 private:
  // Writes the full path of `name` into `path` (kMaxPathLength + 1 bytes);
  // false when the folder is unknown or the path would be too long.
  static bool resolve(const String& name, char* path);

  String m_sLocalizeCode;
};
