/*
 * Reads, writes, lists and removes files for the content build. Folder operations take a
 * std::error_code, so a missing folder ends in an empty list or no action and not in an exception;
 * the two functions that move file contents return false when they fail. Both listings are sorted,
 * because directory iteration has no fixed order.
 */
#include "tools/skcontent/PlainFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace content {

namespace fs = std::filesystem;

bool writePlainFile(const std::string& folder, const std::string& name,
                    const std::vector<uint8_t>& bytes, std::string* error) {
  const fs::path path = fs::path(folder) / name;
  std::error_code code;
  // The code is not looked at: if a folder could not be made, the open below fails and the stream
  // test reports it.
  fs::create_directories(path.parent_path(), code);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a write that fails only at that point still shows in the test
  // of the stream.
  out.close();
  if (!out) {
    *error = path.string() + ": cannot be written";
    return false;
  }
  return true;
}

bool readBytes(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot be read";
    return false;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  bytes->resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  if (size > 0) in.read(reinterpret_cast<char*>(bytes->data()), size);
  // An empty file counts as read and leaves *bytes empty; a short read sets the stream's fail
  // state and gives false.
  return static_cast<bool>(in) || size == 0;
}

std::vector<std::string> listFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code code;
  if (!fs::is_directory(folder, code)) return names;
  for (fs::recursive_directory_iterator it(folder, code), end; it != end; it.increment(code)) {
    if (code) break;
    if (it->is_regular_file(code)) {
      // generic_string puts "/" between the parts on every platform, so names and their order do
      // not depend on the host.
      names.push_back(fs::relative(it->path(), folder, code).generic_string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

void removeFolder(const std::string& folder) {
  std::error_code code;
  fs::remove_all(folder, code);
}

std::vector<std::string> sourceFiles(const std::string& folder, const std::string& extension) {
  std::vector<std::string> files;
  std::error_code code;
  for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
    // extension() includes the dot and takes only the last suffix: "a.tbl" matches ".tbl",
    // "a.tbl.bak" does not.
    if (entry.path().extension() == extension) files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace content
