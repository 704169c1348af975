#pragma once

#include <string>
#include <vector>

#include "tools/fixtures/MctWriter.h"

// Skin sources (content/models/NAME.skins): the textures a model wears, one
// line each, painting every region of the model's layout in a colour of its
// own (a flat colour with a darker rim, so that a primitive's faces read as
// faces):
//
//   skins  pl_body                      # the layout of content/models/pl_body.model
//   rim    0.72                         # the rim's brightness against the colour
//   skin   skarnh/ar/pl_t00  skin=#e3b48f hair=#3a2818 main=#6b5a44 ...
//
// Every region of the layout takes a colour on every line; the textures are
// RGBA at the layout's size. The tool writes each as NAME.mct.
namespace content {

struct CompiledSkin {
  std::string name;  // the resource name, without ".mct"
  MctTexture texture;
};

bool compileSkins(const std::string& contentDir, const std::string& file,
                  std::vector<CompiledSkin>* skins, std::string* error);

// Compiles the source and writes every texture under plainDir; *names gets
// their resource names with ".mct".
bool makeSkins(const std::string& contentDir, const std::string& file, const std::string& plainDir,
               std::vector<std::string>* names, std::string* error);

}  // namespace content
