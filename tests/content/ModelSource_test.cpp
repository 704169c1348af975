// The model, motion and skin sources: a rig and a model in a folder of their
// own compiled to the stand-in's model (vertices in their bone's space,
// faces wound outwards, texture corners inside their region), the motions'
// poses and keys (the rest, the angles' sense, a presented bone's place),
// the skins' regions and rims, the manifest's series, and the errors that
// name their line.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tools/skcontent/Manifest.h"
#include "tools/skcontent/ModelSource.h"
#include "tools/skcontent/MotionSource.h"
#include "tools/skcontent/SkinSource.h"

namespace {

class ModelSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = (std::filesystem::temp_directory_path() /
             ("sk-models-" + std::to_string(getpid()) + "-" + std::to_string(++serial_)))
                .string();
    std::filesystem::create_directories(root_ + "/models");
    write("models/tiny.rig",
          "rig tiny\n"
          "bone root  -     0 2 0\n"
          "bone arm   root  1 0 0\n"
          "bone hand  arm   0 -1 0\n");
    write("models/tiny.model",
          "model skarnh/test/tiny\n"
          "rig tiny\n"
          "bone tip hand 0 0 2\n"
          "layout 32 16\n"
          "region red  0 0 16 16\n"
          "region blue 16 0 16 16\n"
          "part 3 ambient=#808080 diffuse=#101010 cull=2\n"
          "  box arm 1 2 0  2 4 6  blue\n"
          "part 4 blend=1 zwrite=0\n"
          "  box arm 1 2 0  2 4 6  red\n"
          "part 5 blend=1 ztest=0 zwrite=0\n"
          "  box arm 1 2 0  2 4 6  red\n");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(root_ + "/" + name, std::ios::trunc) << text;
  }
  std::string root_;
  static int serial_;
};
int ModelSourceTest::serial_ = 0;

TEST_F(ModelSourceTest, APrimitiveIsPutIntoItsBonesSpaceWithItsFacesOutwards) {
  content::CompiledModel m;
  std::string error;
  ASSERT_TRUE(content::compileModel(root_, root_ + "/models/tiny.model", &m, &error)) << error;
  ASSERT_EQ(m.model.bones.size(), 4u) << "the rig's three and the model's tip";
  EXPECT_EQ(m.model.bones[3].parent, 2);
  EXPECT_EQ(m.model.bones[1].rest.translation.x, 1.0f) << "offsets from the parent";
  ASSERT_EQ(m.model.parts.size(), 3u);
  const McmPart& part = m.model.parts[0];
  EXPECT_EQ(part.userId, 3);
  EXPECT_EQ(part.ambient, 0xFF808080u);
  EXPECT_EQ(part.diffuse, 0xFF101010u);
  EXPECT_EQ(part.cullingMode, 2);
  EXPECT_EQ(part.blendMode, 0) << "alpha blending unless a part says otherwise";
  EXPECT_EQ(part.properties, 0x418u) << "visible, depth tested and written";
  // A glow: added to the frame, depth tested but not written.
  EXPECT_EQ(m.model.parts[1].blendMode, 1);
  EXPECT_EQ(m.model.parts[1].properties, 0x408u);
  // A flash: drawn over whatever is nearer, leaving the depth alone.
  EXPECT_EQ(m.model.parts[2].properties, 0x400u);
  EXPECT_EQ(part.indices.size(), 36u) << "six faces of two triangles";
  // The box stands at (1, 2, 0) of the model, the arm's rest place: in the
  // arm's space it is centred on 0.
  ASSERT_EQ(m.model.vertices.size(), 72u) << "three boxes of six faces of four corners";
  for (std::size_t i = 0; i < 24; ++i) {
    const McmVertex& v = m.model.vertices[i];
    EXPECT_EQ(v.bone, 1);
    EXPECT_EQ(std::fabs(v.position.x), 1.0f);
    EXPECT_EQ(std::fabs(v.position.y), 2.0f);
    EXPECT_EQ(std::fabs(v.position.z), 3.0f);
    // The blue region, a texel inside its edges: u from 17/32 to 31/32.
    EXPECT_GE(v.u, 17.0f / 32.0f);
    EXPECT_LE(v.u, 31.0f / 32.0f);
    EXPECT_GE(v.v, 1.0f / 16.0f);
    EXPECT_LE(v.v, 15.0f / 16.0f);
  }
  // Every triangle turns counter-clockwise seen from outside: its normal
  // points away from the centre.
  for (std::size_t t = 0; t < part.indices.size(); t += 3) {
    const McmVec3 a = m.model.vertices[part.indices[t]].position;
    const McmVec3 b = m.model.vertices[part.indices[t + 1]].position;
    const McmVec3 c = m.model.vertices[part.indices[t + 2]].position;
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double cx = (a.x + b.x + c.x) / 3, cy = (a.y + b.y + c.y) / 3, cz = (a.z + b.z + c.z) / 3;
    EXPECT_GT(nx * cx + ny * cy + nz * cz, 0.0) << "triangle " << t / 3;
  }
}

TEST_F(ModelSourceTest, ErrorsNameTheirLine) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"  box elbow 0 0 0 1 1 1 red\n", "bad.model:8: no bone elbow"},
      {"  box arm 0 0 0 1 1 1 green\n", "bad.model:8: no region green"},
      {"  box arm 0 0 0 1 1 red\n", "bad.model:8: a box BONE"},
      {"  cone arm 0 0 0 0 0 0 1 0 red\n", "bad.model:8: the two ends are one point"},
      {"  prism arm 0 0 0 red\n", "bad.model:8: unknown line prism"},
      {"part 1 blend=5\n", "bad.model:8: blend= wants a whole number from 0 to 4"},
      {"part 1 zwrite=2\n", "bad.model:8: zwrite= wants a whole number from 0 to 1"},
      {"part 1 ztest=-1\n", "bad.model:8: ztest= wants a whole number from 0 to 1"},
  };
  for (const Case& c : cases) {
    write("models/bad.model", std::string("model skarnh/test/bad\nrig tiny\nlayout 32 16\n") +
                                  "region red 0 0 16 16\n\n# a part\npart 0\n" + c.line);
    content::CompiledModel m;
    std::string error;
    EXPECT_FALSE(content::compileModel(root_, root_ + "/models/bad.model", &m, &error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST_F(ModelSourceTest, MotionsKeyPosesAndPlaceAPresentedBone) {
  write("models/tiny.motion",
        "motion skarnh/test/m_tiny rig=tiny actions=4\n"
        "pose lifted\n"
        "  arm rotate 0 0 90\n"
        "action 1 length=10\n"
        "  key 0 rest\n"
        "  key 6 lifted\n"
        "action 2 length=4\n"
        "  key 0 hand scale 0.5\n"
        "  key 4 hand scale 2 1 3 rotate 0 0 90\n"
        "action 3 length=0\n"
        "  key 0 root rotate 0 90 0 at hand 5 5 5\n");
  content::CompiledMotion motion;
  std::string error;
  ASSERT_TRUE(content::compileMotion(root_, root_ + "/models/tiny.motion", &motion, &error))
      << error;
  ASSERT_EQ(motion.actions.size(), 4u);
  EXPECT_TRUE(motion.actions[0].tracks.empty()) << "an index without an action: the rest";
  const McaAction& lift = motion.actions[1];
  EXPECT_EQ(lift.maxFrame, 10.0f);
  ASSERT_EQ(lift.tracks.size(), 3u) << "rest keys every bone at 0";
  const McaTrack& arm = lift.tracks[1];
  EXPECT_EQ(arm.bone, 1);
  ASSERT_EQ(arm.keys.size(), 2u);
  EXPECT_EQ(arm.keys[1].frame, 6.0f);
  EXPECT_NEAR(arm.keys[1].pose.rotation.z, std::sqrt(0.5), 1e-6) << "90 degrees about z";
  EXPECT_NEAR(arm.keys[1].pose.rotation.w, std::sqrt(0.5), 1e-6);
  EXPECT_EQ(arm.keys[1].pose.translation.x, 1.0f) << "the rest offset kept";
  // A flash that grows: one factor for every axis, or one per axis; keys
  // that do not scale keep 1.
  const McaTrack& grow = motion.actions[2].tracks.at(0);
  EXPECT_EQ(grow.bone, 2);
  ASSERT_EQ(grow.keys.size(), 2u);
  EXPECT_EQ(grow.keys[0].pose.scale.x, 0.5f);
  EXPECT_EQ(grow.keys[0].pose.scale.z, 0.5f);
  EXPECT_EQ(grow.keys[1].pose.scale.x, 2.0f);
  EXPECT_EQ(grow.keys[1].pose.scale.y, 1.0f);
  EXPECT_EQ(grow.keys[1].pose.scale.z, 3.0f);
  EXPECT_NEAR(grow.keys[1].pose.rotation.z, std::sqrt(0.5), 1e-6) << "scale and turn together";
  EXPECT_EQ(arm.keys[1].pose.scale.y, 1.0f);
  // A quarter turn about y takes +x to -z: the hand (1, -1, 0) from the
  // root lands at (0, -1, -1) from it, so the root goes to (5, 6, 6).
  const McaAction& present = motion.actions[3];
  ASSERT_EQ(present.tracks.size(), 1u);
  const McmVec3 t = present.tracks[0].keys[0].pose.translation;
  EXPECT_NEAR(t.x, 5.0f, 1e-5);
  EXPECT_NEAR(t.y, 6.0f, 1e-5);
  EXPECT_NEAR(t.z, 6.0f, 1e-5);
  EXPECT_EQ(content::seriesFile(motion.name, 3), "skarnh/test/m_tiny_03.mca");

  // A scale of two factors, or one that would turn the bone inside out.
  for (const char* bad : {"  key 0 hand scale 1 2\n", "  key 0 hand scale 0\n"}) {
    write("models/bad.motion",
          std::string("motion skarnh/test/m_bad rig=tiny actions=1\naction 0 length=1\n") + bad);
    content::CompiledMotion wrong;
    EXPECT_FALSE(content::compileMotion(root_, root_ + "/models/bad.motion", &wrong, &error));
    EXPECT_NE(error.find("bad.motion:3: "), std::string::npos) << error;
    EXPECT_NE(error.find("scale"), std::string::npos) << error;
  }
}

TEST_F(ModelSourceTest, SkinsPaintEachRegionWithADarkerRim) {
  write("models/tiny.skins",
        "skins tiny\nrim 0.5\nskin skarnh/test/tiny_a red=#ff0000 blue=#0000ff80\n");
  std::vector<content::CompiledSkin> skins;
  std::string error;
  ASSERT_TRUE(content::compileSkins(root_, root_ + "/models/tiny.skins", &skins, &error)) << error;
  ASSERT_EQ(skins.size(), 1u);
  const MctTexture& t = skins[0].texture;
  EXPECT_EQ(t.width, 32);
  EXPECT_EQ(t.height, 16);
  EXPECT_EQ(t.pixels[5 * 32 + 5], 0xFF0000FFu) << "red inside";
  EXPECT_EQ(t.pixels[0], 0xFF000080u) << "half as bright on the rim";
  EXPECT_EQ(t.pixels[5 * 32 + 20], 0x80FF0000u) << "blue, its alpha kept";
  write("models/bad.skins", "skins tiny\nskin skarnh/test/tiny_b red=#ff0000\n");
  skins.clear();
  EXPECT_FALSE(content::compileSkins(root_, root_ + "/models/bad.skins", &skins, &error));
  EXPECT_NE(error.find("no colour for region blue"), std::string::npos) << error;
}

TEST_F(ModelSourceTest, TheManifestNamesASeriesInOneLine) {
  write("manifest.txt", "skarnh/pl/m_pl_{08..11}.mca hunt\nskarnh/a.mct boot optional\n");
  content::Manifest manifest;
  std::string error;
  ASSERT_TRUE(content::loadManifest(root_ + "/manifest.txt", &manifest, &error)) << error;
  EXPECT_EQ(manifest.entries.size(), 5u);
  EXPECT_TRUE(manifest.has("skarnh/pl/m_pl_08.mca"));
  EXPECT_TRUE(manifest.has("skarnh/pl/m_pl_11.mca"));
  EXPECT_FALSE(manifest.has("skarnh/pl/m_pl_12.mca"));
  write("manifest.txt", "skarnh/pl/m_pl_{11..08}.mca hunt\n");
  EXPECT_FALSE(content::loadManifest(root_ + "/manifest.txt", &manifest, &error));
}

}  // namespace
