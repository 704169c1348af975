#pragma once

#include <string>
#include <vector>

// The English source of the text table (data/text/en.txt): the tables name
// texts by id, and textures that carry words take them from here, so what a
// sheet says is what the game's texts say.
namespace content {

class EnglishTexts {
 public:
  static constexpr int kTextCount = 1710;

  // Reads "<id><TAB><text>" lines; "#" lines are comments.
  bool load(const std::string& path, std::string* error);
  // The text of an id; empty outside 0 to 1709.
  const std::string& text(long long id) const;
  // Whether the id names a text the game shows: inside the table and not empty.
  bool isReal(long long id) const { return !text(id).empty(); }

 private:
  std::vector<std::string> m_texts;
};

}  // namespace content
