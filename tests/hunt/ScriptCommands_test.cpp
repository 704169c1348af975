// The frame-script commands, family by family: registers, movement, turning,
// animation, timer slots, attack values, transparency and scale, the HUD
// commands through the HUD's recording double and the shake through the
// real hunt camera. Each case runs one command row for one frame (its
// interpolations included) and is worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/PositionTransformer.h"
#include "hud/SKActionUI.h"
#include "hunt/EffectManager.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "tests/hunt/HudShows.h"
#include "tests/hunt/ScriptTestSupport.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/support/ExpectVector.h"

namespace {

using scripttest::ScriptTest;
using scripttest::TestScript;
using testsupport::expectVector;
using Lines = std::vector<std::string>;

// A row reads start frame, duration in frames, command number, then p1, p2 and p3. So "0 5 1 1 5
// 0" starts at frame 0, lasts 5 frames and runs command 1 with p1 = 1, p2 = 5 and p3 = 0. The
// table tests below hand lists of these to runCases.
struct Case {
  const char* what;
  const char* row;
  // May be null when the shared preparation is enough; runCases tests it before the call. The
  // check below is called without such a test, so a case has to supply one.
  std::function<void(TestScript&)> prepare;
  std::function<void(TestScript&)> check;
  // Percent of the row's written timing. A duration d starting at frame 0 becomes ((d + 1) x speed
  // - 1) / 100 in whole numbers: 4 stays 4 at 100 and becomes 2 at 50, while 1 becomes 0 at 50.
  // That is how cases reach "rescaled to 0", which the commands treat differently from a written
  // 0.
  int speed = 100;
};

// Gives the register itself, so a case can write through it as well as read. The pointer is not
// checked, so n has to be a real register; the cases try bad numbers such as 48 and -1 only inside
// rows, where the command has to reject them.
Vector3D& reg(TestScript& s, int n) { return *s.getRegister(n); }

// Base of the command tests. A case is one row run for exactly one frame, so an expected value is
// what the command set plus one step of whatever it started.
class ScriptCommands : public ScriptTest {
 protected:
  // One command row as script 1 (length 9), and one frame of it.
  void runRow(TestScript& figure, const std::string& row, int speed = 100) {
    // The order matters: the script text has to be in place before getResourceData reads it, and
    // the speed has to be set before setScript, which already scales frame numbers by it. The
    // header's first number is the script's number, the second its length and the third its count
    // of command rows.
    load("1 9 1 0 0 0\n" + row + "\n");
    figure.getResourceData("skarnh/script/test.dat");
    figure.setSpeed(speed);
    ASSERT_TRUE(figure.setScript(1, false));
    // This single call both executes the row and takes the first interpolation step. Timers that
    // step in the same frame therefore read one less than they were given: a move over 5 frames
    // leaves 4.
    figure.script();
  }
  // Each case on a fresh figure, prepared by common and then by the case.
  void runCases(const std::vector<Case>& cases,
                const std::function<void(TestScript&)>& common = nullptr) {
    // A new figure for each case keeps registers, timers and flags from leaking into the next one.
    // The common preparation comes first so that a case's own can overwrite part of it.
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " (" + c.row + ")");
      TestScript figure;
      if (common) common(figure);
      if (c.prepare) c.prepare(figure);
      runRow(figure, c.row, c.speed);
      c.check(figure);
    }
  }
};

// ---- Registers ----

TEST_F(ScriptCommands, Command4LoadsARegister) {
  // The destination holds three 7s, so an axis the command leaves alone is easy to tell from one
  // it sets to 0. The source has a different number on each axis, which shows the axis a value
  // came from.
  const auto seven = [](TestScript& s) {
    reg(s, 2) = Vector3D{7, 7, 7};
    reg(s, 3) = Vector3D{1, 2, 3};
  };
  // Operations 2 to 4 write one axis and keep the other two, and their p3 is a plain number, so 60
  // is fine there. Operations 5 to 8 read p3 as a register number and write the whole register: 5
  // gives (1, 0, 0), with y and z cleared and not kept at 7.
  runCases(
      {
          {"1 copies", "0 0 4 1 2 3", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 1, 2, 3); }},
          {"2 sets x to p3, a number (not a register)", "0 0 4 2 2 60", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 60, 7, 7); }},
          {"3 sets y", "0 0 4 3 2 60", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 7, 60, 7); }},
          {"4 sets z", "0 0 4 4 2 -5", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 7, 7, -5); }},
          {"5 takes x alone", "0 0 4 5 2 3", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 1, 0, 0); }},
          {"6 takes y into x", "0 0 4 6 2 3", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 2, 0, 0); }},
          {"7 takes z into x", "0 0 4 7 2 3", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 3, 0, 0); }},
          {"8 spreads x", "0 0 4 8 2 3", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 1, 1, 1); }},
          {"an unknown operation does nothing", "0 0 4 9 2 3", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 7, 7, 7); }},
          {"a source past the registers does nothing", "0 0 4 5 2 48", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 7, 7, 7); }},
          {"a negative source does nothing", "0 0 4 1 2 -1", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 7, 7, 7); }},
          {"a negative destination does nothing", "0 0 4 2 -1 60", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 7, 7, 7); }},
      },
      seven);
}

// Reading register 16 as a source has a side effect: it is filled with fresh random numbers before
// the copy, so the values have to match the known draw sequence.
TEST_F(ScriptCommands, Command4FromRegister16RefillsItFirst) {
  runRow(script, "0 0 4 1 2 16");
  // Draw 1 is the start; 2, 3 and 4 fill x, y and z (0 to 127 each).
  const Vector3D& r = *script.getRegister(2);
  // Shifting a draw right by 16 leaves the 0 to 127 range. The axes take consecutive draws in the
  // order x, y, z, so filling them in another order would swap these values.
  EXPECT_EQ(r.x, static_cast<float>(drawNumber(2) >> 16));
  EXPECT_EQ(r.y, static_cast<float>(drawNumber(3) >> 16));
  EXPECT_EQ(r.z, static_cast<float>(drawNumber(4) >> 16));
  EXPECT_LE(r.x, 127.0f);
  // One draw at the start and one per axis. An extra draw would shift the later random numbers of
  // the sequence, so the count is checked as well as the values.
  EXPECT_EQ(drawsSoFar(), 4);
}

TEST_F(ScriptCommands, Command5BoundsARegister) {
  // Only x is compared with the bound, but a change overwrites the three axes. With (7, 1, 2),
  // raising to 5 does nothing although y and z are below 5, while lowering to 5 gives (5, 5, 5)
  // and so lifts y and z.
  const auto seven = [](TestScript& s) { reg(s, 2) = Vector3D{7, 1, 2}; };
  runCases(
      {
          {"1 raises to p3", "0 0 5 1 2 9", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 9, 9, 9); }},
          {"1 leaves a larger x", "0 0 5 1 2 5", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 7, 1, 2); }},
          {"2 lowers to p3", "0 0 5 2 2 5", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 5, 5, 5); }},
          {"2 leaves a smaller x", "0 0 5 2 2 9", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 7, 1, 2); }},
          {"2 takes a negative bound", "0 0 5 2 2 -20", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), -20, -20, -20); }},
          {"48 is still a bound", "0 0 5 1 2 48", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 48, 48, 48); }},
          {"above 48 does nothing", "0 0 5 1 2 49", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 7, 1, 2); }},
          {"another p1 does nothing", "0 0 5 3 2 9", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 7, 1, 2); }},
          {"a negative register does nothing", "0 0 5 1 -1 9", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 7, 1, 2); }},
      },
      seven);
}

TEST_F(ScriptCommands, Command6WorksOneRegisterWithAnother) {
  const auto prepare = [](TestScript& s) {
    // The fractions and signs are picked to show where truncation happens. Adding, subtracting and
    // multiplying use the values as they are, while dividing uses the source as 2, 0 and -3, and
    // the remainder truncates both sides.
    reg(s, 2) = Vector3D{7, -7, 2.5f};
    reg(s, 3) = Vector3D{2, 0.5f, -3.5f};
  };
  runCases(
      {
          {"1 adds", "0 0 6 1 2 3", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 9, -6.5f, -1); }},
          {"2 subtracts", "0 0 6 2 2 3", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 5, -7.5f, 6); }},
          {"3 multiplies", "0 0 6 3 2 3", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 14, -3.5f, -8.75f); }},
          {"4 divides by the truncated source, 1.0 for a 0", "0 0 6 4 2 3", nullptr,
           [](TestScript& s) {
             // The source truncates to (2, 0, -3), and the 0 is replaced by 1.0. That gives 7 / 2
             // = 3.5, -7 / 1 = -7 and 2.5 / -3; the value being divided keeps its fraction.
             EXPECT_EQ(reg(s, 2).x, 3.5f);
             EXPECT_EQ(reg(s, 2).y, -7.0f);
             EXPECT_FLOAT_EQ(reg(s, 2).z, 2.5f / -3.0f);
           }},
          {"5: C remainders of the truncated values, 0 for a 0", "0 0 6 5 2 3", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 1, 0, 2); }},
          {"6: the angle in 4096ths of a turn", "0 0 6 6 2 4",
           [](TestScript& s) {
             // x and z differ only after the decimal point, so both truncate to 100 and the angle
             // is exactly 45 degrees. Without the truncation it would be slightly under 45 and the
             // check would fail. The y of 9 plays no part.
             reg(s, 4) = Vector3D{100.4f, 9, 100.9f};
           },
           [](TestScript& s) {
             // The expected value is the angle in degrees divided by 4096, and it goes into x
             // alone; y keeps its -7.
             EXPECT_FLOAT_EQ(reg(s, 2).x, 45.0f / 4096.0f);
             EXPECT_EQ(reg(s, 2).y, -7.0f);
           }},
          {"6 needs x and z of the source", "0 0 6 6 2 4",
           [](TestScript& s) {
             // A 0 in x is enough to make the operation do nothing, even though z is 100, so the
             // destination keeps its three values.
             reg(s, 4) = Vector3D{0, 9, 100};
           },
           [](TestScript& s) { expectVector(reg(s, 2), 7, -7, 2.5f); }},
          {"7: the distance into x", "0 0 6 7 2 4",
           [](TestScript& s) {
             // A 3-4-5 triangle against the origin: the distance 5 replaces x, while y and z stay
             // at 4 and 0.
             reg(s, 2) = Vector3D{3, 4, 0};
             reg(s, 4) = Vector3D{0, 0, 0};
           },
           [](TestScript& s) { expectVector(reg(s, 2), 5, 4, 0); }},
          {"8: the unit direction of heading 90", "0 0 6 8 2 4",
           [](TestScript& s) { reg(s, 4).x = 90; },
           [](TestScript& s) { expectVector(reg(s, 2), 1, 0, 0, 1e-6f); }},
          {"8: heading 180", "0 0 6 8 2 4", [](TestScript& s) { reg(s, 4).x = 180; },
           [](TestScript& s) { expectVector(reg(s, 2), 0, 0, -1, 1e-6f); }},
          {"the same register on both sides", "0 0 6 1 2 2", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 14, -14, 5); }},
          {"an unknown operation does nothing", "0 0 6 9 2 3", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 7, -7, 2.5f); }},
          {"a source past the registers does nothing", "0 0 6 1 2 48", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 7, -7, 2.5f); }},
      },
      [prepare](TestScript& s) {
        s.setPositionTransformer(new PositionTransformer());
        prepare(s);
      });
}

TEST_F(ScriptCommands, Command21WorksARegisterWithANumber) {
  // Far outside the range of int, where a plain conversion from float is undefined in C++. The
  // remainder operation has to clamp such values first, and NaN needs a rule of its own.
  const float huge = 1e20f;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const auto prepare = [](TestScript& s) { reg(s, 2) = Vector3D{7, -7.5f, 2}; };
  runCases(
      {
          {"1 adds", "0 0 21 1 2 3", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 10, -4.5f, 5); }},
          {"2 subtracts", "0 0 21 2 2 3", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 4, -10.5f, -1); }},
          {"3 multiplies", "0 0 21 3 2 3", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 21, -22.5f, 6); }},
          {"4 divides", "0 0 21 4 2 2", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 3.5f, -3.75f, 1); }},
          {"4 by 0 does nothing", "0 0 21 4 2 0", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 7, -7.5f, 2); }},
          {"5: C remainders keep the sign", "0 0 21 5 2 4", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 3, -3, 2); }},
          {"5 by 0 does nothing", "0 0 21 5 2 0", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 7, -7.5f, 2); }},
          {"5: huge values saturate, NaN gives 0", "0 0 21 5 2 7",
           [huge, nan](TestScript& s) {
             // The clamped values are the largest and smallest int, whose remainders by 7 are 1
             // and -2. NaN counts as 0 and leaves 0.
             reg(s, 2) = Vector3D{huge, -huge, nan};
           },
           // 2147483647 = 7 x 306783378 + 1; -2147483648 = -7 x 306783378 - 2.
           [](TestScript& s) { expectVector(reg(s, 2), 1, -2, 0); }},
          {"5: the smallest int by -1 gives 0", "0 0 21 5 2 -1",
           [](TestScript& s) {
             // -3e9 clamps to the smallest int. Its remainder by -1 is undefined in C++ and stops
             // the program on some processors, so the command has to answer 0 without doing the
             // division.
             reg(s, 2) = Vector3D{-3e9f, 5, 0};
           },
           [](TestScript& s) { expectVector(reg(s, 2), 0, 0, 0); }},
          {"an unknown operation does nothing", "0 0 21 6 2 3", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 7, -7.5f, 2); }},
          {"a negative register does nothing", "0 0 21 1 -3 3", nullptr,
           [](TestScript& s) { expectVector(reg(s, 2), 7, -7.5f, 2); }},
      },
      prepare);
}

// ---- Movement ----

TEST_F(ScriptCommands, Command1MovesByItsModes) {
  // Register 5 has a different value on each axis for the whole-register move. Registers 7 and 8
  // carry a distance in x only, and the 30.9 shows that operations 10 and above truncate it to 30.
  const auto common = [](TestScript& s) {
    s.setPositionTransformer(new PositionTransformer());
    reg(s, 5) = Vector3D{10, 20, 30};
    reg(s, 7) = Vector3D{50, 0, 0};
    reg(s, 8) = Vector3D{30.9f, 0, 0};
  };
  // Builds a check on the position alone, for cases where the velocity adds nothing to what the
  // position shows.
  const auto at = [](float x, float y, float z) {
    return [x, y, z](TestScript& s) { expectVector(*s.getWorkPosition(), x, y, z, 1e-4f); };
  };
  runCases(
      {
          {"1: reg x 100 / duration a frame, one frame moved", "0 5 1 1 5 0", nullptr,
           [](TestScript& s) {
             // A velocity is in thousandths of a unit per frame: 10 x 100 / 5 = 200, which moves x
             // by 0.2. Over the 5 frames this adds up to 1, a tenth of the register. A duration
             // rescaled to 0 gives the same tenth at once, while a written 0 moves by the whole
             // register.
             expectVector(*s.getVelocity(), 200, 400, 600);
             expectVector(*s.getWorkPosition(), 0.2f, 0.4f, 0.6f);
             EXPECT_EQ(s.getMoveTimer(), 4);
           }},
          {"1, raw duration 0: the register whole", "0 0 1 1 5 0", nullptr, at(10, 20, 30)},
          {"1, rescaled to 0: a tenth of the register", "0 1 1 1 5 0", nullptr, at(1, 2, 3), 50},
          {"2: (100 x 100) / 4 up a frame", "0 4 1 2 100 0", nullptr,
           [](TestScript& s) {
             // A p3 of 0 stands for a factor of 100 here, so the speed is 100 x 100 / 4 = 2500;
             // the next case, with factor 50, gets half. One frame moves 2500 / 1000 = 2.5.
             EXPECT_EQ(s.getVelocity()->y, 2500.0f);
             EXPECT_EQ(s.getWorkPosition()->y, 2.5f);
             EXPECT_EQ(s.getMoveTimer(), 3);
           }},
          {"2 with factor 50", "0 4 1 2 100 50", nullptr,
           [](TestScript& s) { EXPECT_EQ(s.getVelocity()->y, 1250.0f); }},
          {"2 divides as integers", "0 3 1 2 100 0", nullptr,
           [](TestScript& s) { EXPECT_EQ(s.getVelocity()->y, 3333.0f); }},
          {"2, raw duration 0: p2 whole", "0 0 1 2 100 0", nullptr, at(0, 100, 0)},
          {"2, rescaled to 0: (100 x 100) / 1000", "0 1 1 2 100 0", nullptr, at(0, 10, 0), 50},
          {"3 goes down", "0 4 1 3 100 0", nullptr,
           [](TestScript& s) { EXPECT_EQ(s.getVelocity()->y, -2500.0f); }},
          {"3, raw duration 0", "0 0 1 3 7 0", nullptr, at(0, -7, 0)},
          {"4: forward along the heading", "0 10 1 4 1000 0", nullptr,
           [](TestScript& s) {
             // Heading 0 points along +z. The speed is 1000 x 100 / 10 = 10000, or 10 units a
             // frame; modes 5 to 7 use the same size and only change the direction.
             expectVector(*s.getVelocity(), 0, 0, 10000, 1e-3f);
             expectVector(*s.getWorkPosition(), 0, 0, 10, 1e-4f);
             EXPECT_EQ(s.getMoveTimer(), 9);
           }},
          {"8 is forward too", "0 10 1 8 1000 0", nullptr, at(0, 0, 10)},
          {"5: backward", "0 10 1 5 1000 0", nullptr, at(0, 0, -10)},
          {"6: heading - 90", "0 10 1 6 1000 0", nullptr, at(-10, 0, 0)},
          {"7: heading + 90", "0 10 1 7 1000 0", nullptr, at(10, 0, 0)},
          {"4 at heading 90", "0 10 1 4 1000 0",
           [](TestScript& s) { s.getScriptRotation()->y = 90; }, at(10, 0, 0)},
          {"9: up by the register, then forward by the register number", "0 10 1 9 7 0", nullptr,
           [](TestScript& s) {
             // p2 is used twice. Register 7 holds 50, so up is 50 x 100 / 10 = 500; the number 7
             // itself is the forward distance, 7 x 100 / 10 = 70.
             expectVector(*s.getVelocity(), 0, 500, 70, 1e-3f);
             expectVector(*s.getWorkPosition(), 0, 0.5f, 0.07f, 1e-5f);
           }},
          {"10: forward by the register's truncated x", "0 10 1 10 8 0", nullptr, at(0, 0, 0.3f)},
          {"11: heading + 90 by the register", "0 10 1 11 8 0", nullptr, at(0.3f, 0, 0)},
          {"12 and above: as 10", "0 10 1 12 8 0", nullptr, at(0, 0, 0.3f)},
          {"the base is the figure's ground point, as scripts have it", "0 10 1 4 1000 0",
           [](TestScript& s) { s.setPosition(5, 3, 0); },
           [](TestScript& s) { expectVector(*s.getVelocity(), 5, 0, 10000, 1e-3f); }},
          {"a velocity set on all three axes is the base", "0 10 1 4 1000 0",
           [](TestScript& s) {
             *s.getVelocity() = Vector3D{1000, 2000, 3000};
           },
           [](TestScript& s) { expectVector(*s.getVelocity(), 1000, 2000, 13000, 1e-3f); }},
          {"forward over no frames does nothing", "0 0 1 4 1000 0", nullptr,
           [](TestScript& s) {
             // Unlike modes 1 to 3, which jump by the full amount when the written duration is 0,
             // a forward move then changes neither velocity, position nor timer.
             expectVector(*s.getVelocity(), 0, 0, 0);
             expectVector(*s.getWorkPosition(), 0, 0, 0);
             EXPECT_EQ(s.getMoveTimer(), 0);
           }},
          {"0 restarts the timer with the velocity set", "0 5 1 0 0 0",
           [](TestScript& s) {
             *s.getVelocity() = Vector3D{1000, 0, 0};
           },
           [](TestScript& s) {
             // The row computes no velocity of its own. It sets the timer to 5, and the frame's
             // step takes one off and moves x by 1000 / 1000 = 1.
             EXPECT_EQ(s.getMoveTimer(), 4);
             expectVector(*s.getWorkPosition(), 1, 0, 0);
           }},
          {"a register past the last does nothing", "0 5 1 1 48 0",
           [](TestScript& s) { s.setScratch(9); },
           [](TestScript& s) {
             // A bad register is rejected before anything changes, so the scratch word keeps its
             // 9. A move that is carried out clears it, as the last case shows.
             EXPECT_EQ(s.getScratch(), 9);
             EXPECT_EQ(s.getMoveTimer(), 0);
           }},
          {"a negative register does nothing", "0 5 1 10 -1 0", nullptr,
           [](TestScript& s) { EXPECT_EQ(s.getMoveTimer(), 0); }},
          {"a move clears the scratch word", "0 4 1 2 100 0",
           [](TestScript& s) { s.setScratch(9); },
           [](TestScript& s) { EXPECT_EQ(s.getScratch(), 0); }},
      },
      common);
}

// The velocity has only x set. In script 19 that still counts as the base, so the forward speed of
// 1000 x 100 / 10 = 10000 is added on z and x keeps its 1000.
TEST_F(ScriptCommands, Script19MovesFromItsVelocity) {
  // Script 19 takes the velocity as the base of a forward move, set or not.
  load("19 9 1 0 0 0\n0 10 1 4 1000 0\n");
  script.setPositionTransformer(new PositionTransformer());
  *script.getVelocity() = Vector3D{1000, 0, 0};
  ASSERT_TRUE(script.setScript(19, false));
  script.script();
  expectVector(*script.getVelocity(), 1000, 0, 10000, 1e-3f);
}

// The frame inside runRow is the first of four steps of 2.5, so three more reach 10. The fourth
// call of the loop has to add nothing. The velocity is cleared when the timer ends, so it is not
// left behind as a base for a later move.
TEST_F(ScriptCommands, MovementCarriesTheFigureAndStops) {
  runRow(script, "0 4 1 2 100 0");
  for (int i = 0; i < 4; ++i) script.script();  // frames 1 to 4: three more steps, then none
  EXPECT_EQ(script.getWorkPosition()->y, 10.0f);
  EXPECT_EQ(script.getMoveTimer(), 0);
  expectVector(*script.getVelocity(), 0, 0, 0);
}

// ---- Turning ----

TEST_F(ScriptCommands, Command2TurnsByItsModes) {
  // These two build the prepare and check functions for the table: one sets the starting heading,
  // the other compares the three rotation angles.
  const auto heading = [](float y) { return [y](TestScript& s) { s.getScriptRotation()->y = y; }; };
  const auto turned = [](float x, float y, float z) {
    return [x, y, z](TestScript& s) { expectVector(*s.getScriptRotation(), x, y, z); };
  };
  // p3 caps the size of a turn about Y: a turn of 90 with a limit of 30 ends at 30. Modes 4 and
  // above tilt or roll by p2 and take a p3 of 0 without being held to it. A written duration of 0
  // turns in the same frame.
  runCases({
      {"3 turns by p2, limited to p3", "0 0 2 3 90 30", nullptr, turned(0, 30, 0)},
      {"2 turns by -p2", "0 0 2 2 45 90", nullptr, turned(0, -45, 0)},
      {"1 turns toward the register's angle the short way", "0 0 2 1 5 180",
       [](TestScript& s) {
         // From 10 to 300 is 290 the long way, so the turn is 70 the other way and ends at -60.
         // The heading is left negative here, not brought to 300.
         s.getScriptRotation()->y = 10;
         reg(s, 5).x = 300;
       },
       turned(0, -60, 0)},
      {"1 limited", "0 0 2 1 5 45",
       [](TestScript& s) {
         // The difference is 90, but p3 allows 45, so the heading ends at 10 + 45 = 55.
         s.getScriptRotation()->y = 10;
         reg(s, 5).x = 100;
       },
       turned(0, 55, 0)},
      {"0 turns by the heading itself", "0 0 2 0 0 180", heading(20), turned(0, 40, 0)},
      {"4 tilts X, with no limit", "0 0 2 4 15 0", nullptr, turned(15, 0, 0)},
      {"5 and above roll Z", "0 0 2 7 25 0", nullptr, turned(0, 0, 25)},
      {"over frames: a third of the way in the first", "0 3 2 3 90 30", nullptr,
       [](TestScript& s) {
         // The limit is applied before the turn is spread: 90 becomes 30, and 30 over 3 frames is
         // 10 a frame. The target keeps the full 30 while two steps remain.
         EXPECT_EQ(s.getScriptRotation()->y, 10.0f);
         EXPECT_EQ(s.getTurnTimer(), 2);
         expectVector(*s.getTurnTarget(), 0, 30, 0);
       }},
      {"1 with a register past the last does nothing", "0 3 2 1 48 30", nullptr,
       [](TestScript& s) { EXPECT_EQ(s.getTurnTimer(), 0); }},
  });
}

// Starting at 350 makes the turn pass 360. Steps of 10 lead to 380, and the end of the turn has to
// store 380 - 360 = 20, or later angle arithmetic would start from a heading outside one full
// turn.
TEST_F(ScriptCommands, ATurnEndsOnANormalisedHeading) {
  script.getScriptRotation()->y = 350;
  runRow(script, "0 3 2 3 90 30");  // to 380 over three frames
  script.script();
  script.script();
  EXPECT_EQ(script.getTurnTimer(), 0);
  EXPECT_EQ(script.getScriptRotation()->y, 20.0f);
}

// ---- Animation ----

TEST_F(ScriptCommands, Command3SetsTheAnimation) {
  // p1 is the action, p2 the first frame and p3 the end frame, except for p1 = 127, which reads
  // its frame from a register. Animation frames are counted in tenths of the figure's own, so 35
  // appears as 3.5 on the figure.
  runCases({
      {"over frames: marked, and the frame stands for the first frame", "0 4 3 2 0 100", nullptr,
       [](TestScript& s) {
         EXPECT_EQ(s.getActionNumber(), 2.0f);
         EXPECT_EQ(s.getAnimationFrame(), 0.0f);
         EXPECT_EQ(s.getAnimationEndFrame(), 100.0f);
         EXPECT_EQ(s.getAnimationFramesLeft(), 4.0f);
         EXPECT_EQ(s.getAnimationStart(), 0.0f) << "cleared by the frame's step";
       }},
      {"raw duration 0: the figure too, at once", "0 0 3 2 35 100", nullptr,
       [](TestScript& s) {
         // With a written duration of 0 the end frame is p2 as well, and the 100 in p3 is not
         // used. The figure's own action and frame are changed in the same call.
         EXPECT_EQ(s.getAnimationFrame(), 35.0f);
         EXPECT_EQ(s.getAnimationEndFrame(), 35.0f);
         EXPECT_EQ(s.getActionIndex(), 2);
         EXPECT_EQ(s.getFrame(), 3.5f);
       }},
      {"rescaled to 0: the state only", "0 1 3 2 35 100", nullptr,
       [](TestScript& s) {
         // The duration of 1 at speed 50 becomes (2 x 50 - 1) / 100 = 0. The script's animation
         // state takes the frame, but the figure keeps action 0 and frame 0, unlike with a written
         // 0.
         EXPECT_EQ(s.getAnimationFrame(), 35.0f);
         EXPECT_EQ(s.getActionIndex(), 0);
         EXPECT_EQ(s.getFrame(), 0.0f);
       },
       50},
      {"127: action p2, both frames from the register", "0 4 3 127 3 5",
       [](TestScript& s) { reg(s, 5).x = 42.7f; },
       [](TestScript& s) {
         // 127 is a marker and not an action number; the action comes from p2. The register's 42.7
         // is truncated, and using it for both ends keeps the animation standing on that frame.
         EXPECT_EQ(s.getActionNumber(), 3.0f);
         EXPECT_EQ(s.getAnimationFrame(), 42.0f);
         EXPECT_EQ(s.getAnimationEndFrame(), 42.0f);
       }},
      {"127 with a register past the last does nothing", "0 4 3 127 3 48", nullptr,
       [](TestScript& s) { EXPECT_EQ(s.getAnimationFramesLeft(), 0.0f); }},
  });
}

// The first frame, inside runRow, only clears the start mark, so the four steps fall in the calls
// after it. Each step divides what remains by the frames left, which lands exactly on 100, and the
// fifth call shows that the frame stays there.
TEST_F(ScriptCommands, TheAnimationFrameMovesToItsEnd) {
  runRow(script, "0 4 3 2 0 100");
  std::vector<float> frames;
  for (int i = 0; i < 5; ++i) {
    script.script();
    frames.push_back(script.getAnimationFrame());
  }
  // (100 - 0) / 4, then (100 - 25) / 3, (100 - 50) / 2, (100 - 75) / 1.
  EXPECT_EQ(frames, (std::vector<float>{25, 50, 75, 100, 100}));
}

// ---- Timer slots ----

TEST_F(ScriptCommands, Command12WritesEachTimerSlot) {
  struct SlotCase {
    int slot;
    int p2;
    int at100;  // duration 4 x 3
    int at50;   // duration (5 x 50 - 1) / 100 - 0 = 2, x 3, +1 for most slots
  };
  // Slots 2, 5 and 8 take the plain product, so at speed 50 they get 2 x 3 = 6 where most get 7.
  // Slots 16 and 22 store p2 whatever the duration. Slot 30 is a flag that accepts 1 but not 3,
  // and the slots listed with 0 cannot be written by this command.
  const SlotCase cases[] = {
      {2, 3, 12, 6},  {3, 3, 12, 7},  {5, 3, 12, 6},  {8, 3, 12, 6},  {10, 3, 12, 7},
      {13, 3, 12, 7}, {14, 3, 12, 7}, {15, 3, 12, 7}, {16, 3, 3, 3},  {18, 3, 12, 7},
      {19, 3, 12, 7}, {20, 3, 12, 7}, {21, 3, 12, 7}, {22, 3, 3, 3},  {23, 3, 12, 7},
      {24, 3, 12, 7}, {25, 3, 12, 7}, {26, 3, 12, 7}, {27, 3, 12, 7}, {28, 3, 12, 7},
      {29, 3, 12, 7}, {30, 1, 1, 1},  {30, 3, 0, 0},  {1, 3, 0, 0},   {4, 3, 0, 0},
      {6, 3, 0, 0},   {7, 3, 0, 0},   {9, 3, 0, 0},   {11, 3, 0, 0},  {12, 3, 0, 0},
      {17, 3, 0, 0},
  };
  for (const SlotCase& c : cases) {
    for (int speed : {100, 50}) {
      SCOPED_TRACE("slot " + std::to_string(c.slot) + " p2 " + std::to_string(c.p2) + " speed " +
                   std::to_string(speed));
      TestScript figure;
      runRow(figure, "0 4 12 " + std::to_string(c.slot) + " " + std::to_string(c.p2) + " 0", speed);
      EXPECT_EQ(figure.getTimerSlot(c.slot), speed == 100 ? c.at100 : c.at50);
      // The flag is a separate member that has to agree with the slot. Comparing with the value
      // for speed 100 is right at both speeds, because the slot 30 rows have the same number in
      // both columns.
      if (c.slot == 30) {
        EXPECT_EQ(figure.m_bSlot30Flag, c.at100);
      }
    }
  }
  // 31 is one past the last slot. Checking the whole range shows that the value was dropped and
  // did not land in another slot.
  TestScript outside;
  runRow(outside, "0 4 12 31 3 0");
  for (int slot = 0; slot <= 30; ++slot) EXPECT_EQ(outside.getTimerSlot(slot), 0) << slot;
}

// Products and sums too large for an int stay at the largest int instead of wrapping to a negative
// number. 2000000000 x 3 is such a product. Where max - 1 is expected, the frame's step has
// already taken one off the held value.
TEST_F(ScriptCommands, ProductsOfACorruptRowAreHeld) {
  TestScript figure;
  runRow(figure, "0 2000000000 12 13 3 0");
  EXPECT_EQ(figure.getTimerSlot(13), std::numeric_limits<int>::max());
  TestScript other;
  runRow(other, "0 2000000000 38 3 7 0");
  EXPECT_EQ(other.getCommand38Timer(), std::numeric_limits<int>::max() - 1);
  TestScript third;
  runRow(third, "0 2147483647 7 3 0 0");
  EXPECT_EQ(third.getAttackWindow(), std::numeric_limits<int>::max() - 1);
  TestScript fast;  // a corrupt speed of its effect entry
  load("1 2000000000 1 0 0 0\n2000000000 2000000000 21 1 0 1\n");
  fast.getResourceData("skarnh/script/test.dat");
  fast.setSpeed(std::numeric_limits<int>::max());
  ASSERT_TRUE(fast.setScript(1, false));
  EXPECT_EQ(fast.getLevelLastFrame(1), std::numeric_limits<int>::max());
  // Even with these numbers the script has to run normally: one call takes it from frame 0 to
  // frame 1.
  fast.script();
  EXPECT_EQ(fast.getCurrentFrame(), 1);
}

// ---- Attack values ----

TEST_F(ScriptCommands, AttackCommandsFillTheAttackValues) {
  // Attack commands have two parts. The timers and the start flag need a duration, while some
  // values, such as B, are written even when the written duration is 0, so the cases check which
  // fields change and which stay.
  runCases({
      {"7: bone attack", "0 5 7 3 11 12", [](TestScript& s) { s.setHitLanded(true); },
       [](TestScript& s) {
         // p1 is the bone, p2 goes to A and p3 to B. The window is 60 + 5 = 65 before the step,
         // while the attack and bone timers still read the full 5 after this frame. The hit flag
         // left by an earlier attack is cleared.
         EXPECT_TRUE(s.isAttackStart());
         EXPECT_EQ(s.getAttackTimer(), 5);
         EXPECT_EQ(s.getBoneAttackTimer(3), 5);
         EXPECT_EQ(s.getAttackBone(), 3);
         EXPECT_EQ(s.getAttackA(), 11);
         EXPECT_EQ(s.getAttackB(), 12);
         EXPECT_EQ(s.getAttackC(), 0);
         EXPECT_EQ(s.getAttackD(), 360);
         EXPECT_EQ(s.getAttackWindow(), 64) << "65, less the frame's step";
         EXPECT_EQ(s.getAttackLength(), 4);
         EXPECT_FALSE(s.isHitLanded());
       }},
      {"7 of one frame gives the bone two", "0 1 7 3 11 12", nullptr,
       [](TestScript& s) { EXPECT_EQ(s.getBoneAttackTimer(3), 2); }},
      {"7 of raw duration 0: B and the hit flag only", "0 0 7 3 11 12",
       [](TestScript& s) { s.setHitLanded(true); },
       [](TestScript& s) {
         // No attack starts and A stays 0, yet B is written and the old hit flag is cleared.
         EXPECT_FALSE(s.isAttackStart());
         EXPECT_EQ(s.getAttackA(), 0);
         EXPECT_EQ(s.getAttackB(), 12);
         EXPECT_FALSE(s.isHitLanded());
       }},
      {"7 at speed 50", "0 4 7 3 11 12", nullptr,
       [](TestScript& s) {
         // The duration of 4 becomes (5 x 50 - 1) / 100 = 2, and the window follows it: 60 + 2,
         // less the frame's step, is 61.
         EXPECT_EQ(s.getAttackTimer(), 2);
         EXPECT_EQ(s.getAttackWindow(), 61);
       },
       50},
      {"7 with bone 45 does nothing", "0 5 7 45 11 12", nullptr,
       [](TestScript& s) { EXPECT_FALSE(s.isAttackStart()); }},
      {"7 with bone -1 does nothing", "0 5 7 -1 11 12", nullptr,
       [](TestScript& s) { EXPECT_EQ(s.getAttackA(), 0); }},
      {"8: hit values", "0 5 8 4 6 9", nullptr,
       [](TestScript& s) {
         // The three parameters go straight into E, F and G. The cases after this one change one
         // of them: extra mode doubles F from 6 to 12, and a running slot 15 replaces G with -1.
         EXPECT_EQ(s.getHitE(), 4);
         EXPECT_EQ(s.getHitF(), 6);
         EXPECT_EQ(s.getHitG(), 9);
       }},
      {"8 in extra mode doubles F", "0 5 8 4 6 9", [](TestScript& s) { s.setExtraMode(true); },
       [](TestScript& s) { EXPECT_EQ(s.getHitF(), 12); }},
      {"8 while slot 15 runs: G is -1", "0 5 8 4 6 9", [](TestScript& s) { s.setTimerSlot(15, 2); },
       [](TestScript& s) { EXPECT_EQ(s.getHitG(), -1); }},
      {"8 of raw duration 0 leaves the values", "0 0 8 4 6 9", nullptr,
       [](TestScript& s) { EXPECT_EQ(s.getHitE(), 0); }},
      {"39: paired attack", "0 5 39 3 4 12", nullptr,
       [](TestScript& s) {
         // Two bones share one attack: p1 and p2 name them and p3 goes to B. The window and length
         // come out as for command 7 with the same duration.
         EXPECT_TRUE(s.isAttackStart());
         EXPECT_EQ(s.getPairBoneP(), 3);
         EXPECT_EQ(s.getPairBoneQ(), 4);
         EXPECT_EQ(s.getPairTimer(), 5);
         EXPECT_EQ(s.getAttackTimer(), 5);
         EXPECT_EQ(s.getAttackB(), 12);
         EXPECT_EQ(s.getAttackD(), 360);
         EXPECT_EQ(s.getAttackWindow(), 64);
         EXPECT_EQ(s.getAttackLength(), 4);
       }},
      {"39 with bone 45: no sphere, nothing", "0 5 39 45 4 12", nullptr,
       [](TestScript& s) { EXPECT_FALSE(s.isAttackStart()); }},
      {"39 with a negative bone: nothing", "0 5 39 3 -1 12", nullptr,
       [](TestScript& s) { EXPECT_EQ(s.getPairTimer(), 0); }},
      {"39 of raw duration 0 ends the pair", "0 0 39 3 4 12", nullptr,
       [](TestScript& s) {
         // A written duration of 0 clears the pair to -1, the value for no bone, although the row
         // names bones 3 and 4. B is still taken from the row.
         EXPECT_EQ(s.getPairBoneP(), -1);
         EXPECT_EQ(s.getPairBoneQ(), -1);
         EXPECT_EQ(s.getAttackB(), 12);
       }},
      {"25: C, D and B", "0 5 25 1 2 3", nullptr,
       [](TestScript& s) {
         EXPECT_EQ(s.getAttackC(), 1);
         EXPECT_EQ(s.getAttackD(), 2);
         EXPECT_EQ(s.getAttackB(), 3);
       }},
      {"36: the bonus pair", "0 6 36 0 77 0", nullptr,
       [](TestScript& s) {
         // The timer is the duration, not yet counted down in this frame. The second value is p2;
         // the first does not come from the row, which holds only 0, 77 and 0.
         EXPECT_EQ(s.getBonusTimer(), 6);
         EXPECT_EQ(s.getBonusPair(0), 200);
         EXPECT_EQ(s.getBonusPair(1), 77);
       }},
      {"38: timer p1 x duration, value p2", "0 4 38 3 7 0", nullptr,
       [](TestScript& s) {
         // 3 x 4 = 12, less the step taken in the same frame.
         EXPECT_EQ(s.getCommand38Timer(), 11);
         EXPECT_EQ(s.getCommand38Value(), 7);
       }},
  });
}

// ---- Transparency and scale ----

TEST_F(ScriptCommands, Command10SetsAlphaAndBlend) {
  // Alpha is p2 / 100 and stops at 1.0, so 150 gives 1.0. A p3 of 0 is a real setting that selects
  // no blending; it is a value outside 0, 32 and 64 that leaves the figure's blend as it was.
  struct BlendCase {
    const char* row;
    float alpha;
    int blend;
  };
  const BlendCase cases[] = {
      {"0 0 10 0 50 0", 0.5f, MCFigure::eBlendModeNone},
      {"0 0 10 0 25 32", 0.25f, MCFigure::eBlendModeAlpha},
      {"0 0 10 0 100 64", 1.0f, MCFigure::eBlendModeAdd},
      {"0 0 10 0 150 5", 1.0f, MCFigure::eBlendModeNotSet},  // another p3 keeps the blend
  };
  for (const BlendCase& c : cases) {
    SCOPED_TRACE(c.row);
    TestScript figure;
    runRow(figure, c.row);
    EXPECT_EQ(figure.getAlpha(), c.alpha);
    EXPECT_EQ(figure.getBlendMode(), c.blend);
  }
}

TEST_F(ScriptCommands, Command23ScalesByTheBaseScale) {
  // Declared outside the table because the case hands over its address: it has to outlive the
  // figure that points to it.
  TestScript owner;
  owner.setScale(3.0f);
  runCases(
      {
          {"p2 0: p1 x base", "0 0 23 4 0 0", nullptr,
           [](TestScript& s) { EXPECT_EQ(s.getScale()->x, 2.0f); }},
          {"otherwise on top of figure A's scale", "0 0 23 4 1 0",
           [&owner](TestScript& s) { s.setFigureA(&owner); },
           [](TestScript& s) { EXPECT_EQ(s.getScale()->x, 3.5f); }},
          {"without figure A nothing", "0 0 23 4 1 0", nullptr,
           [](TestScript& s) { EXPECT_EQ(s.getScale()->x, 1.0f); }},
      },
      [](TestScript& s) { s.setBaseScale(0.5f); });
}

// ---- The HUD, the hunter and the camera ----

class ScriptHudCommands : public ScriptCommands {
 protected:
  // The HUD and the effect pool both have to point at the same hunter, since the commands reach
  // him through either one. The battle player's id is static and shared with other tests, so it is
  // set to 0 here and again in TearDown.
  void SetUp() override {
    ScriptCommands::SetUp();
    PlayerDataManager::m_iBattlePlayerID = 0;
    ui.setPlayer(&hunter, 0);
    pool.m_player = &hunter;
    huntlog::clear();
  }
  void TearDown() override {
    PlayerDataManager::m_iBattlePlayerID = 0;
    ScriptCommands::TearDown();
  }
  // The figure gets plain pointers to members of the fixture, so it may not be run after the test
  // has ended. This has to come before the first frame, as the commands go through these three.
  void wire(TestScript& figure) {
    figure.m_actionUI = &ui;
    figure.m_effectManager = &pool;
    figure.m_camera = &camera;
  }
  // What the script left the HUD showing, one line a thing ("hud lines 30
  // 4": the screen-edge lines for 30 frames, kind 4), then the other calls
  // the doubles logged.
  Lines runLogged(TestScript& figure, const std::string& rows, int frames = 1) {
    wire(figure);
    // The row count in the header is taken from the line breaks, so the last row needs one too;
    // without it the header would announce one row too few.
    load("1 9 " + std::to_string(std::count(rows.begin(), rows.end(), '\n')) + " 0 0 0\n" + rows);
    figure.getResourceData("skarnh/script/test.dat");
    // EXPECT and not ASSERT, because a gtest ASSERT can only be used in a function that returns
    // void.
    EXPECT_TRUE(figure.setScript(1, false));
    // Clearing comes after the script is set and before its first frame, so the result holds only
    // what the frames did. The HUD lines are put first and the logged calls after them, whatever
    // order they happened in.
    huntlog::clear();
    clearHud();
    for (int i = 0; i < frames; ++i) figure.script();
    Lines shown = hudShows();
    for (const std::string& line : huntlog::take()) shown.push_back(line);
    return shown;
  }
  void clearHud() { hudshows::clear(ui); }
  Lines hudShows() const { return hudshows::shown(ui); }

  SKActionUI ui;
  Player hunter{WEAPON_TYPE_SWORD};
  EffectManager pool;
  SKCamera camera;
};

TEST_F(ScriptHudCommands, Command29ShowsLinesAndMessagesAndOpensTheWordWindow) {
  TestScript figure;
  figure.setTestFlag1(true);
  figure.setTestFlag2(true);
  // p1 is the length in frames and p2 the kind. Kind 4 adds message 1 and starts the message timer
  // and attack window at 30, which read 29 after the step. The two flags are set beforehand to
  // show that the command clears them.
  EXPECT_EQ(runLogged(figure, "0 0 29 30 4 0\n"), (Lines{"hud lines 30 4", "hud message 1 30"}));
  EXPECT_EQ(figure.getMessageTimer(), 29);
  EXPECT_EQ(figure.getAttackWindow(), 29);
  EXPECT_EQ(figure.getScreenWordWindow(), 1);
  EXPECT_FALSE(figure.isTestFlag1());
  EXPECT_FALSE(figure.isTestFlag2());

  // Kind 5 shows the other message but leaves the message timer at 0.
  TestScript danger;
  EXPECT_EQ(runLogged(danger, "0 0 29 30 5 0\n"), (Lines{"hud lines 30 5", "hud message 0 30"}));
  EXPECT_EQ(danger.getMessageTimer(), 0);

  TestScript top;
  EXPECT_EQ(runLogged(top, "0 0 29 15 3 0\n"), (Lines{"hud lines 15 3"}));
  EXPECT_TRUE(top.isTopLevel());
  // Ten frames are more than the script's length of 9, so it ends within this call, and ending is
  // what drops the top-level state that kind 3 set.
  runLogged(top, "0 0 9 0 0 0\n", 10);  // the script runs out at level 1
  EXPECT_FALSE(top.isTopLevel());

  // In these two owner states the lines may still be shown, but the word window stays closed at -1
  // and the flag is not cleared.
  for (int state : {5, 10}) {
    TestScript busy;
    busy.setOwnerState(state);
    busy.setTestFlag1(true);
    runLogged(busy, "0 0 29 30 1 0\n");
    EXPECT_EQ(busy.getScreenWordWindow(), -1) << state;
    EXPECT_TRUE(busy.isTestFlag1()) << state;
  }
}

// Command 29 opens the window and command 31 puts a word forward. The words of a frame are
// collected and the highest is shown once, so the 29 row has to stand before the 31 rows; on its
// own, 31 shows nothing.
TEST_F(ScriptHudCommands, Command31AsksForTheHighestWordWhileTheWindowIsOpen) {
  struct WordCase {
    const char* what;
    const char* rows;
    std::function<void(TestScript&)> prepare;
    Lines log;
    // True only where word 5 falls back to word 3 because no counter is running.
    bool rated;  // the hunter may not be rated for 21 frames from now
  };
  const WordCase cases[] = {
      {"word 4 while the window is open",
       "0 0 29 0 1 0\n0 0 31 4 0 0\n",
       nullptr,
       {"hud lines 0 1", "hud animation 0"},
       false},
      {"the highest word of the frame",
       "0 0 29 0 1 0\n0 0 31 4 0 0\n0 0 31 2 0 0\n",
       nullptr,
       {"hud lines 0 1", "hud animation 0"},
       false},
      {"5 counts as 3 without a counter",
       "0 0 29 0 1 0\n0 0 31 5 0 0\n",
       nullptr,
       {"hud lines 0 1", "hud animation 7"},
       true},
      {"5 with a counter running",
       "0 0 29 0 1 0\n0 0 31 5 0 0\n",
       [](TestScript& s) { s.startCounter(); },
       {"hud lines 0 1", "hud animation 8"},
       false},
      {"a window of 0 resets the pending word",
       "0 0 31 4 0 0\n",
       [](TestScript& s) { s.setScreenWordWindow(0); },
       {},
       false},
      {"a closed window asks for nothing", "0 0 31 4 0 0\n", nullptr, {}, false},
      {"only while the figure targets this device's hunter",
       "0 0 29 0 1 0\n0 0 31 4 0 0\n",
       [](TestScript& s) { s.setTargetPlayerID(1); },
       {"hud lines 0 1"},
       false},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The hunter belongs to the fixture and is shared by the cases, so the mark left by the
    // fallback case has to be removed before the next one.
    hunter.m_bNoValuation = 0;
    TestScript figure;
    if (c.prepare) c.prepare(figure);
    EXPECT_EQ(runLogged(figure, c.rows), c.log);
    // The pending word is back at -1 after the frame in every case, shown or not, so a word cannot
    // carry over into a later window.
    EXPECT_EQ(figure.getPendingScreenWord(), -1);
    EXPECT_EQ(hunter.m_bNoValuation != 0, c.rated);
    if (c.rated) {
      EXPECT_EQ(hunter.m_iNoValuationFrames, 21);
    }
  }
}

// Word 4 sets a mode and a short timer and closes the window, so a second word needs another
// command 29. Word 5 with a counter running sets the attack window to 140 instead.
TEST_F(ScriptHudCommands, ScreenWordsSetTheirModeAndTimers) {
  TestScript four;
  runLogged(four, "0 0 29 0 1 0\n0 0 31 4 0 0\n");
  EXPECT_EQ(four.getScreenWordMode(), 2);
  EXPECT_EQ(four.getScreenWordTimer(), 15);
  EXPECT_EQ(four.getScreenWordWindow(), -1) << "closed once the word is shown";
  EXPECT_EQ(four.getTimerSlot(22), 1);

  TestScript five;
  five.startCounter();
  runLogged(five, "0 0 29 0 1 0\n0 0 31 5 0 0\n");
  EXPECT_EQ(five.getAttackWindow(), 139) << "140, less the frame's step";
  EXPECT_EQ(five.getScreenWordCountdown(), 59);

  TestScript rated;  // word 5 even while the hunter may not be rated; words 2 and 3 not
  // The mark that blocks rating is set by hand. Word 5 is shown despite it, while words 2 and 3,
  // asked for directly after the HUD is cleared, have to leave both the HUD and the log empty.
  hunter.m_bNoValuation = 1;
  rated.startCounter();
  EXPECT_EQ(runLogged(rated, "0 0 29 0 1 0\n0 0 31 5 0 0\n"),
            (Lines{"hud lines 0 1", "hud animation 8"}));
  clearHud();
  rated.setScreenWord(2);
  rated.setScreenWord(3);
  EXPECT_TRUE(hudShows().empty());
  EXPECT_TRUE(huntlog::take().empty());
}

TEST_F(ScriptHudCommands, Commands32To35DriveTheHud) {
  struct HudCase {
    const char* row;
    Lines log;
    bool stopsHunter;
  };
  // Command 32 turns p1 = 1 into stamp 0 and 2 into stamp 2, and only the first stops the hunter.
  // Command 35 divides its level by the duration, 200 / 4 = 50 a frame, and has to give 0 for a
  // duration of 0 rather than divide by it.
  const HudCase cases[] = {
      {"0 30 32 1 0 0", {"hud stamp 0 30"}, true},
      {"0 30 32 2 0 0", {"hud stamp 2 30"}, false},
      {"0 30 32 3 0 0", {}, false},
      {"0 0 33 0 40 10", {"hud erased 40 10"}, false},
      {"0 0 33 2 0 0", {}, false},
      {"0 0 34 0 0 0", {"hud result"}, false},
      {"0 4 35 200 0 0", {"hud scene change 50 2"}, false},
      {"0 0 35 200 0 0", {"hud scene change 0 2"}, false},
  };
  for (const HudCase& c : cases) {
    SCOPED_TRACE(c.row);
    TestScript figure;
    // Shared by the cases, so the stop left by the first stamp has to be undone here.
    hunter.setStop(false);
    EXPECT_EQ(runLogged(figure, std::string(c.row) + "\n"), c.log);
    EXPECT_EQ(hunter.isStop(), c.stopsHunter) << "the pool's hunter";
  }
  // Command 33 with 1 shows the HUD again.
  TestScript shown;
  // The steps are written out because runLogged clears the HUD just before the frame. Here the HUD
  // has to be already erased when the command runs, or showing it again would prove nothing.
  wire(shown);
  load("1 9 1 0 0 0\n0 0 33 1 0 0\n");
  shown.getResourceData("skarnh/script/test.dat");
  EXPECT_TRUE(shown.setScript(1, false));
  ui.eraseUI(40, 10);
  shown.script();
  EXPECT_FALSE(ui.m_bErase);
  TestScript stamp;
  runLogged(stamp, "0 30 32 1 0 0\n");
  // Stamp 0 also silences and stops the figure that runs the script, not only the hunter.
  EXPECT_TRUE(stamp.isMute());
  EXPECT_TRUE(stamp.isStop());
  TestScript fade;
  runLogged(fade, "0 4 35 200 0 0\n");
  EXPECT_EQ(ui.m_iSceneChangeHoldLevel, 200);
}

// The command passes p1 to the camera as the amplitude. The camera's own motion is not run here,
// so the shake is armed but still at its frame 0.
TEST_F(ScriptHudCommands, Command24ShakesTheHuntCamera) {
  TestScript figure;
  runLogged(figure, "0 0 24 7 0 0\n");
  EXPECT_TRUE(camera.m_bShake);
  EXPECT_EQ(camera.m_fShakeAmplitude, 7.0f);
  EXPECT_EQ(camera.m_iShakeFrame, 0);
}

}  // namespace
