#pragma once

#include "engine/String.h"

class ITwitterManager;

// What the result and notice screens hand the social-network manager: texts
// built as Strings, cut to their byte limits without ever splitting a UTF-8
// character, and posted only when a manager exists and the player lets the
// game post on its own.
namespace socialpost {

// The application's social-network manager, or none (always none on this
// platform: the class factory makes none).
ITwitterManager* manager();
// The signed-in account's name, or an empty text without a manager.
String accountName();
// At most maxBytes bytes of the text: a character that would not fit whole
// is left out, with everything after it.
String cutToBytes(const String& text, int maxBytes);
// Posts the text when the manager exists and automatic posts are on.
void postIfAllowed(const String& text);

}  // namespace socialpost
