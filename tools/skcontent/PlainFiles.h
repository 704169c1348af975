#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Files of the content build: the plain copy (plain/skarnh/..., for
// inspection and diffs), the pack (pack/skarnh/..., scrambled as resources
// are) and the lists beside them. Names are relative to their folder and
// always use "/".
namespace content {

// Writes bytes to folder/name, making the folders on the way.
bool writePlainFile(const std::string& folder, const std::string& name,
                    const std::vector<uint8_t>& bytes, std::string* error);
bool readBytes(const std::string& path, std::vector<uint8_t>* bytes, std::string* error);
// Every plain file under the folder, relative names in byte order.
std::vector<std::string> listFiles(const std::string& folder);
// The files directly in a folder whose names end in the extension (".tbl"),
// full paths, sorted (none when the folder is missing).
std::vector<std::string> sourceFiles(const std::string& folder, const std::string& extension);
// Removes a folder and everything under it (nothing when it is missing).
void removeFolder(const std::string& folder);

}  // namespace content
