// The menu sounds: the set loaded once per process, the music that is not
// restarted when it already plays, and the effects of the tap rule.
#include "data/PlayerDataManager.h"
#include "data/SharedStrings.h"
#include "engine/sound/ISoundManager.h"
#include "menus/base/StateMenuBase.h"
#include "ui/MenuButton.h"

namespace {

// Loaded once per process, in this order, with flag 1.
constexpr eMenuSound kMenuSoundSet[] = {
    MENU_SOUND_TITLE_START, MENU_SOUND_SELECT, MENU_SOUND_DECIDE,  MENU_SOUND_DISABLED,
    MENU_SOUND_RETURN,      MENU_SOUND_BUY,    MENU_SOUND_EQUIP,   MENU_SOUND_14,
    MENU_SOUND_STEP,        MENU_SOUND_16,     MENU_SOUND_17,      MENU_SOUND_TRAINING_ENTRANCE,
    MENU_SOUND_PAGE_OPEN,   MENU_SOUND_23,     MENU_SOUND_MUSIC_0,
};
constexpr int kMenuSoundSetFlag = 1;

// The cue number doubles as the index into SoundCueName, so the three readers must refuse a value
// below 0 or past the table before they look the name up.
bool isMenuSound(int sound) { return sound >= 0 && sound < kSoundCueNameCount; }

}  // namespace

void StateMenuBase::initSound() {
  // Walks the enum by value, so each number between the two ends is read. Unlike initMenuSound it
  // does not consult m_bReadSE, and a second call reads the cues again.
  for (int cue = MENU_SOUND_TITLE_START; cue <= MENU_SOUND_17; ++cue) {
    readMenuSoundACC_MPGE4(static_cast<eMenuSound>(cue), 0);
  }
}

void StateMenuBase::initMenuSound() {
  // The flag is static and so shared between the menu screens: the first one to get here reads the
  // set and later ones return at once.
  if (PlayerDataManager::m_bReadSE) return;
  for (eMenuSound sound : kMenuSoundSet) readMenuSoundACC_MPGE4(sound, kMenuSoundSetFlag);
  PlayerDataManager::m_bReadSE = true;
}

void StateMenuBase::readMenuSoundWave(eMenuSound sound) {
  ISoundManager* sounds = getSoundManager();
  if (sounds == nullptr || !isMenuSound(sound)) return;
  sounds->readSound(sound, SoundCueName[sound], ISoundData::eFileTypeWave, getResourceFileSystem(),
                    0);
}

void StateMenuBase::readMenuSoundAif(eMenuSound sound) {
  ISoundManager* sounds = getSoundManager();
  if (sounds == nullptr || !isMenuSound(sound)) return;
  sounds->readSound(sound, SoundCueName[sound], ISoundData::eFileTypeAiff, getResourceFileSystem(),
                    0);
}

void StateMenuBase::readMenuSoundACC_MPGE4(eMenuSound sound, int flag) {
  ISoundManager* sounds = getSoundManager();
  if (sounds == nullptr || !isMenuSound(sound)) return;
  sounds->readSound(sound, SoundCueName[sound], ISoundData::eFileTypeAac, getResourceFileSystem(),
                    flag);
}

void StateMenuBase::playMenuBGM(eMenuSound sound, bool loop) {
  // A request for the cue already playing leaves the music running without a restart, and its loop
  // argument is then ignored.
  if (sound == PlayerDataManager::m_iPlayingSound) return;
  PlayerDataManager::m_iPlayingSound = sound;
  // Music is read on demand, and the read has to come before playBGM is asked for the same cue.
  readMenuSoundACC_MPGE4(sound, 0);
  if (ISoundManager* sounds = getSoundManager()) sounds->playBGM(sound, loop);
}

void StateMenuBase::playMenuSE(eMenuSound sound, bool flag) {
  if (ISoundManager* sounds = getSoundManager()) sounds->playSE(sound, flag, false);
}

void StateMenuBase::stopMenuBGM() {
  // No cue is numbered -1, so the next playMenuBGM starts its music even when it is the cue just
  // stopped. Without this reset that call would return early and stay silent.
  PlayerDataManager::m_iPlayingSound = -1;
  if (ISoundManager* sounds = getSoundManager()) sounds->stopBGM();
}

void StateMenuBase::playSoundSelectItem(int i) {
  // The sound follows the state the button has now, so the caller must change the state first. A
  // button in neither state plays nothing.
  MenuButton* button = getMenuButton(i);
  if (button == nullptr) {
    playMenuSE(MENU_SOUND_DISABLED, false);
  } else if (button->IsSelectState()) {
    playMenuSE(MENU_SOUND_SELECT, false);
  } else if (button->IsDecideState()) {
    playMenuSE(MENU_SOUND_DECIDE, false);
  }
}
