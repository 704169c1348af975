#pragma once

#include <istream>
#include <string>

// The actions of org.skengine.test.TownProbe, by the files that take them:
// each is false (result untouched) for a verb of another. They run on the
// engine thread between the host's entry calls.
namespace townprobe {

// The town screens opened and asked after (TownJvmApplication.cpp).
bool runScreenAction(const std::string& verb, std::istream& words, std::string* result);

// The progress set and read, the stand-in's figures and loads
// (TownRecordActions.cpp).
bool runRecordAction(const std::string& verb, std::istream& words, std::string* result);

// The hunter's log's looks for the gallery (TownExercises.cpp).
bool runHuntLogAction(const std::string& verb, std::istream& words, std::string* result);

}  // namespace townprobe
