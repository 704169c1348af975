#pragma once

#include <string>

namespace content {

// Writes the cells of every texture recipe under CONTENT/textures to one
// file, "NAME X Y W H" a line in source units (NAME the resource name without
// ".mct"), for the coverage check of JVM runs; a texture without cells has no
// line and counts there as one whole cell.
bool writeCellList(const std::string& contentDir, const std::string& file, std::string* error);

}  // namespace content
