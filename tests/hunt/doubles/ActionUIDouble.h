#pragma once

// The HUD double's answers a test sets.
namespace actionuidouble {

// isDrawItemMenu answers this (nothing in the hunt opens the menu).
void setItemMenuOpen(bool open);

}  // namespace actionuidouble
