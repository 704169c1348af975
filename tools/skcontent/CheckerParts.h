#pragma once

// The checker's pieces (Checker.h lists the rules). Each adds the problems of
// its kind of file to the list.
#include <map>
#include <string>
#include <vector>

#include "tools/skcontent/Checker.h"
#include "tools/skcontent/EnglishTexts.h"
#include "tools/skcontent/Manifest.h"
#include "tools/skcontent/TextureRecipe.h"

class IFileSystem;

namespace content {

struct CheckContext {
  const CheckInput* input = nullptr;
  Manifest manifest;
  EnglishTexts texts;
  std::vector<std::string> packFiles;            // names, byte order
  IFileSystem* files = nullptr;                  // the engine's file system over the pack
  std::map<std::string, TextureRecipe> recipes;  // by resource name with ".mct"
  std::vector<std::string> skinTextures;         // textures the skins make, ".mct"
  std::vector<std::string> scriptTables;         // tables the script sources make
  std::vector<Problem>* problems = nullptr;

  void report(const std::string& rule, const std::string& message) {
    problems->push_back(Problem{rule, message});
  }
  bool inPack(const std::string& name) const;
};

bool checkScripts(CheckContext* context, std::string* error);
bool checkTables(CheckContext* context, std::string* error);
bool checkTextures(CheckContext* context, std::string* error);
bool checkModels(CheckContext* context, std::string* error);
bool checkScreens(CheckContext* context, std::string* error);

}  // namespace content
