#pragma once

#include <string>
#include <vector>

// A look at a model of the pack (skcontent pose): the model drawn with one
// texture, posed by an action of a series at a frame, through the engine's
// own figure and the town previews' stage (their two lights, their camera),
// rasterised by the 3D stand-in into a PNG over a grey ground. For people
// shaping the rigs, meshes and motions of content/models.
namespace content {

struct PoseView {
  std::string model;    // resource name without ".mcm"
  std::string actions;  // the series' name
  int action = 0;
  float frame = 0.0f;
  std::string texture;  // resource name without ".mct"; "" for none
  float eye[3] = {12.0f, 10.0f, 40.0f};
  float look[3] = {10.0f, 6.0f, 0.0f};
  float turn[3] = {0.0f, 0.0f, 0.0f};   // degrees
  float place[3] = {0.0f, 0.0f, 0.0f};  // the figure's position
  float scale = 1.0f;
  std::vector<int> hidden;  // parts hidden (draw flag bit 1), of the held model when there is one
  // A second model posed alike (a weapon in the hunter's hands) and its
  // texture; "" for none.
  std::string held;
  std::string heldTexture;
  int width = 480, height = 320;
};

bool renderPose(const std::string& packDir, const PoseView& view, const std::string& out,
                std::string* error);

}  // namespace content
