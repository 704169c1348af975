#pragma once

// The frame-script tests' set-up: a display with its application and state
// managers (so that tables are read through the real ResourceFileSystem from
// a resource folder the host "reports"), tables written with the fixture
// tool and stored scrambled, and a script figure whose frames are traced.
//
// The test tables mark what acts: a row "start duration 21 1 n 1" adds 1 to
// register n (a counter of the frames it acted on), and a once row
// "start 0 25 m 0 0" sets attack value C to the marker m. After each frame
// the trace reads "L<level> #<script id> f<frame> [r<n>... C<m>]": the level,
// script id and frame after the frame step, then the counters that moved and
// the marker set in that frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/files/ByteDataControl.h"
#include "hunt/Script.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/hunt/DrawCount.h"
#include "tests/hunt/TableScript.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tools/fixtures/DatTableFixture.h"

namespace scripttest {

// The columns of every script table: six signed 32-bit integers.
inline std::string table(const std::string& rows) { return "columns s4 s4 s4 s4 s4 s4\n" + rows; }

// Registers 0 to 29 count rows in the test tables.
constexpr int kCounters = 30;

// The interpreter with the protected state the tests prepare or read.
class TestScript : public TableScript {
 public:
  // One frame of the interpreter, traced.
  std::string frame() {
    float before[kCounters];
    for (int n = 0; n < kCounters; ++n) before[n] = m_registers[n].x;
    m_iAttackC = 0;
    script();
    std::string acted;
    for (int n = 0; n < kCounters; ++n) {
      if (m_registers[n].x != before[n]) acted += (acted.empty() ? "r" : " r") + std::to_string(n);
    }
    if (m_iAttackC != 0) acted += (acted.empty() ? "C" : " C") + std::to_string(m_iAttackC);
    return "L" + std::to_string(getLevel()) + " #" + std::to_string(getCurrentScriptID()) + " f" +
           std::to_string(getCurrentFrame()) + " [" + acted + "]";
  }
  std::vector<std::string> frames(int count) {
    std::vector<std::string> trace;
    for (int i = 0; i < count; ++i) trace.push_back(frame());
    return trace;
  }

  // Protected state the tests set or read directly.
  void setScratch(int value) { m_iScratch = value; }
  void setCurrentScriptID(int id) { m_iCurrentScriptID = id; }
  void setFallSpeed(float speed) { m_fFallSpeed = speed; }
  void setTurnTimer(int frames) { m_iTurnTimer = frames; }
  void setColorTimer(int frames) { m_iColorTimer = frames; }
  void setBonus(int frames, int first, int second) {
    m_iBonusTimer = frames;
    m_iBonusPair[0] = first;
    m_iBonusPair[1] = second;
  }
  void setAttackTimers(int attack, int pair) {
    m_iAttackTimer = attack;
    m_iPairTimer = pair;
  }
  void setLevelState(int level, int frame, int lastFrame) {
    m_iLevel = level;
    m_levelFrame[level] = frame;
    m_levelLastFrame[level] = lastFrame;
  }
  void setAnimationFramesLeft(float frames) { m_fAnimationFramesLeft = frames; }
  void setScreenWordCountdown(int frames) { m_iScreenWordCountdown = frames; }
  void setCounterCamera(int frames, int total, int cutFrame, int cutMode) {
    m_iCounterCameraFrames = frames;
    m_iCounterCameraTotal = total;
    m_iCounterCameraCutFrame = cutFrame;
    m_iCounterCameraCutMode = cutMode;
  }
  void runInterpolations() { setAnimetiion(); }
};

// A script figure with a resource folder of tables, a seeded generator and a
// reference generator of the same seed that tells how many numbers the
// script drew.
class ScriptTest : public gfxtest::GraphicsTest {
 protected:
  static constexpr int kSeed = 20250;

  void SetUp() override {
    gfxtest::GraphicsTest::SetUp();
    startDisplay(480, 320, 480, 320, 0);
    huntlog::clear();
    script.m_random = &random;
  }
  void TearDown() override {
    huntlog::clear();
    gfxtest::GraphicsTest::TearDown();
  }

  // Writes the table (rows in the fixture tool's format) as a scrambled
  // resource and loads it into the script through the file system.
  void load(const std::string& rows, const std::string& name = "skarnh/script/test.dat") {
    std::vector<uint8_t> plain;
    std::string error;
    ASSERT_TRUE(buildDatTable(table(rows), &plain, &error)) << error;
    writeResource(name, plain);
    script.getResourceData(String(name.c_str()));
    ASSERT_NE(script.getScriptTable(), nullptr);
  }

  // How many numbers the script has drawn from its generator since the
  // start: the position of the generator's next number in the sequence of
  // the seed, less the numbers these checks took themselves.
  int drawsSoFar() { return m_draws.drawsSoFar(); }
  // The n-th number (from 1) of the seed's sequence.
  static int32_t drawNumber(int n) {
    Random reference(kSeed);
    int32_t value = 0;
    for (int i = 0; i < n; ++i) value = reference.nextS32();
    return value;
  }

  Random random{kSeed};
  TestScript script;

 private:
  DrawCount m_draws{&random, kSeed};
};

}  // namespace scripttest
