// The monster driven from the JVM through the desktop host: the monster's
// world (tests/monsters/MonsterWorld.h) with its tables, lists and figure
// written into the folder the host reports (scrambled, with the fixture
// tool and the stand-in's writers), read through the application's real
// ResourceFileSystem, and its sounds played through the hunt's cue layer
// over the engine's sound service, so that what reaches the host shows in
// the host's record. The natives run on the engine thread between the host's
// entry calls, as the other exercises do.
//
// Actions (MonsterProbe.action), words separated by spaces:
//   setup FOLDER/   the world over the folder, its camera's eye at (0, 30, -400)
//   monster         makes the monster: its lists read their sounds into cues 54 up
//   hit             a cut of the body            (cues 35 and 36)
//   poisonhit       a poison cut without the ailment (cues 35 and 39)
//   bounce          an impact on the tail that bounces (cue 37)
//   poisonbounce    the same carrying poison     (cue 38)
//   teardown        the world goes
#include <jni.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/GameFiles.h"
#include "tests/jvm/native/Probe.h"
#include "tests/monsters/MonsterWorld.h"
#include "tests/support/TestFolders.h"
#include "tools/fixtures/ResourceScramble.h"

namespace {

// The monster's world over the host's resource folder.
class JvmWorld : public monstertest::MonsterWorld {
 public:
  explicit JvmWorld(const std::string& folder) : m_folder(folder) {}
  void writeResource(const std::string& name, std::vector<uint8_t> bytes) override {
    scrambleResource(bytes);
    const std::string path = m_folder + name;
    testsupport::makeFolders(path.substr(0, path.rfind('/')));
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  IFileSystem* files() override { return GameFiles::getFileSystem(); }

 private:
  std::string m_folder;
};

JvmWorld* g_world = nullptr;

std::string strike(int bone, Weapon::eElement kind, Weapon::eElement2 element, int power2) {
  if (g_world == nullptr || g_world->monster == nullptr) return "no monster";
  const Vector3D at = *g_world->monster->sphere(bone)->m_center;
  g_world->monster->m_prevWeaponCentre = nullptr;
  const int hit =
      g_world->monster->damage(g_world->hunters[0], g_world->weaponSphere(at.x, at.y, at.z, 1.0f),
                               kind, 100, element, power2, 0.0f, 1, false);
  return "hit " + std::to_string(hit);
}

std::string act(const std::string& action) {
  const size_t space = action.find(' ');
  const std::string verb = action.substr(0, space);
  const std::string argument = space == std::string::npos ? "" : action.substr(space + 1);
  if (verb == "setup") {
    delete g_world;
    g_world = new JvmWorld(argument);
    g_world->setUpWorld();
    g_world->sound.setMasterVolume(0.5f);
    Camera& view = g_world->camera;
    *view.m_eye = Vector3D{{0.0f, 30.0f, -400.0f}};
    return "setup 0";
  }
  if (g_world == nullptr) return "no world";
  if (verb == "monster") {
    g_world->makeMonster();
    g_world->frame();  // the spheres onto the bones
    return "monster " + std::to_string(g_world->monster->m_iDivisionsLeft);
  }
  if (verb == "hit") return strike(2, Weapon::ELEMENT_CUT, Weapon::ELEMENT2_NONE, 0);
  if (verb == "poisonhit") return strike(2, Weapon::ELEMENT_CUT, Weapon::ELEMENT2_POISON, 10);
  if (verb == "bounce") return strike(10, Weapon::ELEMENT_IMPACT, Weapon::ELEMENT2_NONE, 0);
  if (verb == "poisonbounce") {
    return strike(10, Weapon::ELEMENT_IMPACT, Weapon::ELEMENT2_POISON, 10);
  }
  if (verb == "teardown") {
    g_world->tearDownWorld();
    delete g_world;
    g_world = nullptr;
    return "teardown";
  }
  return "unknown action " + action;
}

}  // namespace

extern "C" JNIEXPORT jstring JNICALL Java_org_skengine_test_MonsterProbe_action(JNIEnv* env, jclass,
                                                                                jstring action) {
  return probe::answer(env, action, &act);
}
