#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "tools/skcontent/SourceText.h"

// What the three script assemblers share (frame scripts, weapon scripts,
// UIAnimation tables): named numbers, key=value parameters, frame windows,
// and the rows they turn into a signed two-byte .dat table.
//
// Named numbers: a source declares them a kind at a time,
//
//   names  action  idle=0 walk=1 bite=3      # "action" names for this source
//   rig    quillbeak                         # the bones of content/models/quillbeak.rig
//   model  sword01                           # the bones of a model: its rig's and its own
//
// and a parameter of that kind then takes a name or a number. Register
// parameters take r0 to r47 (a turn's angle a number or a register).
namespace content {

// One row of a script table (at most 8 cells are used).
using ScriptRow = std::array<long long, 8>;

struct ScriptNames {
  std::map<std::string, std::map<std::string, long long>> kinds;
  int boneCount = -1;  // the bones of the rig or model named, -1 without one
  std::vector<int> boneParents;  // each bone's parent (-1 for a root), by index

  // A number, or a name of the kind (for the kind "register", r0 to r47).
  bool resolve(const std::string& kind, const std::string& text, long long* value,
               std::string* error) const;
  // "names KIND a=1 ...", "rig NAME" or "model NAME": true when the line is
  // one of them (*error says what is wrong with it, if anything).
  bool takeLine(const std::string& contentDir, const SourceLine& line, bool* taken,
                std::string* error);
};

// The key=value tokens of a line from token `first` on; false on a token
// without "=" or a key given twice.
bool splitParams(const SourceLine& line, std::size_t first,
                 std::map<std::string, std::string>* params, std::string* error);

// A frame window: "S" (duration 0) or "S..E" (duration E - S).
bool parseWindow(const std::string& text, long long* start, long long* duration);

// The fixture writer's description of a table of signed two-byte columns;
// false when a cell does not fit.
bool describeScriptRows(int columns, const std::vector<ScriptRow>& rows, std::string* description,
                        std::string* error);

// Writes the rows as the plain table `name` under plainDir.
bool writeScriptTable(const std::string& plainDir, const std::string& name, int columns,
                      const std::vector<ScriptRow>& rows, std::string* error);

}  // namespace content
