/*
 * Checks a pack against its manifest and sources, adding what it finds to the caller's list.
 * checkPack() loads the manifest and texts, lists the pack, points the engine's folder query at it
 * and runs the groups of checks over one shared CheckContext. The folder lives in a global, so
 * only one check can run at a time.
 */
#include "tools/skcontent/Checker.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/files/ResourceFileSystem.h"
#include "engine/files/ResourceFolder.h"
#include "tools/skcontent/CheckerParts.h"
#include "tools/skcontent/PlainFiles.h"

namespace content {

namespace {

// The engine asks for the resource folder anew at every open.
std::string g_packFolder;
char* answerPackFolder() { return strdup(g_packFolder.c_str()); }

const std::size_t kLongestName = 200;  // leaves 55 bytes of the 255 for the host's folder

void checkNames(CheckContext* context) {
  for (const std::string& name : context->packFiles) {
    if (!context->manifest.has(name)) {
      context->report("pack.unlisted", name + ": in the pack but not in content/manifest.txt");
    }
    if (name.size() > kLongestName) {
      context->report("pack.path-length", name + ": a name of " + std::to_string(name.size()) +
                                              " bytes (at most " + std::to_string(kLongestName) +
                                              ")");
    }
    // g_packFolder already ends in a slash, so the sum is the whole path: a folder of 60 bytes and
    // a name of 196 make 256, one too many.
    const std::size_t full = g_packFolder.size() + name.size();
    if (full > static_cast<std::size_t>(ResourceFileSystem::kMaxPathLength)) {
      context->report("pack.path-length", name + ": its full path has " + std::to_string(full) +
                                              " bytes (the engine opens at most 255)");
    }
  }
  for (const auto& entry : context->manifest.entries) {
    if (!entry.second.optional && !context->inPack(entry.first)) {
      context->report("pack.missing", entry.first + ": the manifest needs it (" +
                                          entry.second.tier + ") and the pack lacks it");
    }
  }
}

}  // namespace

bool CheckContext::inPack(const std::string& name) const {
  // Needs packFiles sorted by std::string order; otherwise files that are present could seem
  // missing.
  return std::binary_search(packFiles.begin(), packFiles.end(), name);
}

// True means that the sources could be read, not that the pack passed: the caller must look at
// problems as well.
bool checkPack(const CheckInput& input, std::vector<Problem>* problems) {
  CheckContext context;
  context.input = &input;
  context.problems = problems;
  std::string error;
  if (!loadManifest(input.contentDir + "/manifest.txt", &context.manifest, &error) ||
      !context.texts.load(input.textsFile, &error)) {
    problems->push_back(Problem{"source", error});
    return false;
  }
  context.packFiles = listFiles(input.packDir);
  g_packFolder = input.packDir + "/";
  const ResourceFolderQuery previous = getResourceFolderQuery();
  setResourceFolderQuery(&answerPackFolder);
  ResourceFileSystem files;
  context.files = &files;

  checkNames(&context);
  // The chain stops at the first group that returns false, so error holds that group's message.
  const bool read = checkScripts(&context, &error) && checkTables(&context, &error) &&
                    checkModels(&context, &error) && checkTextures(&context, &error) &&
                    checkScreens(&context, &error);
  // Put back before the result is looked at, so both ways out restore the earlier query.
  setResourceFolderQuery(previous);
  if (!read) {
    problems->push_back(Problem{"source", error});
    return false;
  }
  return true;
}

}  // namespace content
