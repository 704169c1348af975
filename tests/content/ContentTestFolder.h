#pragma once

// A private copy of the content sources and of the build's plain files, so a
// test can break one source, remake what it makes, pack and check the copy
// without touching the build tree.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace contenttest {

// The folders of the build: the source tree, the content the build made and
// the fonts it was drawn with (compile definitions of the test program).
inline std::string environment(const char* name) {
  const std::string key = name;
  if (key == "SK_SOURCE_DIR") return SK_TEST_SOURCE_DIR;
  if (key == "SK_CONTENT_DIR") return SK_TEST_CONTENT_DIR;
  if (key == "SK_CONTENT_FONT_DIR") return SK_TEST_CONTENT_FONT_DIR;
  return "";
}

inline std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void writeText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class ContentFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_source = environment("SK_SOURCE_DIR");
    m_built = environment("SK_CONTENT_DIR");
    ASSERT_FALSE(m_source.empty()) << "SK_SOURCE_DIR is not set";
    ASSERT_FALSE(m_built.empty()) << "SK_CONTENT_DIR is not set";
    m_root = (std::filesystem::temp_directory_path() /
              ("sk-content-" + std::to_string(getpid()) + "-" + std::to_string(++serial())))
                 .string();
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root);
    std::filesystem::copy(m_source + "/content", content(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy(m_built + "/plain", plain(), std::filesystem::copy_options::recursive);
  }
  void TearDown() override { std::filesystem::remove_all(m_root); }

  std::string content() const { return m_root + "/content"; }
  std::string plain() const { return m_root + "/plain"; }
  std::string pack() const { return m_root + "/pack"; }
  std::string texts() const { return m_source + "/data/text/en.txt"; }
  std::string fonts() const { return environment("SK_CONTENT_FONT_DIR"); }

  // Replaces the first `find` in a source of the copy; false when it is not there.
  bool edit(const std::string& file, const std::string& find, const std::string& replace) {
    const std::string path = content() + "/" + file;
    std::string text = readText(path);
    const std::size_t at = text.find(find);
    if (at == std::string::npos) return false;
    text.replace(at, find.size(), replace);
    writeText(path, text);
    return true;
  }

  static int& serial() {
    static int n = 0;
    return n;
  }

  std::string m_source, m_built, m_root;
};

}  // namespace contenttest
