/*
 * Reads the text file line by line into a table indexed by text id, which lookups then use without
 * touching the file.
 */
#include "tools/skcontent/EnglishTexts.h"

#include "tools/skcontent/SourceText.h"

namespace content {

bool EnglishTexts::load(const std::string& path, std::string* error) {
  std::string text;
  if (!readSource(path, &text, error)) return false;
  // All ids start out empty, so one without a line in the file is not real to isReal.
  m_texts.assign(kTextCount, std::string());
  std::size_t start = 0;
  int number = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    long long id = 0;
    if (tab == std::string::npos || !parseWhole(line.substr(0, tab), &id) || id < 0 ||
        id >= kTextCount) {
      *error = path + ":" + std::to_string(number) + ": not a text line";
      return false;
    }
    // A repeated id keeps its last line, and further tabs stay in the text.
    m_texts[static_cast<std::size_t>(id)] = line.substr(tab + 1);
  }
  return true;
}

const std::string& EnglishTexts::text(long long id) const {
  static const std::string kNone;
  // Also covers a lookup before load, when the table is empty.
  if (id < 0 || id >= static_cast<long long>(m_texts.size())) return kNone;
  return m_texts[static_cast<std::size_t>(id)];
}

}  // namespace content
