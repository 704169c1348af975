/*
 * Turns the saved progress into the texts of one card window and shows that window as a page.
 * initialize() makes the card and calls setGCData(), which copies the progress into a CardValues
 * and passes it to fillCard(). fillCard() reads no progress itself, so it can fill a card for
 * another hunter too. The texts are set during initialize() and not per frame, so progress that
 * changes later appears after the next initialize(). run(), draw() and the two animation methods
 * only carry the page's steps on to the card.
 */
#include "town/StateHuntLogGuildCard.h"

#include <cstdio>
#include <new>

#include "data/DataBaseManager.h"
#include "data/LanguageDate.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateMainMenu.h"
#include "town/HuntLogPages.h"
#include "town/StateHuntLogGetOrder.h"
#include "town/StateHuntLogScore.h"
#include "ui/GuildCardDialog.h"

namespace {

using PDM = PlayerDataManager;
using DB = DataBaseManager;

constexpr int kTitleText = 853;
constexpr int kNameLabel = 771;
constexpr int kRankLabel = 772;
constexpr int kTitleLabel = 773;
constexpr int kAttackLabel = 774;
constexpr int kWeaponLabel = 775;
constexpr int kDefenseLabel = 776;
constexpr int kArmorLabel = 777;
constexpr int kPlayTimeLabel = 778;
constexpr int kLastUpdateLabel = 779;
constexpr int kFirstTitleName = 610;
// The full-width colon between a label and its value.
constexpr const char* kColon = "：";
constexpr int kMainMenuLogButton = 1;

String label(int id) { return DataBaseManager::getStringData(id); }

// For values that have a field of their own beside their label. The name, rank and title are
// joined with their label in a single field instead.
String withColon(const String& text) { return String(kColon) + text; }

// Pads but does not cut: 5 becomes "05" and 123 stays "123". The buffer has room for any 32-bit
// value with its sign.
String twoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return String(text);
}

}  // namespace

StateHuntLogGuildCard::StateHuntLogGuildCard() : StateMenuBase(0) {}

StateHuntLogGuildCard::~StateHuntLogGuildCard() { delete m_pGuildCard; }

void StateHuntLogGuildCard::initializeTexture() {
  readTextureSlots(3, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/window"});
}

StateHuntLogGuildCard* StateHuntLogGuildCard::initialize() {
  huntlog::prepareBase(this);
  m_sTitle = DataBaseManager::getStringData(kTitleText);
  m_sSubTitle = String();
  StateMenuBase::initialize();
  // The card is made once and kept on a repeated call, while the filling below runs each time and
  // so refreshes its texts.
  if (m_pGuildCard == nullptr) m_pGuildCard = new (std::nothrow) GuildCardDialog();
  if (m_pGuildCard != nullptr) setGCData(m_pGuildCard);
  huntlog::placePageArrows(this);
  return this;
}

int StateHuntLogGuildCard::hunterRank() {
  int rank = 1;
  // Stops at the first level without a clear, so clears beyond a gap do not count: clear counts of
  // 3, 1, 0, 2 give rank 3. The limit is tested first, which keeps the lookup inside the levels.
  for (int level = 0; level < PDM::kLevelCount && PDM::getLevelClearNum(level) > 0; ++level) {
    ++rank;
  }
  return rank;
}

// Hours are neither padded nor limited: 360000 seconds read "100:00:00". The minutes are the whole
// minutes modulo 60, so 3725 seconds are 62 minutes and show as 02 after the hour.
String StateHuntLogGuildCard::playTimeText(int seconds) {
  return String(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" +
         twoDigits(seconds % 60);
}

String StateHuntLogGuildCard::lastUpdateText(int language) {
  return languageDateText(language, PDM::m_iLastUpdataYear, PDM::m_iLastUpdataMonth,
                          PDM::m_iLastUpdataDay, PDM::m_iLastUpdataHour, PDM::m_iLastUpdataMin);
}

// The caller must pass a card that exists, as initialize() does; the null test in fillCard() comes
// after the card has been used here.
void StateHuntLogGuildCard::setGCData(GuildCardDialog* card) {
  card->setGraphics(getGraphicsMC());
  card->setDrawRect(kCardX, kCardY, kCardW, kCardH);
  card->setFontSize(kCardFontSize);
  CardValues values;
  values.name = PDM::m_sMyName;
  values.hunterRank = hunterRank();
  values.titleId = PDM::m_iEquipOrder;
  values.weaponId = PDM::m_iEquipWeapon;
  // The level is looked up by the id, so the id has to be set first. The same holds for the
  // armour.
  values.weaponLevel = PDM::getHaveWeapon(values.weaponId);
  values.armorId = PDM::m_iEquipArmor;
  values.armorLevel = PDM::getHaveArmor(values.armorId);
  values.playTime = PDM::m_iTotalPlayTime;
  values.year = PDM::m_iLastUpdataYear;
  values.month = PDM::m_iLastUpdataMonth;
  values.day = PDM::m_iLastUpdataDay;
  values.hour = PDM::m_iLastUpdataHour;
  values.minute = PDM::m_iLastUpdataMin;
  fillCard(card, values, OptionData::getInstance()->getLanguage());
}

// The name columns of the weapon and armour data hold string ids, so they go through label() to
// become text. Attack and defence are plain numbers and are printed as they are.
void StateHuntLogGuildCard::fillCard(GuildCardDialog* card, const CardValues& v, int language) {
  if (card == nullptr) return;
  // Values are read at the upgrade level: the owned level minus one.
  const String fields[GuildCardDialog::STRING_ID_COUNT] = {
      label(kNameLabel) + kColon + v.name,
      label(kRankLabel) + kColon + String(v.hunterRank),
      label(kTitleLabel) + kColon + label(kFirstTitleName + v.titleId),
      label(kAttackLabel),
      withColon(String(DB::getWeaponData(v.weaponId, DB::WEAPON_ATTACK, v.weaponLevel - 1))),
      label(kWeaponLabel),
      withColon(label(DB::getWeaponData(v.weaponId, DB::WEAPON_NAME, 0))),
      label(kDefenseLabel),
      withColon(String(DB::getArmorData(v.armorId, DB::ARMOR_DEFENSE, v.armorLevel - 1))),
      label(kArmorLabel),
      withColon(label(DB::getArmorData(v.armorId, DB::ARMOR_NAME, 0))),
      label(kPlayTimeLabel),
      playTimeText(v.playTime),
      label(kLastUpdateLabel),
      languageDateText(language, v.year, v.month, v.day, v.hour, v.minute),
  };
  // The index is cast straight to eStringID, so the array above must keep the order of that enum.
  // A field added or moved in one has to be added or moved in the other.
  for (int id = 0; id < GuildCardDialog::STRING_ID_COUNT; ++id) {
    card->setString(fields[id], static_cast<GuildCardDialog::eStringID>(id));
  }
}

void StateHuntLogGuildCard::run() {
  StateMenuBase::run();
  if (m_pGuildCard != nullptr) m_pGuildCard->motion();
}

void StateHuntLogGuildCard::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBase();
  if (m_pGuildCard != nullptr) m_pGuildCard->draw();
  // The mask comes last so that it covers the card as well as the base.
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

// The card fades in place with the page.
void StateHuntLogGuildCard::setButtonStartAnimation(int i) {
  StateMenuBase::setButtonStartAnimation(i);
  StartAnimationImage(m_pGuildCard, Image::SLIDE_NONE, Image::FADE_IN, kAnimationFrames);
}

void StateHuntLogGuildCard::setButtonEndAnimation(int i) {
  StateMenuBase::setButtonEndAnimation(i);
  EndAnimationImage(m_pGuildCard, Image::SLIDE_NONE, Image::FADE_OUT, kAnimationFrames);
}

void StateHuntLogGuildCard::BackState() {
  huntlog::openPage<StateMainMenu>(this, kMainMenuLogButton);
}

// Both neighbours lead back here, the titles by SwitchR() and the hunting record by SwitchL(). A
// change of the page order has to be made on both sides.
void StateHuntLogGuildCard::SwitchL() { huntlog::openPage<StateHuntLogGetOrder>(this); }

void StateHuntLogGuildCard::SwitchR() { huntlog::openPage<StateHuntLogScore>(this); }
