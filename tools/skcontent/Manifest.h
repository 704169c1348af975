#pragma once

#include <map>
#include <string>

// content/manifest.txt: every resource name the engine may ask for, the tier
// that first needs it (boot, fresh, hunt, game) and whether the pack may lack
// it. One name a line:
//
//   skarnh/Texture/UI-03.mct          boot
//   skarnh/Texture/chr_01.mct         fresh  optional
//   skarnh/pl/m_pl_{00..39}.mca       hunt   # a series: m_pl_00.mca to m_pl_39.mca
//
// The pack holds every name that is not optional, any optional one, and
// nothing else.
namespace content {

struct ManifestEntry {
  std::string tier;
  bool optional = false;
  int line = 0;
};

struct Manifest {
  std::map<std::string, ManifestEntry> entries;

  bool has(const std::string& name) const { return entries.count(name) != 0; }
};

bool loadManifest(const std::string& path, Manifest* manifest, std::string* error);

}  // namespace content
