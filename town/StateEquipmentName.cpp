// The equipment overview's name entry: the host's editor opened from the name
// button, followed while it is open, and the finished name filtered, stored
// and saved.
#include <cstdlib>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/host/SKIF.h"
#include "town/NGWordFilter.h"
#include "town/StateEquipment.h"
#include "ui/NormalButton.h"

namespace {

constexpr int kNotSetText = 768;
// The editor's answers: 2 once the player has finished, 1 or less while it
// is open.
constexpr int kEditorFinished = 2;

// A text the host handed over, taken and freed; none reads as empty.
String takeHostText(char* text) {
  String taken(text);
  std::free(text);
  return taken;
}

}  // namespace

String StateEquipment::checkStringNGWord(String name) {
  return ngword::checkStringNGWord(name, ngword::nameList());
}

void StateEquipment::runNameEntry() {
  if (m_bInputEnable && m_pNameButton != nullptr && isClickOnceButton(m_pNameButton) &&
      m_eAnimationState == MENU_ANIMATION_NORMAL) {
    m_pNameButton->setString(String());
    m_bInputEnable = false;
    SKIF::visibleEditor(true, PlayerDataManager::m_sMyName.toCharArray(), kNameLimit);
  }
  if (m_bInputEnable) return;
  // While typing the name shows on the button only: the progress keeps the
  // finished name, so a stop meanwhile saves the name as it was.
  if (SKIF::isStringOnEditor() <= 1) {
    const String typed =
        ngword::cutToCharacters(takeHostText(SKIF::changeStringOnEditor()), kNameLimit);
    if (m_pNameButton != nullptr) m_pNameButton->setString(typed);
  }
  if (SKIF::isStringOnEditor() == kEditorFinished) finishNameEntry();
}

void StateEquipment::finishNameEntry() {
  String name = ngword::cutToCharacters(takeHostText(SKIF::getStringOnEditor()), kNameLimit);
  if (name.length() == 0) {
    name = DataBaseManager::getStringData(kNotSetText);
  } else if (!PlayerDataManager::isDebugFlag(DEBUG_FLAG_NAME_UNLIMITED)) {
    name = ngword::filter(name, ngword::nameList());
  }
  PlayerDataManager::m_sMyName = name;
  PlayerDataManager::save();
  if (m_pNameButton != nullptr) m_pNameButton->setString(name);
  m_bInputEnable = true;
}
