// The hunt state: construction, the set-up calls of the creating screens,
// the small operations the loader uses, the host's pause, and destruction.
#include "hunt/StateAction.h"

#include <new>

#include "coop/StateAdHocMatchError.h"
#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "engine/app/IApplicationManager.h"
#include "engine/files/Bundle.h"
#include "engine/files/ByteDataControl.h"
#include "engine/files/IBufferReader.h"
#include "engine/files/IFileSystem.h"
#include "engine/files/Localize.h"
#include "engine/graphics/Fade.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/graphics/PositionTransformer.h"
#include "engine/graphics/Vector3D.h"
#include "engine/host/SKIF.h"
#include "engine/input/TouchManager.h"
#include "engine/net/IAdHocNetworkManager.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/EffectManager.h"
#include "hunt/Field.h"
#include "hunt/ItemData.h"
#include "hunt/MotionScript.h"
#include "hunt/Player.h"
#include "hunt/ReplayCamera.h"
#include "hunt/SKCamera.h"
#include "hunt/SKNetworkManager.h"
#include "monsters/Monster.h"
#include "monsters/kinds/MonsterKinds.h"
#include "ui/Image.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"

namespace {

using PDM = PlayerDataManager;

// The hunt's slot tables.
constexpr int kFigureSlots = 294;
constexpr int kActionTableSlots = 274;
constexpr int kTextureSlots = 281;

// Textures the constructor reads; the HUD sheet's green is see-through.
struct ConstructorTexture {
  int slot;
  const char* name;
};
constexpr ConstructorTexture kConstructorTextures[] = {
    {34, "skarnh/Texture/UI-01"}, {35, "skarnh/Texture/UI-04"}, {36, "skarnh/Texture/UI-02"},
    {37, "skarnh/Texture/UI-03"}, {39, "skarnh/Texture/UI-09"},
};
constexpr int kHudSheetSlot = 34;

// The twelve item slots, with the default names the records are made with
// and the x of each icon on the HUD sheet.
struct ItemSlot {
  const char* name;
  // Icons stand 56 apart on the sheet; the entries with 0 share one position.
  int iconX;
};
// clang-format off
constexpr ItemSlot kItemSlots[StateAction::kItemCount] = {
    {"癒し草", 0},     // herb
    {"回復水", 0},     // potion
    {"保存食", 0},     // ration
    {"焼き肉", 56},    // well-done meat
    {"毒消し", 0},     // antidote
    {"砥ぎ石", 0},     // whetstone
    {"剛力丸", 0},     // strength pill
    {"堅守丸", 0},     // armour pill
    {"痺れ罠", 112},   // paralysis trap
    {"樽爆弾", 168},   // barrel bomb
    {"閃光弾", 224},   // flash bomb
    {"毒投げ刃", 280}, // poison throwing knife
};
// clang-format on

// Texts: the training hints, three lines each, and the advice pages of
// monsters 0 to 19, three pages of three lines each.
constexpr int kTrainingHelpFirstText = 1319;
constexpr int kAdviceFirstText = 1352;
constexpr int kMonstersWithAdvice = 20;
const char* const kAdvicePlaceholder[3] = {"※ここに各モンスター攻略の",
                                           "アドバイステキストが入ります。", ""};
const char* const kGameOverPlaceholder[3] = {"※ここにゲームオーバー時の",
                                             "アドバイステキストが入ります。", ""};

constexpr Vector3D kSunDirection = {10000.0f, 10000.0f, 0.0f};

// Weapon class (weapon table column 3) to weapon kind, element kind (column
// 6) to element; 0 is outside either table and keeps the value.
constexpr int kKindByClass[8] = {-1,
                                 WEAPON_TYPE_CLAYMORE,
                                 WEAPON_TYPE_SWORD,
                                 WEAPON_TYPE_TWOSWORD,
                                 WEAPON_TYPE_HAMMER,
                                 WEAPON_TYPE_LANCE,
                                 WEAPON_TYPE_GUNLANCE,
                                 WEAPON_TYPE_BOW};
// Apart from the crossing, an element is its kind less one: kind 3 gives 2 and kind 6 gives 5, but
// kind 4 gives 4 and kind 5 gives 3.
constexpr int kElementByKind[9] = {-1, 0, 1, 2, 4, 3, 5, 6, 7};  // 4 and 5 cross over
// Training categories 3 to 9 fix the weapon kind of a training hunt.
constexpr int kKindByTraining[7] = {WEAPON_TYPE_SWORD,  WEAPON_TYPE_CLAYMORE, WEAPON_TYPE_TWOSWORD,
                                    WEAPON_TYPE_HAMMER, WEAPON_TYPE_LANCE,    WEAPON_TYPE_GUNLANCE,
                                    WEAPON_TYPE_BOW};
constexpr int kFirstTrainingCategory = 3;

constexpr int kNameFontSize = 13;
constexpr int kNameTextureSlot = 75;
constexpr int kTimeLimit = 18000;  // 3:00.00 in hundredths

// Texture slots 0 to 46 belong to the hunt and go at its release.
constexpr int kReleasedTextureSlots = 47;
constexpr int kMusicCues[] = {25, 27, 26};  // the field, a loss, the running hunt

// Takes the pointer by reference so that the member itself becomes null; later null checks and a
// second call then see an empty member.
template <class T>
void deleteAndClear(T*& pointer) {
  delete pointer;
  pointer = nullptr;
}

bool inMonsterRange(int id) { return id >= 0 && id < StateAction::kMonsterKindCount; }

}  // namespace

// The order of the steps matters. The replay flag is set before checkDB and readSeed, which branch
// on it; checkDB fills the weapon kinds before the players are built from them; readSeed runs
// before the Random that takes the seed. Objects are made with nothrow new, so a failed allocation
// leaves a null member, which is why later code tests members before using them.
StateAction::StateAction() {
  // 1. The scalars take their table values.
  m_iScale = SKIF::displayType == 1 ? 2 : 1;
  // 2. Texts in the language of this moment.
  readTexts();
  // 3.
  readScoreData();
  // 4.
  PDM::m_bReplaySaveCondition = false;
  // The hunt keeps its own copy for checkDB, readSeed and the destructor, which clears the shared
  // flag at the end.
  m_bReplayMode = PDM::m_bReplay;
  PDM::m_iPlayingSound = 0;
  if (PDM::m_bExtraMode) m_iContinueCount = 2;
  // An unfinished first tutorial makes this a tutorial hunt even without the flag. checkDB tests
  // the flag alone, so such a hunt gets no fixed training weapon from it.
  m_bTutorial = PDM::m_bTutorialFlag || !PDM::m_bFinishFirstTutorial;
  // 5.
  GraphicsMC* g = getGraphicsMC();
  if (g != nullptr) {
    g->initFigures(kFigureSlots);
    g->initActionTables(kActionTableSlots);
    g->initTextures(kTextureSlots);
  }
  // 6.
  m_fade = new (std::nothrow) Fade();
  m_yesButton = new (std::nothrow) MenuButton(MenuButton::ITEM_TYPE_PLAIN);
  m_noButton = new (std::nothrow) MenuButton(MenuButton::ITEM_TYPE_PLAIN);
  for (Image*& image : m_images) image = new (std::nothrow) Image();
  // 7. A damaged replay record can bring any id: the quest stays a quest.
  setMonsterType(static_cast<eMonsterType>(PDM::m_iBattleMonsterID));
  m_monster = createMonsterKind(PDM::m_iBattleMonsterID);
  // 8.
  m_actionUI = new (std::nothrow) SKActionUI();
  m_imageString = new (std::nothrow) ImageString();
  m_soundManager = new (std::nothrow) SKSoundManager();
  // 9.
  for (int i = 0; i < kPlayerCount; ++i) m_sPlayerName[i] = PDM::getBattlePlayerName(i);
  // 10.
  makeItems();
  // 11.
  IApplicationManager* manager = getAppManager();
  IFileSystem* files = manager != nullptr && manager->getLocalize() != nullptr
                           ? manager->getLocalize()->getFileSystem()
                           : nullptr;
  if (g != nullptr) {
    // The slots are cleared before the sheets are read; the other way round, the sheets just read
    // would be dropped.
    g->releaseTextureAll();
    for (const ConstructorTexture& texture : kConstructorTextures) {
      g->readTexture(texture.slot, texture.name, files);
    }
    if (MCTextureTable* sheet = g->getTexture(kHudSheetSlot))
      sheet->setTransparentColorRGB(0, 255, 0);
  }
  // 12.
  m_camera = new (std::nothrow) SKCamera();
  m_replayCamera = new (std::nothrow) ReplayCamera();
  // 13.
  m_lights[0] = Light::createInstance(Light::eLightTypeAmbient);
  m_lights[1] = Light::createInstance(Light::eLightTypeDirection);
  if (m_lights[1] != nullptr && m_lights[1]->m_direction != nullptr) {
    *m_lights[1]->m_direction = kSunDirection;
  }
  if (g != nullptr) {
    // The context keeps pointers to the lights, which still belong to the hunt; the destructor has
    // to unbind them before it deletes them.
    g->bindDevice(0, m_lights[0]);
    g->bindDevice(1, m_lights[1]);
  }
  // 14.
  m_effectManager = new (std::nothrow) EffectManager();
  // 15.
  checkDB();
  // 16.
  for (int i = 0; i < kPlayerCount; ++i) {
    m_players[i] = new (std::nothrow) Player(static_cast<eWeaponType>(m_iWeaponType[i]));
  }
  // 17.
  readSeed();
  // 18.
  m_random = new (std::nothrow) Random(m_iRandomSeed);
  m_field = new (std::nothrow) Field();
  m_motionScript = new (std::nothrow) MotionScript();
  m_positionTransformer = new (std::nothrow) PositionTransformer();
  // 19. The touch trails are on from now on.
  if (TouchManager* touches = getTouchManager()) touches->initLogs(100, 20, 20);
  // 20.
  m_networkManager = new (std::nothrow) SKNetworkManager();
}

// release comes first because it still needs the sound manager to let go of the music cues. The
// shared player data is changed and saved here as well, so destroying a hunt has effects beyond
// its own memory.
StateAction::~StateAction() {
  release();
  deleteAndClear(m_monster);
  for (Player*& player : m_players) deleteAndClear(player);
  deleteAndClear(m_camera);
  deleteAndClear(m_replayCamera);
  deleteAndClear(m_field);
  deleteAndClear(m_effectManager);
  deleteAndClear(m_soundManager);
  deleteAndClear(m_random);
  deleteAndClear(m_fade);
  deleteAndClear(m_networkManager);
  deleteAndClear(m_positionTransformer);
  deleteAndClear(m_yesButton);
  deleteAndClear(m_noButton);
  for (Image*& image : m_images) deleteAndClear(image);
  deleteAndClear(m_motionScript);
  deleteAndClear(m_actionUI);
  deleteAndClear(m_pScoreData);
  for (ItemData*& item : m_itemData) deleteAndClear(item);
  // Made with the hunt to measure the name labels, so it goes with it.
  deleteAndClear(m_imageString);
  // An equipped drink lasts one hunt.
  if (!m_bReplayMode && !m_bMultiPlay && !m_bTrainingWeapon) {
    // Replays, shared hunts and hunts with a fixed training weapon skip this and leave the
    // equipped drinks as they are.
    for (int drink : {0, 3, 1, 4, 2, 5}) PDM::setEquipDrink(drink, false);
  }
  // Saving follows the clearing of the drinks, so that the saved data has them used up.
  PDM::save();
  // The 3D context holds what was bound to it last: the hunt's lights leave
  // it with the hunt, so nothing of the hunt outlives it there.
  if (GraphicsMC* g = getGraphicsMC()) {
    g->bindDevice(0, nullptr);
    g->bindDevice(1, nullptr);
  }
  deleteAndClear(m_lights[0]);
  deleteAndClear(m_lights[1]);
  // The flag is shared by all hunts; left set, it would make the next one start as a replay.
  PDM::m_bReplay = false;
}

void StateAction::readTexts() {
  // The placeholders go into every page first, so monsters past the twenty with advice texts still
  // have something to show.
  for (auto& pages : m_sAdvice) {
    for (auto& page : pages) {
      for (int line = 0; line < 3; ++line) page[line] = kAdvicePlaceholder[line];
    }
  }
  for (int hint = 0; hint < 10; ++hint) {
    for (int line = 0; line < 3; ++line) {
      m_sTrainingHelp[hint][line] =
          DataBaseManager::getStringData(kTrainingHelpFirstText + 3 * hint + line);
    }
  }
  for (int monster = 0; monster < kMonstersWithAdvice; ++monster) {
    for (int page = 0; page < 3; ++page) {
      for (int line = 0; line < 3; ++line) {
        m_sAdvice[monster][page][line] =
            DataBaseManager::getStringData(kAdviceFirstText + 9 * monster + 3 * page + line);
      }
    }
  }
  for (int line = 0; line < 3; ++line) m_sGameOverHelp[line] = kGameOverPlaceholder[line];
}

void StateAction::makeItems() {
  for (int k = 0; k < kItemCount; ++k) {
    m_itemData[k] = new (std::nothrow) ItemData(String(kItemSlots[k].name), kItemSlots[k].iconX);
  }
}

// A live hunt is seeded from the clock. A replay takes the recorded seed instead, so that its
// Random starts from the same number as the recorded hunt did.
void StateAction::readSeed() {
  if (!m_bReplayMode) {
    m_iRandomSeed = static_cast<int32_t>(WallClock::seconds());
    return;
  }
  // A missing or unreadable slot file plays with seed 0, as does a file
  // without the seed.
  m_iRandomSeed = 0;
  IApplicationManager* manager = getAppManager();
  if (manager == nullptr || manager->getLocalize() == nullptr) return;
  Bundle* record = new (std::nothrow) Bundle();
  if (record == nullptr) return;
  // The index of the replay slot is appended after the extension, so index 2 gives Replay.bbf2.
  const String name = String("Replay.bbf") + PDM::m_iReplayDataIndex;
  IBufferReader* reader = manager->getLocalize()->getFileSystem()->createBufferReader(name, false);
  if (reader != nullptr) {
    record->deserialize(reader);
    m_iRandomSeed = record->getS32("replaySaveDataTable", 0);
    // The reader belongs to the caller and is deleted once the record has been read; the record
    // itself is freed on both paths.
    delete reader;
  }
  delete record;
}

// Returns the state itself, so that a caller can create, initialize and hand it over in one
// expression, as suspend does with the error state.
StateAction* StateAction::initialize() {
  SKIF::expectTouch(m_monster != nullptr && m_monster->m_bSlot30Flag != 0);
  return this;
}

// An id outside the monster kinds becomes 0, so m_iMonsterType stays a valid index into a table
// with one entry per kind.
void StateAction::setMonsterType(eMonsterType monsterType) {
  m_iMonsterType = inMonsterRange(monsterType) ? monsterType : 0;
}

// Works out weapon kind and element for all four hunters from their battle weapons. Player
// construction relies on the kinds, and the destructor on m_bTrainingWeapon.
void StateAction::checkDB() {
  m_bTrainingWeapon = false;
  for (int i = 0; i < kPlayerCount; ++i) {
    // In a live hunt the local hunter's battle weapon is refreshed from the equipped one. A replay
    // must not do this: it would swap the recorded weapon for whatever is equipped now.
    if (!m_bReplayMode && i == PDM::m_iBattlePlayerID) {
      PDM::setBattlePlayerWeapon(i, PDM::m_iEquipWeapon);
    }
    const int weapon = PDM::getBattlePlayerWeapon(i);
    const int weaponClass =
        DataBaseManager::getWeaponData(weapon, DataBaseManager::WEAPON_CLASS, 0);
    if (weaponClass >= 1 && weaponClass <= 7) m_iWeaponType[i] = kKindByClass[weaponClass];
    const int element = DataBaseManager::getWeaponData(weapon, DataBaseManager::WEAPON_ATTR, 0);
    if (element >= 1 && element <= 8) m_iWeaponElement[i] = kElementByKind[element];
    const int category = PDM::m_iTrainingCategory;
    // The test does not look at i, so a training category overrides the weapon of all four
    // hunters, not just the local one. Category 5 reads entry 5 - 3 = 2, the twin swords; 9 reads
    // entry 6, the last.
    if (PDM::m_bTutorialFlag && category >= kFirstTrainingCategory && category <= 9) {
      m_iWeaponType[i] = kKindByTraining[category - kFirstTrainingCategory];
      m_iWeaponElement[i] = 0;
      m_bTrainingWeapon = true;
    }
  }
  m_iPlayerNum = PDM::m_iBattlePlayerNum;
}

void StateAction::initName() {
  m_iNameFontSize = kNameFontSize;
  if (m_actionUI != nullptr) {
    m_actionUI->setPlayerName(m_sPlayerName[0], m_sPlayerName[1], m_sPlayerName[2],
                              m_sPlayerName[3]);
  }
  GraphicsMC* g = getGraphicsMC();
  for (int i = 0; i < kPlayerCount; ++i) {
    const int characters = String::stringLength(m_sPlayerName[i].toCharArray(), nullptr, nullptr);
    // The width is reckoned from the character count, not measured: a name of five characters asks
    // for 5 x 13 = 65. The height allows for two lines, 26.
    int width = ImageString::getBitmapSize(characters * kNameFontSize);
    int height = ImageString::getBitmapSize(2 * kNameFontSize);
    // The sizes are stored before the texture call, which gets the addresses of the locals;
    // whatever it writes there does not reach the members or the HUD.
    m_iNameWidth[i] = width;
    m_iNameHeight[i] = height;
    if (m_actionUI != nullptr) {
      m_actionUI->setNameWidth(width, i);
      m_actionUI->setNameHeight(height, i);
    }
    // No text textures on this platform: the slot is emptied.
    if (g != nullptr) {
      g->setTexture(kNameTextureSlot + i, MCTextureTable::createInstanceString(
                                              m_sPlayerName[i], &width, &height, kNameFontSize));
    }
  }
}

void StateAction::initTime() {
  m_iTimeMinute = 3;
  m_iTimeSecond = 0;
  m_fTimeHundredth = 0.0f;
  // The same three minutes as the clock fields above, in hundredths: 3 x 60 x 100 = 18000. Change
  // both together.
  m_iTimeLimit = kTimeLimit;
}

void StateAction::setButton(MenuButton* button, int x, int y, String label, int textureSlot) {
  if (button == nullptr) return;
  button->setGraphics(getGraphicsMC());
  button->setTextureNum(textureSlot);
  button->setDrawRect(x, y, 152, 48);
  // The two faces of the button lie side by side on the sheet, each 152 by 48: the plain one from
  // x 0, the selected one from x 152.
  button->setClipRect(0, 216, 152, 48);
  button->setClipRectSelect(152, 216, 152, 48);
  button->setString(label, 1024);
}

void StateAction::setImage(Image* image, int x, int y, int srcX, int srcY, int w, int h,
                           int textureSlot) {
  if (image == nullptr) return;
  image->setGraphics(getGraphicsMC());
  image->setTextureNum(textureSlot);
  // One width and height serve both rectangles, so the picture is drawn at its size on the sheet,
  // without scaling.
  image->setDrawRect(x, y, w, h);
  image->setClipRect(srcX, srcY, w, h);
}

bool StateAction::checkTouchScreen() {
  TouchManager* touches = getTouchManager();
  if (touches == nullptr) return false;
  for (int i = 0; i < 5; ++i) {
    if (touches->getEnableTouchPoint(i) != nullptr) return true;
  }
  return false;
}

// A shared hunt that is suspended comes through here twice, from suspend and again from the
// destructor, so anything added must bear being repeated. The name labels, in slots 75 to 78, lie
// beyond the range emptied here.
void StateAction::release() {
  if (m_soundManager != nullptr) {
    for (int cue : kMusicCues) m_soundManager->release(cue);
  }
  if (GraphicsMC* g = getGraphicsMC()) {
    for (int slot = 0; slot < kReleasedTextureSlots; ++slot) g->setTexture(slot, nullptr);
  }
  m_bReleased = true;
}

// A shared hunt cannot wait for one device, so it is given up for the error screen. A solo hunt is
// kept and merely paused.
void StateAction::suspend() {
  if (m_bMultiPlay) {
    if (m_soundManager != nullptr) m_soundManager->stopBGM();
    release();
    // Without a transport there is no session to leave; the hunt still ends.
    if (IAdHocNetworkManager* adHoc = getAdHocNetworkManager()) {
      if (m_networkManager != nullptr) {
        // The cancel notice has to go out before the session is destroyed, since it travels over
        // that session.
        m_networkManager->sendAllReadyState(adHoc->getLocalPeerId(), READY_STATE_CANCEL);
      }
      adHoc->destroySession();
    }
    StateAdHocMatchError* error = new (std::nothrow) StateAdHocMatchError();
    if (error != nullptr) setNextState(error->initialize());
    return;
  }
  m_bShowImage[2] = true;
  // Picture, hunt and sound are paused together; m_bSoundPause records that the sound was stopped
  // along with the rest.
  m_bPause = true;
  if (m_soundManager != nullptr) m_soundManager->pause();
  m_bSoundPause = true;
}

// Binds the session's peers to the hunters in list order. The list is a copy, but the entries it
// points to are taken over and deleted here, so the caller must not use them afterwards.
void StateAction::initializeMultiPlay(INetworkManager* transport, std::list<NetworkPlayer*> players,
                                      String ownId) {
  if (m_networkManager != nullptr) {
    m_networkManager->setManager(transport);
    m_networkManager->resetPacket();
  }
  // The hunt has four hunters: entries beyond them are freed unbound.
  int bound = 0;
  while (!players.empty()) {
    NetworkPlayer* entry = players.front();
    players.pop_front();
    if (entry != nullptr && bound < kPlayerCount) {
      Player* player = m_players[bound];
      if (player != nullptr) {
        player->setNetworkManager(m_networkManager);
        // The entry with this device's own peer id is the local hunter; the others become
        // teammates.
        player->setTeammate(!(entry->m_sPeerId == ownId));
        player->setCpu(false);
      }
      if (m_actionUI != nullptr) m_actionUI->setPlayer(player, bound);
      if (m_networkManager != nullptr) {
        m_networkManager->setPlayer(player, entry->m_sPeerId);
        m_networkManager->m_actionUI = m_actionUI;
        m_networkManager->m_effectManager = m_effectManager;
      }
      // Counts bound entries, not list positions: a null entry takes no hunter, so the next peer
      // moves up into its place.
      ++bound;
    }
    delete entry;
  }
  m_iSessionPlayerNum = bound;
  // All four hunters are marked as networked, including those no peer was bound to; only the bound
  // ones had their CPU control switched off above.
  for (Player* player : m_players) {
    if (player != nullptr) player->setNet(true);
  }
  // From here on suspend ends the hunt instead of pausing it, and the destructor leaves the
  // equipped drinks alone.
  m_bMultiPlay = true;
  m_bStandBy = false;
  initialize();
}
