// Motion sources: named poses and key frames per action, compiled into the
// stand-in's action table series.
#include "tools/skcontent/MotionSource.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>

#include "tools/skcontent/ModelSource.h"
#include "tools/skcontent/PlainFiles.h"
#include "tools/skcontent/SourceText.h"

namespace content {

namespace {

// The default is no rotation, which localPose and resolveAt use as their starting value.
struct Quat {
  double x = 0, y = 0, z = 0, w = 1;
};
struct Vec {
  double x = 0, y = 0, z = 0;
};

// The product turns by b first and then by a, when applied with rotate().
Quat multiply(const Quat& a, const Quat& b) {
  return Quat{
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
      a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// The axis must have length 1. A quaternion holds half the angle, hence 360 and not 180: 90
// degrees about x give sin 45 and cos 45, so (0.7071, 0, 0, 0.7071).
Quat axisAngle(double ax, double ay, double az, double degrees) {
  const double half = degrees * 3.14159265358979323846 / 360.0;
  const double s = std::sin(half);
  return Quat{ax * s, ay * s, az * s, std::cos(half)};
}

// About x, then y, then z (each about the parent's axes).
Quat euler(double rx, double ry, double rz) {
  // The rightmost factor acts first. With 90 about x and 90 about z, the y axis turns to z about x
  // and then stays there, since z is the second axis.
  return multiply(axisAngle(0, 0, 1, rz), multiply(axisAngle(0, 1, 0, ry), axisAngle(1, 0, 0, rx)));
}

// Computes q v q*, where the conjugate stands for the inverse. That holds only for quaternions of
// length 1.
Vec rotate(const Quat& q, const Vec& v) {
  const Quat p{v.x, v.y, v.z, 0};
  const Quat c{-q.x, -q.y, -q.z, q.w};
  const Quat r = multiply(multiply(q, p), c);
  return Vec{r.x, r.y, r.z};
}

Quat conjugate(const Quat& q) { return Quat{-q.x, -q.y, -q.z, q.w}; }

// One bone's pose in a key: a rotation and, when given, a translation
// (absolute) or a move (added to the rest offset).
struct BoneKey {
  // What a key doesn't mention keeps these defaults: no turn, no move, scale 1. Nothing is carried
  // over from an earlier frame.
  Quat rotation;
  Vec move;
  Vec scale{1, 1, 1};
  // Set by resolveAt. The translation then stands in place of both the rest offset and the move,
  // so a move on the same key has no effect.
  bool absolute = false;
  Vec translation;
  // "at": where another bone must land.
  int atBone = -1;
  // In the model's space, not in the space of either bone.
  Vec atPlace;
};

using Pose = std::map<int, BoneKey>;  // by bone

struct ActionSource {
  double length = 0;
  // Both maps are sorted, so tracks come out by rising bone and keys by rising frame. A second key
  // for the same bone and frame replaces the first.
  std::map<int, std::map<double, BoneKey>> keys;  // bone, frame
  SourceLine line;
};

bool number(const SourceLine& line, std::size_t k, double* value, std::string* error) {
  if (k >= line.tokens.size() || !parseDecimal(line.tokens[k].text, value)) {
    *error = line.where("a number is wanted at word " + std::to_string(k + 1));
    return false;
  }
  return true;
}

// BONE [rotate RX RY RZ] [move DX DY DZ] [scale S | scale SX SY SZ]
// [at BONE X Y Z], from token k.
bool boneKey(const SourceLine& line, std::size_t k, const Rig& rig, int* bone, BoneKey* key,
             std::string* error) {
  *bone = rig.index(line.tokens[k].text);
  if (*bone < 0) {
    *error = line.where("no bone or pose " + line.tokens[k].text);
    return false;
  }
  // The parts may come in any order, and a repeated one replaces the earlier. i always stands on a
  // keyword, so each branch must step over exactly the words it used.
  std::size_t i = k + 1;
  while (i < line.tokens.size()) {
    const std::string& word = line.tokens[i].text;
    double v[3];
    if (word == "rotate" || word == "move") {
      for (int a = 0; a < 3; ++a) {
        if (!number(line, i + 1 + a, &v[a], error)) return false;
      }
      if (word == "rotate") {
        key->rotation = euler(v[0], v[1], v[2]);
      } else {
        key->move = Vec{v[0], v[1], v[2]};
      }
      i += 4;
    } else if (word == "scale") {
      // One factor for all three axes, or one per axis.
      double f[3];
      // Takes numbers until a word is not one. In "scale 2 rotate 0 90 0" it stops at rotate with
      // one factor, and i moves on by 2. Two factors would leave an axis open and are refused.
      std::size_t given = 0;
      while (given < 3 && i + 1 + given < line.tokens.size() &&
             parseDecimal(line.tokens[i + 1 + given].text, &f[given])) {
        ++given;
      }
      if (given != 1 && given != 3) {
        *error = line.where("scale wants one factor or three");
        return false;
      }
      if (given == 1) f[1] = f[2] = f[0];
      for (double factor : f) {
        // Written as a negation so that a value that is not a number is refused as well.
        if (!(factor > 0)) {
          *error = line.where("a scale factor is above 0");
          return false;
        }
      }
      key->scale = Vec{f[0], f[1], f[2]};
      i += 1 + given;
    } else if (word == "at" && i + 4 < line.tokens.size()) {
      // Only noted here. The translation depends on the frame and on the other bones' keys, which
      // resolveAt looks up.
      key->atBone = rig.index(line.tokens[i + 1].text);
      if (key->atBone < 0) {
        *error = line.where("no bone " + line.tokens[i + 1].text);
        return false;
      }
      for (int a = 0; a < 3; ++a) {
        if (!number(line, i + 2 + a, &v[a], error)) return false;
      }
      key->atPlace = Vec{v[0], v[1], v[2]};
      i += 5;
    } else {
      *error = line.where(
          "after a bone: rotate RX RY RZ, move DX DY DZ, scale S (or SX SY SZ) or at BONE X Y Z");
      return false;
    }
  }
  return true;
}

Vec offsetOf(const Rig& rig, int bone) {
  const McmVec3& o = rig.bones[bone].offset;
  return Vec{o.x, o.y, o.z};
}

// The local translation and rotation of a bone in an action at a frame: its
// key at exactly that frame, else its rest.
void localPose(const Rig& rig, const ActionSource& a, int bone, double frame, Vec* t, Quat* r) {
  *t = offsetOf(rig, bone);
  *r = Quat{};
  auto track = a.keys.find(bone);
  if (track == a.keys.end()) return;
  // Nothing is interpolated: a bone keyed at frames 0 and 10 counts as at rest at frame 5. An "at"
  // key therefore sees only keys of its own frame, and only those written above it in the source.
  auto key = track->second.find(frame);
  if (key == track->second.end()) return;
  *r = key->second.rotation;
  if (key->second.absolute) {
    *t = key->second.translation;
  } else {
    *t = Vec{t->x + key->second.move.x, t->y + key->second.move.y, t->z + key->second.move.z};
  }
}

// Resolves an "at" key: the bone's translation that puts the other bone at
// its place.
bool resolveAt(const Rig& rig, ActionSource* a, int bone, double frame, BoneKey* key,
               const SourceLine& line, std::string* error) {
  // The chain from the target up to the keyed bone.
  std::vector<int> chain;
  // The chain leaves out the keyed bone itself. If the target is the keyed bone the chain is empty
  // and the bone's own origin is put at the place.
  int b = key->atBone;
  while (b >= 0 && b != bone) {
    chain.push_back(b);
    b = rig.bones[b].parent;
  }
  // The walk has passed the root without meeting the keyed bone, so moving that bone could not
  // move the target.
  if (b != bone) {
    *error =
        line.where("at: " + rig.bones[key->atBone].name + " is not under " + rig.bones[bone].name);
    return false;
  }
  // The target in the keyed bone's space.
  Vec local;
  // Starts at the target's origin and climbs. Each step turns the point by a bone's rotation and
  // adds its translation, which gives the point in the space of that bone's parent, until it is in
  // the keyed bone's space.
  for (auto it = chain.begin(); it != chain.end(); ++it) {
    Vec t;
    Quat r;
    localPose(rig, *a, *it, frame, &t, &r);
    const Vec turned = rotate(r, local);
    local = Vec{turned.x + t.x, turned.y + t.y, turned.z + t.z};
  }
  // The parent's place in the model.
  Vec parentT;
  Quat parentR;
  std::vector<int> ancestors;
  for (int p = rig.bones[bone].parent; p >= 0; p = rig.bones[p].parent) ancestors.push_back(p);
  // The ancestors were gathered from the parent upwards but must be applied from the root down, as
  // each translation is turned by all rotations above it. For a keyed root there are none, and the
  // parent's space is the model's.
  for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
    Vec t;
    Quat r;
    localPose(rig, *a, *it, frame, &t, &r);
    const Vec moved = rotate(parentR, t);
    parentT = Vec{parentT.x + moved.x, parentT.y + moved.y, parentT.z + moved.z};
    parentR = multiply(parentR, r);
  }
  // The wanted place seen from the parent: its shift is taken off first, then its rotation undone.
  const Vec inParent = rotate(
      conjugate(parentR),
      Vec{key->atPlace.x - parentT.x, key->atPlace.y - parentT.y, key->atPlace.z - parentT.z});
  // The target lands at translation + rotation * local, so the translation is the wanted place
  // minus the turned local point. With the parent at (0,10,0), no rotations, local (0,-4,0) and
  // the place (1,5,0), the place in the parent is (1,-5,0) and the translation (1,-1,0). The bone
  // is then at (1,9,0) and the target at (1,5,0).
  const Vec turned = rotate(key->rotation, local);
  key->absolute = true;
  key->translation = Vec{inParent.x - turned.x, inParent.y - turned.y, inParent.z - turned.z};
  return true;
}

// Follows the same rule for the translation as localPose, so the pose written is the one resolveAt
// reckoned with. The two must change together. Numbers stay double until here.
McmPose toPose(const Rig& rig, int bone, const BoneKey& key) {
  McmPose pose;
  Vec t = offsetOf(rig, bone);
  if (key.absolute) {
    t = key.translation;
  } else {
    t = Vec{t.x + key.move.x, t.y + key.move.y, t.z + key.move.z};
  }
  pose.translation =
      McmVec3{static_cast<float>(t.x), static_cast<float>(t.y), static_cast<float>(t.z)};
  pose.rotation = McmQuat{static_cast<float>(key.rotation.x), static_cast<float>(key.rotation.y),
                          static_cast<float>(key.rotation.z), static_cast<float>(key.rotation.w)};
  pose.scale = McmVec3{static_cast<float>(key.scale.x), static_cast<float>(key.scale.y),
                       static_cast<float>(key.scale.z)};
  return pose;
}

// The option is required: its absence is an error, not a default. The first one of that name
// counts.
bool optionNumber(const SourceLine& line, const std::string& name, double* value,
                  std::string* error) {
  for (const SourceToken& t : line.tokens) {
    std::string n, v;
    if (splitAssignment(t, &n, &v) && n == name) {
      if (!parseDecimal(v, value)) {
        *error = line.where(name + "= wants a number");
        return false;
      }
      return true;
    }
  }
  *error = line.where("this line needs " + name + "=");
  return false;
}

}  // namespace

// Two digits at least: 3 gives NAME_03.mca and 100 gives NAME_100.mca.
std::string seriesFile(const std::string& name, int k) {
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "_%02d.mca", k);
  return name + suffix;
}

// Reads line by line, with `pose` or `action` pointing at the block that is open; opening one
// closes the other. The pointers hold because map entries do not move when others are added.
// *motion must be new, since further names are appended, and *error must be empty, since the
// general usage messages are set only when no closer one is there.
bool compileMotion(const std::string& contentDir, const std::string& file, CompiledMotion* motion,
                   std::string* error) {
  std::string text;
  std::vector<SourceLine> lines;
  if (!readSource(file, &text, error) || !splitSource(file, text, &lines, error)) return false;
  motion->file = file;
  Rig rig;
  int count = 0;
  std::map<std::string, Pose> poses;
  std::map<int, ActionSource> actions;
  Pose* pose = nullptr;
  ActionSource* action = nullptr;
  for (const SourceLine& line : lines) {
    const std::string& word = line.tokens[0].text;
    // Handled ahead of the check for a rig, so it may stand above the motion line.
    if (word == "also" && line.tokens.size() == 2) {
      motion->also.push_back(line.tokens[1].text);
      continue;
    }
    if (word == "motion") {
      std::string rigName;
      double actionCount = 0;
      for (std::size_t k = 2; k < line.tokens.size(); ++k) {
        std::string n, v;
        if (splitAssignment(line.tokens[k], &n, &v) && n == "rig") rigName = v;
      }
      if (line.tokens.size() < 4 || rigName.empty() ||
          !optionNumber(line, "actions", &actionCount, error)) {
        if (error->empty()) *error = line.where("motion NAME rig=RIG actions=N");
        return false;
      }
      motion->name = line.tokens[1].text;
      count = static_cast<int>(actionCount);
      // A rig, or a model (its rig with its own bones after it).
      if (std::ifstream(contentDir + "/models/" + rigName + ".rig").good()) {
        if (!loadRig(contentDir, rigName, &rig, error)) return false;
      } else {
        // The model is compiled in full just for its bones, so a mistake anywhere in its source
        // fails the motion too. The model's own bones follow the rig's and can be keyed like them.
        CompiledModel model;
        if (!compileModel(contentDir, contentDir + "/models/" + rigName + ".model", &model,
                          error)) {
          return false;
        }
        rig = model.rig;
      }
    } else if (rig.bones.empty()) {
      *error = line.where("the motion line comes first");
      return false;
    } else if (word == "pose" && line.tokens.size() == 2) {
      const std::string& name = line.tokens[1].text;
      // The word after a key's frame is tried as rest, then as a pose, then as a bone. A shared
      // name would hide the bone.
      if (name == "rest" || rig.index(name) >= 0 || poses.count(name) != 0) {
        *error = line.where("the pose " + name + " is named twice or like a bone");
        return false;
      }
      pose = &poses[name];
      action = nullptr;
    } else if (word == "action") {
      double index = 0, length = 0;
      if (line.tokens.size() != 3 || !parseDecimal(line.tokens[1].text, &index) ||
          !optionNumber(line, "length", &length, error)) {
        if (error->empty()) *error = line.where("action INDEX length=FRAMES");
        return false;
      }
      const int k = static_cast<int>(index);
      // With actions=40 the indices 0 to 39 are allowed, once each and in any order. A length of 0
      // is accepted.
      if (k < 0 || k >= count || actions.count(k) != 0 || length < 0) {
        *error = line.where("action " + std::to_string(k) + ": twice, or outside the count");
        return false;
      }
      action = &actions[k];
      action->length = length;
      action->line = line;
      pose = nullptr;
    } else if (word == "key" && action != nullptr) {
      double frame = 0;
      if (line.tokens.size() < 3 || !parseDecimal(line.tokens[1].text, &frame) || frame < 0) {
        *error = line.where("key FRAME POSE|rest|BONE ...");
        return false;
      }
      const std::string& what = line.tokens[2].text;
      if (what == "rest") {
        // Every bone gets a key, replacing what the frame held. To change single bones of a rest
        // or pose key, their lines must come after it.
        for (std::size_t b = 0; b < rig.bones.size(); ++b) {
          action->keys[static_cast<int>(b)][frame] = BoneKey{};
        }
      } else if (poses.count(what) != 0) {
        if (line.tokens.size() != 3) {
          *error = line.where("a pose key is: key FRAME POSE");
          return false;
        }
        // Only the bones the pose names are keyed. The values are copied, and the pose must be
        // defined above the key that uses it.
        for (const auto& entry : poses[what]) action->keys[entry.first][frame] = entry.second;
      } else {
        int bone = -1;
        BoneKey key;
        if (!boneKey(line, 2, rig, &bone, &key, error)) return false;
        // Stored before it is resolved, and resolveAt gets the stored copy, so that the
        // translation it works out lands in the action and not in the local key.
        action->keys[bone][frame] = key;
        if (key.atBone >= 0 &&
            !resolveAt(rig, action, bone, frame, &action->keys[bone][frame], line, error)) {
          return false;
        }
      }
    } else if (pose != nullptr) {
      int bone = -1;
      BoneKey key;
      if (!boneKey(line, 0, rig, &bone, &key, error)) return false;
      // A pose has no frame and no action, and resolving needs both.
      if (key.atBone >= 0) {
        *error = line.where("at belongs to keys, not to poses");
        return false;
      }
      (*pose)[bone] = key;
    } else {
      *error = line.where("unknown line " + word);
      return false;
    }
  }
  if (motion->name.empty() || count <= 0) {
    *error = file + ": a motion names its series, its rig and its action count";
    return false;
  }
  // One action for each number up to the count. Those the source leaves out stay as empty actions,
  // so the series has no gaps.
  motion->actions.assign(static_cast<std::size_t>(count), McaAction{});
  for (auto& entry : actions) {
    McaAction& out = motion->actions[static_cast<std::size_t>(entry.first)];
    out.maxFrame = static_cast<float>(entry.second.length);
    for (const auto& track : entry.second.keys) {
      McaTrack t;
      t.bone = track.first;
      for (const auto& key : track.second) {
        McaKey k;
        k.frame = static_cast<float>(key.first);
        k.pose = toPose(rig, track.first, key.second);
        t.keys.push_back(k);
      }
      out.tracks.push_back(t);
    }
  }
  return true;
}

// Compiles first and then writes one file per action under each name: 40 actions with one further
// name make 80 files. A failed write stops at once and leaves the earlier files in place.
bool makeMotion(const std::string& contentDir, const std::string& file, const std::string& plainDir,
                std::string* name, std::string* error) {
  CompiledMotion motion;
  if (!compileMotion(contentDir, file, &motion, error)) return false;
  *name = motion.name;
  std::vector<std::string> names = motion.also;
  names.push_back(motion.name);
  for (const std::string& series : names) {
    for (std::size_t k = 0; k < motion.actions.size(); ++k) {
      if (!writePlainFile(plainDir, seriesFile(series, static_cast<int>(k)),
                          writeMca(motion.actions[k]), error)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace content
