#pragma once

// Shared set-up of the drawing tests: a real application manager (display
// sizes, display type, the file system), a state manager through which the
// 3D context finds the layout size, a fresh resource folder the host
// "reports", and resource files written with the stand-in's fixture writers.
// Every test ends with no object of the stand-in left alive and no handle
// misused; what reached the library is read back from its record.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/String.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/Localize.h"
#include "engine/files/ResourceFolder.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/host/SKIF.h"
#include "platform/mce/mce.h"
#include "platform/mce/mce_frame.h"
#include "platform/mce/mce_inspect.h"
#include "tests/platform/mce/MceTestSupport.h"
#include "tools/fixtures/McaWriter.h"
#include "tools/fixtures/McmWriter.h"
#include "tools/fixtures/MctWriter.h"
#include "tools/fixtures/ResourceScramble.h"

namespace gfxtest {

// Library colour number of r, g, b, a: red in the low byte.
inline uint32_t abgr(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return r | g << 8 | b << 16 | a << 24;
}

// The resource folder the host reports while a test runs.
inline std::string& reportedFolder() {
  static std::string folder;
  return folder;
}

inline char* reportFolder() {
  const std::string& folder = reportedFolder();
  char* copy = static_cast<char*>(std::malloc(folder.size() + 1));
  if (copy != nullptr) std::memcpy(copy, folder.c_str(), folder.size() + 1);
  return copy;
}

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(mceTest_liveObjects(-1), 0) << "objects left by an earlier test";
    ASSERT_EQ(MCGraphics3D::instance, nullptr);
    mceTest_resetRecord();
    mceTest_resetInvalidHandles();
    mceTest_setLoaderFailure(MCE_TEST_LOAD_NORMAL, 0);
    mceFrame_setRasterEnabled(0);
    SKIF::displayType = 0;
    SKIF::m_languageID = 1;
    std::string pattern = (std::filesystem::temp_directory_path() / "sk-gfx-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    ASSERT_NE(mkdtemp(buffer.data()), nullptr);
    m_folder = std::string(buffer.data()) + "/";
    reportedFolder() = m_folder;
    m_previousQuery = getResourceFolderQuery();
    setResourceFolderQuery(&reportFolder);
  }

  void TearDown() override {
    stopDisplay();
    mceFrame_setRasterEnabled(0);
    setResourceFolderQuery(m_previousQuery);
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
    EXPECT_EQ(mceTest_liveObjects(-1), 0) << "objects still alive at the end of the test";
    EXPECT_EQ(mceTest_invalidHandles(), 0u) << mceTest_lastInvalidCall();
  }

  // An application manager of the display and a state manager over it, as
  // the start-up makes them (the display type is the host entry's to set).
  void startDisplay(int width, int height, int maxWidth, int maxHeight, int displayType) {
    SKIF::displayType = displayType;
    m_manager = new ApplicationManager(width, height, maxWidth, maxHeight);
    m_states = new GameStateManager(m_manager, nullptr, nullptr);
  }

  // Releases the 3D context and the managers of startDisplay, so that a
  // test can start another display.
  void stopDisplay() {
    delete MCGraphics3D::instance;
    MCGraphics3D::instance = nullptr;
    delete m_states;
    m_states = nullptr;
    delete m_manager;
    m_manager = nullptr;
  }

  IFileSystem* files() { return m_manager->getLocalize()->getFileSystem(); }

  const std::string& folder() const { return m_folder; }

  // Writes a resource file, scrambled as resources are stored.
  void writeResource(const std::string& name, std::vector<uint8_t> bytes) {
    scrambleResource(bytes);
    const std::string path = m_folder + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
  }

  // The record entries of one kind since the last reset, in order.
  static std::vector<const mceTestRecord*> records(int32_t kind) {
    std::vector<const mceTestRecord*> found;
    for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
      const mceTestRecord* r = mceTest_record(i);
      if (r->kind == kind) found.push_back(r);
    }
    return found;
  }

  ApplicationManager* m_manager = nullptr;
  GameStateManager* m_states = nullptr;

 private:
  std::string m_folder;
  ResourceFolderQuery m_previousQuery = nullptr;
};

// A texture of one colour (r | g << 8 | b << 16 | a << 24).
inline MctTexture plainTexture(uint16_t width, uint16_t height, uint32_t color) {
  return mcetest::rgbaTexture(width, height, 1, 1, {color});
}

// A model with two bones (the second with a negative id), `parts` square
// parts with user ids 10, 11, ... drawing bound texture 0, 1, ..., and one
// attachment and one modelling-helper node.
inline McmModel sampleModel(int parts) {
  McmModel m;
  m.userId = 3;
  m.name = "sample";
  m.bones.push_back(McmBone{100, -1, mcetest::pose({0, 1, 0})});
  m.bones.push_back(McmBone{-1, 0, mcetest::pose({0, 2, 0})});
  for (int i = 0; i < parts; ++i) {
    McmPart part;
    part.userId = 10 + i;
    part.textureIndex = i;
    part.diffuse = 0xFF808080u;
    mcetest::addQuad(m, part, -1.0f + i, -1, 0.0f + i, 1, 0, 0);
    m.parts.push_back(part);
  }
  m.nodes.push_back(McmNode{MCE_CLASS_NODE_ATTACHMENT, 50, 0, {}});
  m.nodes.push_back(McmNode{MCE_CLASS_NODE_HELPER, 51, -1, {}});
  return m;
}

// One animation whose last frame is maxFrame, moving bone 0 from its rest
// (0, 1, 0) at frame 0 to (0, 1 + rise, 0) at maxFrame.
inline McaAction sampleAction(float maxFrame, float rise) {
  McaAction a;
  a.maxFrame = maxFrame;
  McaTrack track;
  track.bone = 0;
  track.keys.push_back(McaKey{0.0f, mcetest::pose({0, 1, 0})});
  track.keys.push_back(McaKey{maxFrame > 0.0f ? maxFrame : 1.0f, mcetest::pose({0, 1 + rise, 0})});
  a.tracks.push_back(track);
  return a;
}

}  // namespace gfxtest
