// skcontent: makes the game's sample content from the readable sources in
// content/ (see content/README.md), packs it, checks it, writes save presets
// and draws the screens' gallery. Host only: the pack it makes is what every
// build, the device's included, reads.
//
//   skcontent table   CONTENT SOURCE.tbl PLAIN [--stamp FILE]
//   skcontent texture CONTENT SOURCE.tex PLAIN --texts EN.TXT --fonts DIR [--stamp FILE]
//   skcontent fscript CONTENT SOURCE.fsc PLAIN [--stamp FILE]   (frame scripts)
//   skcontent wscript CONTENT SOURCE.wsc PLAIN [--stamp FILE]   (weapon scripts)
//   skcontent uianim  CONTENT SOURCE.uia PLAIN [--stamp FILE]   (the HUD's animations)
//   skcontent model   CONTENT SOURCE.model PLAIN [--stamp FILE]
//   skcontent motion  CONTENT SOURCE.motion PLAIN [--stamp FILE]
//   skcontent skins   CONTENT SOURCE.skins PLAIN [--stamp FILE]
//   skcontent pack    PLAIN PACK SUMS
//   skcontent cells   CONTENT CELLS.TXT   (the textures' cells, for the coverage check)
//   skcontent verify  CONTENT PACK --texts EN.TXT [--stamp FILE]
//   skcontent preset  SOURCE.preset SAVE_FOLDER [--skip-logo]
//   skcontent gallery CONTENT PACK OUT --texts EN.TXT --fonts DIR
//   skcontent build   CONTENT OUT --texts EN.TXT --fonts DIR
//   skcontent preview SOURCE.tex OUT.png --texts EN.TXT --fonts DIR   (the stored pixels as a PNG)
//   skcontent pose    PACK MODEL SERIES ACTION FRAME TEXTURE|- OUT.png [--eye X,Y,Z] [--look X,Y,Z]
//                     [--turn RX,RY,RZ] [--place X,Y,Z] [--scale S] [--hide P,P..] [--size WxH]
//                     [--held MODEL:TEXTURE] (a weapon in the hands; --hide is its parts)
//                     (a posed model of the pack through the town previews' stage, as a PNG)
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/mce/mce_frame.h"
#include "tools/skcontent/CellList.h"
#include "tools/skcontent/Checker.h"
#include "tools/skcontent/ContentBuild.h"
#include "tools/skcontent/EnglishTexts.h"
#include "tools/skcontent/FontText.h"
#include "tools/skcontent/FrameScriptSource.h"
#include "tools/skcontent/Gallery.h"
#include "tools/skcontent/ModelSource.h"
#include "tools/skcontent/MotionSource.h"
#include "tools/skcontent/Pack.h"
#include "tools/skcontent/PoseRender.h"
#include "tools/skcontent/Presets.h"
#include "tools/skcontent/SkinSource.h"
#include "tools/skcontent/TableSource.h"
#include "tools/skcontent/TextureRecipe.h"
#include "tools/skcontent/UIAnimationSource.h"
#include "tools/skcontent/WeaponScriptSource.h"

#include <cstdlib>
#include <map>

namespace {

struct Options {
  std::vector<std::string> positional;
  std::string texts, fonts, stamp;
  bool skipLogo = false;
  std::map<std::string, std::string> pose;  // skcontent pose's options
};

// "A,B,C" into n floats.
bool floats(const std::string& text, float* out, int n) {
  std::size_t at = 0;
  for (int k = 0; k < n; ++k) {
    const std::size_t comma = text.find(',', at);
    if ((comma == std::string::npos) != (k == n - 1)) return false;
    char* end = nullptr;
    const std::string piece =
        text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    out[k] = std::strtof(piece.c_str(), &end);
    if (piece.empty() || *end != 0) return false;
    at = comma + 1;
  }
  return true;
}

bool poseView(const std::vector<std::string>& args, const std::map<std::string, std::string>& o,
              content::PoseView* view) {
  view->model = args[1];
  view->actions = args[2];
  view->action = std::atoi(args[3].c_str());
  view->frame = std::strtof(args[4].c_str(), nullptr);
  view->texture = args[5] == "-" ? "" : args[5];
  for (const auto& entry : o) {
    const std::string& v = entry.second;
    bool ok = true;
    if (entry.first == "eye") ok = floats(v, view->eye, 3);
    if (entry.first == "look") ok = floats(v, view->look, 3);
    if (entry.first == "turn") ok = floats(v, view->turn, 3);
    if (entry.first == "place") ok = floats(v, view->place, 3);
    if (entry.first == "scale") ok = floats(v, &view->scale, 1);
    if (entry.first == "held") {
      const std::size_t colon = v.find(':');
      view->held = v.substr(0, colon);
      view->heldTexture = colon == std::string::npos ? "" : v.substr(colon + 1);
    }
    if (entry.first == "size")
      ok = std::sscanf(v.c_str(), "%dx%d", &view->width, &view->height) == 2;
    if (entry.first == "hide") {
      std::size_t at = 0;
      while (at <= v.size()) {
        const std::size_t comma = v.find(',', at);
        view->hidden.push_back(std::atoi(v.substr(at, comma - at).c_str()));
        if (comma == std::string::npos) break;
        at = comma + 1;
      }
    }
    if (!ok) return false;
  }
  return true;
}

bool parse(int argc, char** argv, Options* options) {
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    if (arg == "--texts") {
      if (!value(&options->texts)) return false;
    } else if (arg == "--fonts") {
      if (!value(&options->fonts)) return false;
    } else if (arg == "--stamp") {
      if (!value(&options->stamp)) return false;
    } else if (arg == "--skip-logo") {
      options->skipLogo = true;
    } else if (arg == "--eye" || arg == "--look" || arg == "--turn" || arg == "--place" ||
               arg == "--scale" || arg == "--hide" || arg == "--size" || arg == "--held") {
      if (!value(&options->pose[arg.substr(2)])) return false;
    } else if (arg.compare(0, 2, "--") == 0) {
      return false;
    } else {
      options->positional.push_back(arg);
    }
  }
  return true;
}

int usage() {
  std::fprintf(stderr,
               "usage: skcontent "
               "table|texture|fscript|wscript|uianim|model|motion|skins|pack|verify|preset|gallery|"
               "build|pose "
               "... (see "
               "tools/skcontent/main.cpp)\n");
  return 2;
}

int failed(const std::string& error) {
  std::fprintf(stderr, "skcontent: %s\n", error.c_str());
  return 1;
}

// The stamp tells the build that the step ran.
int done(const Options& options, const std::string& what) {
  if (!options.stamp.empty()) std::ofstream(options.stamp, std::ios::trunc) << what << "\n";
  return 0;
}

int reportProblems(const std::vector<content::Problem>& problems) {
  std::fprintf(stderr, "%s", content::describeProblems(problems).c_str());
  std::fprintf(stderr, "skcontent: the pack breaks %zu rule%s\n", problems.size(),
               problems.size() == 1 ? "" : "s");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  Options options;
  if (!parse(argc, argv, &options)) return usage();
  const std::vector<std::string>& args = options.positional;
  std::string error, name;

  if (command == "table" && args.size() == 3) {
    if (!content::makeTable(args[0], args[1], args[2], &name, &error)) return failed(error);
    return done(options, name);
  }
  if (command == "texture" && args.size() == 3 && !options.texts.empty()) {
    content::EnglishTexts texts;
    if (!texts.load(options.texts, &error)) return failed(error);
    content::FontLibrary fonts(options.fonts);
    content::PaintContext context{&texts, &fonts};
    std::string note;
    if (!content::makeTexture(args[1], context, args[2], &name, &note, &error)) {
      return failed(error);
    }
    if (!note.empty()) std::fprintf(stderr, "skcontent: note: %s\n", note.c_str());
    return done(options, name);
  }
  if (command == "preview" && args.size() == 2 && !options.texts.empty()) {
    content::EnglishTexts texts;
    if (!texts.load(options.texts, &error)) return failed(error);
    content::FontLibrary fonts(options.fonts);
    content::PaintContext context{&texts, &fonts};
    content::TextureRecipe recipe;
    MctTexture texture;
    if (!content::paintRecipe(args[0], context, &recipe, &texture, &error)) return failed(error);
    std::vector<uint8_t> rgba;
    for (uint32_t p : texture.pixels) {
      const uint32_t c = texture.pixelFormat == 7 ? texture.palette[p] : p;
      for (int k = 0; k < 4; ++k) rgba.push_back(static_cast<uint8_t>(c >> (8 * k)));
    }
    std::size_t size = 0;
    uint8_t* png =
        mceFrame_encodePng(rgba.data(), texture.storedWidth, texture.storedHeight, &size);
    if (png == nullptr) return failed("no PNG");
    std::ofstream(args[1], std::ios::binary)
        .write(reinterpret_cast<const char*>(png), static_cast<std::streamsize>(size));
    std::free(png);
    return 0;
  }
  if (command == "fscript" && args.size() == 3) {
    if (!content::makeFrameScript(args[0], args[1], args[2], &name, &error)) return failed(error);
    return done(options, name);
  }
  if (command == "wscript" && args.size() == 3) {
    if (!content::makeWeaponScript(args[0], args[1], args[2], &name, &error)) return failed(error);
    return done(options, name);
  }
  if (command == "uianim" && args.size() == 3) {
    if (!content::makeUIAnimation(args[1], args[2], &name, &error)) return failed(error);
    return done(options, name);
  }
  if (command == "model" && args.size() == 3) {
    if (!content::makeModel(args[0], args[1], args[2], &name, &error)) return failed(error);
    return done(options, name);
  }
  if (command == "motion" && args.size() == 3) {
    if (!content::makeMotion(args[0], args[1], args[2], &name, &error)) return failed(error);
    return done(options, name);
  }
  if (command == "skins" && args.size() == 3) {
    std::vector<std::string> names;
    if (!content::makeSkins(args[0], args[1], args[2], &names, &error)) return failed(error);
    return done(options, std::to_string(names.size()) + " skins");
  }
  if (command == "pose" && args.size() == 7) {
    content::PoseView view;
    if (!poseView(args, options.pose, &view)) return usage();
    if (!content::renderPose(args[0], view, args[6], &error)) return failed(error);
    return 0;
  }
  if (command == "pack" && args.size() == 3) {
    if (!content::packContent(args[0], args[1], args[2], &error)) return failed(error);
    return 0;
  }
  if (command == "cells" && args.size() == 2) {
    if (!content::writeCellList(args[0], args[1], &error)) return failed(error);
    return 0;
  }
  if (command == "verify" && args.size() == 2 && !options.texts.empty()) {
    std::vector<content::Problem> problems;
    content::checkPack(content::CheckInput{args[0], args[1], options.texts}, &problems);
    if (!problems.empty()) return reportProblems(problems);
    return done(options, "verified");
  }
  if (command == "preset" && args.size() == 2) {
    if (!content::writePreset(args[0], args[1], options.skipLogo, &error)) return failed(error);
    return 0;
  }
  if (command == "gallery" && args.size() == 3 && !options.texts.empty()) {
    if (!content::drawGallery(args[0], args[1], options.texts, options.fonts, args[2], &error)) {
      return failed(error);
    }
    return 0;
  }
  if (command == "build" && args.size() == 2 && !options.texts.empty()) {
    std::vector<content::Problem> problems;
    const content::BuildPaths paths{args[0], options.texts, options.fonts};
    if (!content::buildContent(paths, args[1], &problems, &error)) return failed(error);
    if (!problems.empty()) return reportProblems(problems);
    return 0;
  }
  return usage();
}
