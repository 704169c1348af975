#pragma once

class Player;

// The HUD double's answers a test sets.
namespace actionuidouble {

// isDrawItemMenu answers this (nothing in the hunt opens the menu).
void setItemMenuOpen(bool open);
// The hunters getPlayer answers (setPlayer keeps them; a new HUD forgets).
void keepPlayer(Player* player, int i);
void forgetPlayers();

}  // namespace actionuidouble
