/*
 * Runs the makers of each kind of source one after another into a single plain folder, then packs
 * that folder, writes the cell list and has the checker read the pack. The steps meet through the
 * files they leave, so packing has to follow the last maker and the check has to follow packing.
 * The first step that fails ends the build with its reason in error, while what the checker finds
 * is returned through problems.
 */
#include "tools/skcontent/ContentBuild.h"

#include <algorithm>
#include <filesystem>

#include "tools/skcontent/CellList.h"
#include "tools/skcontent/EnglishTexts.h"
#include "tools/skcontent/FontText.h"
#include "tools/skcontent/FrameScriptSource.h"
#include "tools/skcontent/ModelSource.h"
#include "tools/skcontent/MotionSource.h"
#include "tools/skcontent/Pack.h"
#include "tools/skcontent/PlainFiles.h"
#include "tools/skcontent/SkinSource.h"
#include "tools/skcontent/TableSource.h"
#include "tools/skcontent/TextureRecipe.h"
#include "tools/skcontent/UIAnimationSource.h"
#include "tools/skcontent/WeaponScriptSource.h"

namespace content {

namespace {

std::vector<std::string> sources(const std::string& folder, const std::string& extension) {
  return sourceFiles(folder, extension);
}

}  // namespace

std::vector<std::string> tableSources(const std::string& contentDir) {
  return sources(contentDir + "/tables", ".tbl");
}

std::vector<std::string> textureSources(const std::string& contentDir) {
  return sources(contentDir + "/textures", ".tex");
}

bool buildContent(const BuildPaths& paths, const std::string& outDir,
                  std::vector<Problem>* problems, std::string* error) {
  const std::string plain = outDir + "/plain";
  // The folder is cleared first, or a file made from a source since deleted would still be packed.
  removeFolder(plain);
  // Each maker puts a name here; the build itself does not read it.
  std::string name;
  for (const std::string& file : tableSources(paths.contentDir)) {
    if (!makeTable(paths.contentDir, file, plain, &name, error)) return false;
  }
  for (const std::string& file : frameScriptSources(paths.contentDir)) {
    if (!makeFrameScript(paths.contentDir, file, plain, &name, error)) return false;
  }
  for (const std::string& file : weaponScriptSources(paths.contentDir)) {
    if (!makeWeaponScript(paths.contentDir, file, plain, &name, error)) return false;
  }
  for (const std::string& file : uiAnimationSources(paths.contentDir)) {
    if (!makeUIAnimation(file, plain, &name, error)) return false;
  }
  for (const std::string& file : modelSources(paths.contentDir)) {
    if (!makeModel(paths.contentDir, file, plain, &name, error)) return false;
  }
  for (const std::string& file : motionSources(paths.contentDir)) {
    if (!makeMotion(paths.contentDir, file, plain, &name, error)) return false;
  }
  for (const std::string& file : skinSources(paths.contentDir)) {
    // One skin source can yield several names, so this maker fills a list.
    std::vector<std::string> names;
    if (!makeSkins(paths.contentDir, file, plain, &names, error)) return false;
  }
  EnglishTexts texts;
  // The texts are needed from here on, as the texture maker paints words from them.
  if (!texts.load(paths.textsFile, error)) return false;
  FontLibrary fonts(paths.fontFolder);
  // Holds pointers to texts and fonts, so both must live until the last texture is made.
  PaintContext context{&texts, &fonts};
  for (const std::string& file : textureSources(paths.contentDir)) {
    std::string note;  // a language variant left out: the build goes on without it
    if (!makeTexture(file, context, plain, &name, &note, error)) return false;
  }
  if (!packContent(plain, outDir + "/pack", outDir + "/SHA256SUMS", error)) return false;
  if (!writeCellList(paths.contentDir, outDir + "/cells.txt", error)) return false;
  CheckInput input{paths.contentDir, outDir + "/pack", paths.textsFile};
  // The result of the whole build is the checker's own, so false can also come from here after all
  // files were written.
  return checkPack(input, problems);
}

// No problems give an empty string; otherwise each line ends with a newline, the last one
// included.
std::string describeProblems(const std::vector<Problem>& problems) {
  std::string out;
  for (const Problem& p : problems) out += p.rule + ": " + p.message + "\n";
  return out;
}

}  // namespace content
