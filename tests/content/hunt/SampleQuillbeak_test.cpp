// Quest 0's monster of the sample pack as the real kind (Quillbeak, battle
// id 0) plays it: its model, motions, tables, script and lists copied from
// the pack into the kinds' world (tests/monsters/KindWorld.h), made and set
// up as the hunt does, and driven frame by frame with a hunter standing
// before it. The opening ends with the battle flag, then the monster idles,
// chooses from its behaviour table and attacks the hunter.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "hunt/PlayerState.h"
#include "tests/monsters/kinds/KindTestSupport.h"
#include "tools/skcontent/PlainFiles.h"

namespace {

class SampleQuillbeak : public monstertest::KindTest {
 protected:
  void SetUp() override {
    KindTest::SetUp();
    // The pack's files over the kinds' fixture folder: the monster's own,
    // the lists, the effects and their scripts.
    const std::string plain = std::string(SK_TEST_CONTENT_DIR) + "/plain/";
    for (const std::string& name : content::listFiles(plain)) {
      for (const char* folder :
           {"skarnh/em/em_035/", "skarnh/script/em_035/", "skarnh/ef/", "skarnh/script/effect/",
            "skarnh/effect_list/", "skarnh/sound_list/"}) {
        if (name.compare(0, std::string(folder).size(), folder) != 0) continue;
        std::vector<uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(content::readBytes(plain + name, &bytes, &error)) << error;
        writeResource(name, std::move(bytes));
      }
    }
  }
};

TEST_F(SampleQuillbeak, OpensWithItsRoarThenChoosesAndAttacks) {
  Monster* quillbeak = makeKind(0);
  ASSERT_NE(quillbeak, nullptr);
  placeHunter(0, 0.0f, 24.0f, 4.0f);
  // The hunter's body sphere at its hips' height, as its figure puts it.
  hunters[0]->getSphere(0)->m_center->y = 9.5f;
  // Enough HP to stand through every blow (a fainted hunter is not up, and
  // the monster waits).
  hunters[0]->setHp(100000);

  // The opening (72 frames at speed 199: 146, one of them run at set-up).
  int opening = 0;
  while (quillbeak->getTimerSlot(30) == 0 && opening < 400) {
    frame();
    ++opening;
  }
  EXPECT_GE(opening, 140);
  EXPECT_LE(opening, 150) << "the battle flag at the opening's last frame";

  // Then its own choices, with the hunter before it.
  std::set<int> scripts;
  bool hit = false;
  for (int f = 0; f < 2400; ++f) {
    frame();
    scripts.insert(quillbeak->getCurrentScriptID());
    const int state = hunters[0]->getState();
    if (state == PLAYER_STATE_DAMAGE || state == PLAYER_STATE_MIMIHUSAGI ||
        hunters[0]->getTotalDamage() > 0) {
      hit = true;
    }
  }
  EXPECT_EQ(scripts.count(47), 1u) << "it idles between actions";
  int attacks = 0;
  for (int id : {51, 52, 54, 55, 53, 50}) attacks += static_cast<int>(scripts.count(id));
  EXPECT_GE(attacks, 2) << "it picks from its behaviour table";
  EXPECT_TRUE(hit) << "its bite, tail or roar reaches a hunter 24 units before it";
}

}  // namespace
