#pragma once

class Bundle;
class ByteDataControl;
class IFileSystem;
class String;

// How the game data reach their files: through the application's file system
// (the state manager's application manager, its localisation, its file
// system), which keeps every ".bbf" name in the save folder.
namespace GameFiles {

// The application's file system, or none before the application has made its
// state manager (and after it is gone).
IFileSystem* getFileSystem();

// Merges the save file `name` into the bundle. False, leaving the bundle as
// it was, when there is no file system or no such file.
bool loadBundle(Bundle* bundle, const char* name);

// Writes the whole bundle over the save file `name`. True only when the new
// file is in place; false when there is no file system, the file cannot be
// created, or any byte of it failed to reach the disk. The previous file then
// stays as it was, and no partial file is left.
bool saveBundle(Bundle* bundle, const char* name);

// A new ".dat" table of the resource file `name` (the caller deletes it), or
// none when there is no file system, no such file or no memory.
ByteDataControl* readTable(const String& name);

}  // namespace GameFiles
