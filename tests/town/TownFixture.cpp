/*
 * Builds small databases, models, action tables and textures on disk, so that a test can tell from
 * what was drawn which file it came from. The identity sits in a field that can be read back: an
 * action's last frame, a texture's height, a part's user id, a model's stored name. writeTownFiles
 * drives the work, while textureCode and actionCode give a test the numbers the files were written
 * with. Database rows name models and textures by the same base names as the files, so both must
 * change together.
 */
#include "tests/town/TownFixture.h"

#include <cstdio>
#include <map>
#include <vector>

#include "tests/support/TestFolders.h"
#include "tools/fixtures/DatTableFixture.h"
#include "tools/fixtures/McaWriter.h"
#include "tools/fixtures/MceByteWriter.h"
#include "tools/fixtures/McmShapes.h"
#include "tools/fixtures/McmWriter.h"
#include "tools/fixtures/MctWriter.h"

namespace towntest {

namespace {

// Indexed by weapon class, like the table names below; classes start at 1, so entry 0 is an empty
// filler.
const char* const kClassModels[8] = {"", "gs01", "ss01", "db01", "hm01", "ln01", "gl01", "bw01"};
const char* const kClassTables[8] = {"",        "m_we_01", "m_we_03", "m_we_04",
                                     "m_we_05", "m_we_07", "m_we_08", "m_we_11"};
// Keep this at 100 or below: class codes step by 100, so an action 100 of class 1 would share its
// code with action 0 of class 2.
constexpr int kWeaponActions = 28;
constexpr int kHunterActions = 34;

// Adds one for each class boundary the row has reached: row 124 is past 27, 54, 81, 108 and 122,
// which gives 1 + 5 = 6.
int classOfRow(int r) {
  return 1 + (r >= 27) + (r >= 54) + (r >= 81) + (r >= 108) + (r >= 122) + (r >= 136);
}

std::string twoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// Every texture name the fixture writes, with its code.
const std::map<std::string, int>& textureCodes() {
  // Built once, on the first call. Codes follow the loop order from 2: weapons take 2 to 22 and
  // armours 23 to 76, so body_t05 is 33 and body_b05 is 34. None is 0, which textureCode returns
  // for an unknown name.
  static const std::map<std::string, int> codes = [] {
    std::map<std::string, int> out;
    int code = 2;
    for (int c = 1; c <= 7; ++c) {
      for (int tint = 0; tint < 3; ++tint) {
        out["skarnh/we/mct/" + std::string(kClassModels[c]) + "_" + std::to_string(tint)] = code++;
      }
    }
    for (int a = 0; a < 27; ++a) {
      out["skarnh/ar/body_t" + twoDigits(a)] = code++;
      out["skarnh/ar/body_b" + twoDigits(a)] = code++;
    }
    return out;
  }();
  return codes;
}

// The first line types the columns, and every row must give one value for each of the 17, in that
// order. Row 28 becomes class 2, attack 380, element 4 with value 150, model ss01 and texture
// ss01_1.
std::string weaponTable() {
  std::string d = "columns s2 s2 s2 s1 s2 s1 s1 s2 s1 s1 s1 s1 s1 s1 s4 t16 t16\n";
  for (int r = 0; r < 163; ++r) {
    int element = 1, value = 0;
    switch (r) {
      case 28:
        element = 4, value = 150;
        break;
      case 29:
        element = 5, value = 160;
        break;
      case 30:
        element = 0, value = 0;
        break;
      case 31:
        element = 2, value = 120;
        break;
      case 32:
        element = 2, value = 90;
        break;
      default:
        break;
    }
    const int c = classOfRow(r);
    const std::string model = kClassModels[c];
    char row[256];
    std::snprintf(row, sizeof row, "%d %d %d %d %d 0 %d %d -1 0 -1 0 -1 0 300 %s %s_%d\n", r,
                  35 + r, 198 + r, c, 100 + 10 * r, element, value, model.c_str(), model.c_str(),
                  r % 3);
    d += row;
  }
  return d;
}

std::string armorTable() {
  std::string d =
      "columns s1 s2 s2 s2 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s4 t16 t16 t16 t16\n";
  for (int a = 0; a < 27; ++a) {
    // The remainders vary the signs between armours: armour 5 gets -2, 1, 1, 2, 2. Armours 0 and 1
    // are overwritten below with fixed values.
    int resist[5] = {a % 5 - 2, a % 3 - 1, a % 4, 2 - a % 5, a % 7 - 3};
    int skills[3] = {13, 14, 15};
    if (a == 0) {
      for (int& v : resist) v = 0;
      for (int& v : skills) v = -1;
    } else if (a == 1) {
      const int one[5] = {3, 0, -2, 1, 10};
      for (int k = 0; k < 5; ++k) resist[k] = one[k];
      skills[0] = 12, skills[1] = -1, skills[2] = -1;
    }
    char row[256];
    std::snprintf(row, sizeof row,
                  "%d %d %d %d 0 %d %d %d %d %d %d %d %d -1 0 -1 0 -1 0 200 body body_t%02d "
                  "bowbody body_b%02d\n",
                  a, 361 + a, 388 + a, 40 + 4 * a, resist[0], resist[1], resist[2], resist[3],
                  resist[4], skills[0], skills[1], skills[2], a, a);
    d += row;
  }
  return d;
}

std::string skillTable() {
  std::string d = "columns s1 s2\n";
  // Names repeat after twelve skills, so skills 0 and 12 both use text 598.
  for (int s = 0; s < 24; ++s) d += std::to_string(s) + " " + std::to_string(598 + s % 12) + "\n";
  return d;
}

// The bytes are built before the file is opened, so a description that fails leaves an existing
// file untouched.
bool writeTable(const std::string& path, const std::string& description, std::string* error) {
  std::vector<uint8_t> bytes;
  if (!buildDatFile(description, &bytes, error)) return false;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) {
    *error = "cannot write " + path;
    return false;
  }
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  std::fclose(f);
  if (!ok) *error = "cannot write " + path;
  return ok;
}

// A model of a few boxes, one part each, on two bones.
std::vector<uint8_t> model(const std::string& name, int parts) {
  McmModel m;
  m.name = name;
  m.bones.push_back(McmBone{0, -1, McmPose{}});
  McmPose hand;
  hand.translation = McmVec3{2.0f, 8.0f, 0.0f};
  m.bones.push_back(McmBone{1, 0, hand});
  for (int p = 0; p < parts; ++p) {
    McmPart part;
    // The user id equals the part's index, which lets a test list the visible parts by number.
    part.userId = p;
    part.textureIndex = 0;
    addMcmBox(m, part, McmVec3{0.0f, static_cast<float>(2 * p), 0.0f}, McmVec3{2, 2, 2}, p % 2);
    m.parts.push_back(part);
  }
  return writeMcm(m);
}

bool write(const std::string& path, const std::vector<uint8_t>& plain, std::string* error) {
  if (writeResourceFile(path, plain)) return true;
  *error = "cannot write " + path;
  return false;
}

// Writes one file per action, numbered from 00. The code passed in is that of action 0 and k is
// added here, which matches actionCode only while that stays linear in k: base 300 gives action 21
// the last frame 321.
bool writeSeries(const std::string& base, int count, float code, std::string* error) {
  for (int k = 0; k < count; ++k) {
    McaAction action;
    action.maxFrame = code + static_cast<float>(k);
    McaTrack track;
    track.bone = 1;
    McaKey key;
    key.frame = 0.0f;
    // A single key at frame 0 is enough, since the last frame is set separately and carries the
    // code.
    track.keys.push_back(key);
    action.tracks.push_back(track);
    if (!write(base + "_" + twoDigits(k) + ".mca", writeMca(action), error)) return false;
  }
  return true;
}

}  // namespace

std::string weaponModelOfClass(int weaponClass) {
  return weaponClass >= 1 && weaponClass <= 7 ? kClassModels[weaponClass] : "";
}

float actionCode(int weaponClass, int k) {
  return static_cast<float>(weaponClass == 0 ? 900 + k : 100 * weaponClass + k);
}

int textureCode(const std::string& name) {
  auto it = textureCodes().find(name);
  return it != textureCodes().end() ? it->second : 0;
}

bool writeTownFiles(const std::string& folder, std::string* error) {
  // The folders come first because opening a file for writing does not create them.
  for (const char* sub : {"skarnh/ItemDataBase/", "skarnh/we/mcm/", "skarnh/we/mct/",
                          "skarnh/we/mca/", "skarnh/ar/", "skarnh/pl/"}) {
    testsupport::makeFolders(folder + sub);
  }
  const std::string db = folder + "skarnh/ItemDataBase/";
  if (!writeTable(db + "weapon_db.dat", weaponTable(), error) ||
      !writeTable(db + "armor_db.dat", armorTable(), error) ||
      !writeTable(db + "skill_db.dat", skillTable(), error)) {
    return false;
  }
  for (int c = 1; c <= 7; ++c) {
    const std::string name = std::string("skarnh/we/mcm/") + kClassModels[c];
    if (!write(folder + name + ".mcm", model(name, 6), error)) return false;
    if (!writeSeries(folder + "skarnh/we/mca/" + kClassTables[c], kWeaponActions, actionCode(c, 0),
                     error)) {
      return false;
    }
  }
  for (const char* body : {"skarnh/ar/body", "skarnh/ar/bowbody"}) {
    if (!write(folder + body + ".mcm", model(body, 2), error)) return false;
  }
  if (!writeSeries(folder + "skarnh/pl/m_pl", kHunterActions, actionCode(0, 0), error)) {
    return false;
  }
  for (const auto& entry : textureCodes()) {
    MctTexture texture;
    texture.width = 4;
    // The height carries the code, while the stored image is a single grey texel, so the file
    // stays tiny whatever the code.
    texture.height = static_cast<uint16_t>(entry.second);
    texture.storedWidth = 1;
    texture.storedHeight = 1;
    texture.pixels.assign(1, 0xff808080u);
    if (!write(folder + entry.first + ".mct", writeMct(texture), error)) return false;
  }
  return true;
}

}  // namespace towntest
