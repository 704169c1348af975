#pragma once

class Monster;

// The monster kind of a battle id (PlayerDataManager::m_iBattleMonsterID, 0
// to 25), made with new (std::nothrow): none when memory runs out. A damaged
// replay record can name any id: an id outside the catalogue gets kind 0
// rather than no monster at all. The hunt holds the kind as a Monster and
// deletes it through the virtual destructor.
Monster* createMonsterKind(int battleId);
