// The hunter's set-up for a hunt and its player table.

#include "data/DataBaseManager.h"
#include "data/GameFiles.h"
#include "data/PlayerDataManager.h"
#include "engine/Sphere.h"
#include "engine/files/ByteDataControl.h"
#include "engine/graphics/Figure.h"
#include "engine/graphics/GraphicsMC.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/ItemData.h"
#include "hunt/Player.h"

namespace {

const char kParamFile[] = "skarnh/script/player/player.dat";
const char kMotionFile[] = "skarnh/pl/m_pl";

// Row types of the player table (column 0); the walk ends at kRowEnd.
enum eParamRow : int {
  // The value in column 0 decides what the other columns mean. In rows marked per weapon kind,
  // column 1 holds the kind and the values start at column 2.
  ROW_MAX_HP = 0,
  ROW_MAX_STUN = 2,
  ROW_AILMENT_LIMITS = 3,
  ROW_GUARD_LEVELS = 4,  // per weapon kind
  ROW_SPHERE_RADIUS = 5,
  ROW_RUN_SPEED = 6,  // per weapon kind
  ROW_ITEM_COUNT = 7,
  ROW_UNREAD_PAIR = 8,
  ROW_CRITICAL = 9,
  ROW_UNREAD_VALUE = 10,
  ROW_GUARD_FACTORS = 11,  // per weapon kind
  ROW_SKILL_POINTS = 14,   // per weapon kind
  ROW_END = 9999,
};

constexpr int kFigureFlag4 = 4;
// The figure slot of the local hunter's body model that the afterimages show.
constexpr int kZanzouFigureSlot = 15;
constexpr int kDrinkDouble = 0;  // doubles the defence
constexpr int kDrinkArmour = 3;  // the defence x 2.5
constexpr int kStartContinues = 2;
constexpr int kStartItemMax = 10;
constexpr int kShadowFigure = 59;
constexpr int kShadowTexture = 26;
constexpr float kRunSpeedSkillBonus = 0.44f;
// The rapid-hit goal of each weapon kind: 10 for every kind.
constexpr int kRapidHitGoal[WEAPON_TYPE_COUNT] = {10, 10, 10, 10, 10, 10, 10};

IFileSystem* files() { return GameFiles::getFileSystem(); }

// The table holds whole numbers, so fractions are stored scaled: 15 read as tenths is 1.5, and 25
// read as hundredths is 0.25.
float tenths(int value) { return static_cast<float>(value) / 10.0f; }
float hundredths(int value) { return static_cast<float>(value) / 100.0f; }

}  // namespace

// Prepares the hunter for a hunt. Weapon, HUD, camera, target, field, items and teammates must
// already be set, because they are handed on to the weapon here. The order matters: the weapon
// comes before the player table, which writes into it, and the table comes before skill points,
// run speed, items and HP, which build on its values.
void Player::initialize() {
  const int slot = m_iNumber;
  const int armor = PlayerDataManager::getBattlePlayerArmor(slot);
  const bool local = slot == PlayerDataManager::m_iBattlePlayerID;

  // 1. Rating, continues, the afterimage figure's graphics, counters, skills.
  m_bNoValuation = false;
  // In extra mode the hunter starts with no continues.
  m_iContinues = PlayerDataManager::m_bExtraMode ? 0 : kStartContinues;
  m_iContinuesAtStart = kStartContinues;
  if (m_zanzouFigure != nullptr) m_zanzouFigure->setGraphics(getGraphics());
  m_iTotalDamage = 0;
  m_iGauge = 0;
  m_iCounterPoint = 0;
  m_iGaugeStock = 0;
  m_iRapidHitCount = 0;
  if (m_eWeaponType >= 0 && m_eWeaponType < WEAPON_TYPE_COUNT) {
    m_iRapidHitGoal = kRapidHitGoal[m_eWeaponType];
  }
  // Cleared first, so skills of armour worn in an earlier hunt do not linger.
  for (uint8_t& skill : m_bArmorSkill) skill = 0;
  for (int column = DataBaseManager::ARMOR_SKILL1; column <= DataBaseManager::ARMOR_SKILL3;
       ++column) {
    const int skill = DataBaseManager::getArmorData(armor, column, 0);
    // Values outside the known skills are ignored, which also keeps the index within the array.
    if (skill >= 0 && skill < ARMOR_SKILL_COUNT) m_bArmorSkill[skill] = 1;
  }

  // 2. Flags.
  m_bNoItemUsed = true;
  m_bUntouched = true;
  m_iArmor = 0;
  m_bHuntCleared = false;
  m_bFastGaugeDrain = false;
  m_bDown = false;
  m_bRestoreWeaponFrame = false;
  m_bStartEscape = false;
  m_bDrawJudge = false;
  m_bAutoGuarded = false;
  m_bCounterChance = false;
  m_bTimeOver = false;
  m_bSkill = false;
  m_bInvincible = false;
  m_bCounterMode = false;
  m_bKairiki = false;
  m_bNintai = false;
  m_bEraseInterface = false;
  m_bStop = false;
  m_bCombo = false;
  m_bHitLanded = false;
  m_bGuardBroken = false;
  m_bVisible = true;
  m_bEnableDraw = true;
  m_iMaxItem = kStartItemMax;
  m_iItemCount = kStartItemMax;
  m_iStunPoint = 0;
  m_iInterfaceAlpha = 255;
  m_iInterfaceBgAlpha = 100;
  m_iAttackType = -1;
  m_iNextAction = PLAYER_ACTION_NONE;
  m_iCurrentAction = PLAYER_ACTION_NONE;
  m_chargeEffect = nullptr;
  m_iNpcState = 1001;
  setScale(1.0f);
  switch (m_eWeaponType) {
    case WEAPON_TYPE_CLAYMORE:
    case WEAPON_TYPE_BOW:
    case WEAPON_TYPE_HAMMER:
    case WEAPON_TYPE_LANCE:
      m_fAnimationSpeed = 0.2f;
      break;
    case WEAPON_TYPE_SWORD:
      m_fAnimationSpeed = 0.3f;
      break;
    default:  // the gunlance and the dual swords keep theirs
      break;
  }

  // 3. Graphics slots of the player's number.
  m_iBodyFigure = slot;
  m_iBodyTexture = slot;
  if (m_weapon != nullptr) {
    // Each player gets its own block of slots. Number 0 takes figures 7 and 8 and textures 12 to
    // 14, number 1 takes figures 9 and 10 and textures 15 to 17. Number 3 ends at figure 14, just
    // below the afterimage slot 15, so a higher number would run into it.
    m_weapon->setFigureNumber1(7 + 2 * slot);
    m_weapon->setFigureNumber2(8 + 2 * slot);
    m_weapon->setActionTableNumber1(5 + 2 * slot);
    m_weapon->setActionTableNumber2(6 + 2 * slot);
    m_weapon->setTextureNumber1(12 + 3 * slot);
    m_weapon->setTextureNumber2(13 + 3 * slot);
    m_weapon->setTextureNumber3(14 + 3 * slot);
  }
  GraphicsMC* graphics = getGraphics();
  if (graphics != nullptr) {
    // Each armour has a separate model and texture for the bow.
    const bool bow = m_eWeaponType == WEAPON_TYPE_BOW;
    const String model = DataBaseManager::getArmorFileName(
        armor, bow ? DataBaseManager::ARMOR_MODEL_BOW : DataBaseManager::ARMOR_MODEL);
    const String texture = DataBaseManager::getArmorFileName(
        armor, bow ? DataBaseManager::ARMOR_TEXTURE_BOW : DataBaseManager::ARMOR_TEXTURE);
    graphics->readFigure(m_iBodyFigure, model, files());
    graphics->readTexture(m_iBodyTexture, texture, files());
    // Only the local hunter fills the afterimage slot. Another player doing so would replace the
    // local body model there.
    if (local) graphics->readFigure(kZanzouFigureSlot, model, files());
    graphics->readAction(0, String(kMotionFile), files());
  }
  setActionTableNumber(0);
  setFigure(m_iBodyFigure);
  addTexture(m_iBodyTexture);

  // 4. The weapon. It draws through the player's graphics, which nothing
  // else gives it.
  if (m_weapon != nullptr) {
    m_weapon->setGraphics(graphics);
    m_weapon->setUI(m_actionUI);
    m_weapon->setOwner(this);
    // Graphics, HUD and owner are given before the resources are read, and field and random source
    // before initialize(). Keep new setters on the matching side of these two calls.
    m_weapon->readResource();
    if (local) m_weapon->readZanzou();
    m_weapon->setField(m_field);
    m_weapon->setRandom(m_random);
    m_weapon->initialize();
    m_weapon->setCamera(m_camera);
    m_weapon->setTarget(m_target);
    m_weapon->setSoundManager(m_soundManager);
    for (int k = 0; k < kItemCount; ++k) m_weapon->setItemData(m_itemData[k], k);
    for (int k = 0; k < kTeammateCount; ++k) m_weapon->setTeammate(m_teammate[k], k);
    m_weapon->use(false);
    m_weapon->setElement2(m_eWeaponElement);
    // A weapon without an element keeps the second power it had.
    if (m_eWeaponElement != Weapon::ELEMENT2_NONE) {
      m_weapon->setPower2(DataBaseManager::getWeaponData(
          PlayerDataManager::getBattlePlayerWeapon(slot), DataBaseManager::WEAPON_ATTR_VALUE, 0));
    }
  }

  // 5. The two foot shadows.
  m_shadow[0] = m_shadow[1] = nullptr;
  // The pointers are cleared just above, so this creates new shadows. Left over from an earlier
  // hunt, they would only be made visible again.
  takeShadows();

  // 6. The stand, then the player table.
  changeWeaponAnimation(7, false);
  // Comes after the stand has been set, because the sphere row places the spheres at the bones of
  // the current pose.
  readParam();

  // 7. Skill points and the run speed by the armour skills.
  m_iSkillPoint = isUseArmorSkill(ARMOR_SKILL_SIX_POINTS) ? 6 : m_iSkillPointStart;
  // The table has just written the plain speed, so adding the bonus earlier would lose it. A speed
  // of 3.0 becomes 3.44.
  if (isUseArmorSkill(ARMOR_SKILL_FAST_RUN)) m_fRunSpeed = m_fRunSpeed + kRunSpeedSkillBonus;

  // 8. Items held, and the HUD's two item buttons.
  int held = 0;
  int buttons[2] = {-1, -1};
  for (int k = 0; k < kItemCount; ++k) {
    if (m_itemData[k] == nullptr) continue;
    // Replaces the count that the table may have given the item in readParam().
    m_itemData[k]->m_iCount = PlayerDataManager::getHaveItem(k);
    if (m_itemData[k]->m_iCount <= 0) continue;
    // The buttons take the first two items really held. Counts of 0, 3, 0, 5, 2 put items 1 and 3
    // on the buttons and make held 3. An unused button stays -1.
    if (held < 2) buttons[held] = k;
    ++held;
  }
  if (m_actionUI != nullptr) {
    m_actionUI->m_iItemButton[0] = buttons[0];
    m_actionUI->m_iItemButton[1] = buttons[1];
    m_actionUI->m_iHaveItemCount = held;
  }

  // 9. Defence, with the drinks outside replays and co-op; resistances of
  // the equipped armour for every player.
  const int level = m_bReplay ? PlayerDataManager::m_iReplayHaveArmor
                              : PlayerDataManager::getHaveArmor(armor) - 1;
  // The level is a row counted from 0, so an owned level of 3 reads row 2. A replay uses its
  // stored value without subtracting 1.
  m_iArmorDefence = DataBaseManager::getArmorData(armor, DataBaseManager::ARMOR_DEFENSE, level);
  if (m_bReplay || m_bNet) {
    m_iDefence = m_iArmorDefence;
  } else if (PlayerDataManager::getEquipDrink(kDrinkDouble)) {
    m_iDefence = m_iArmorDefence * 2;
  } else if (PlayerDataManager::getEquipDrink(kDrinkArmour)) {
    // The fraction is dropped: 45 becomes 112.
    m_iDefence = static_cast<int>(m_iArmorDefence * 2.5);
  } else {
    m_iDefence = m_iArmorDefence;
  }
  const int equipped = PlayerDataManager::m_iEquipArmor;
  const int equippedLevel = PlayerDataManager::getHaveArmor(equipped) - 1;
  static constexpr DataBaseManager::eDBArmorCategory kResistColumn[kElementCount] = {
      DataBaseManager::ARMOR_ID,  // unused: element 0 has no resistance
      DataBaseManager::ARMOR_RESIST_FIRE,
      DataBaseManager::ARMOR_RESIST_WATER,
      DataBaseManager::ARMOR_RESIST_ICE,
      DataBaseManager::ARMOR_RESIST_THUNDER,
      DataBaseManager::ARMOR_RESIST_DRAGON,
  };
  m_iResist[0] = 0;
  for (int e = 1; e < kElementCount; ++e) {
    // The indices follow kResistColumn, which makes 1 fire and 4 thunder. damage() and dengeki()
    // read the array in this same order, so the two must change together.
    m_iResist[e] = DataBaseManager::getArmorData(equipped, kResistColumn[e], equippedLevel);
  }

  // 10. Life, items, afterimages.
  m_iHp = m_iParamMaxHp;
  // Both values come from the table, so this has to follow readParam().
  m_iMaxHp = m_iParamMaxHp;
  m_bHaveItem = checkHaveItem();
  // Fresh records are inactive, so no afterimage of an earlier hunt is drawn.
  for (Zanzou& zanzou : m_zanzou) zanzou = Zanzou();
  if (m_zanzouFigure != nullptr) m_zanzouFigure->setFigure(kZanzouFigureSlot);
  if (local && m_zanzouFigure != nullptr) {
    m_zanzouFigure->setBlendMode(MCFigure::eBlendModeAdd);
    m_zanzouFigure->setCullingMode(MCFigure::eCullingModeBack);
  }

  // 11. The stand, the gauge, the lights and the colour.
  if (m_weapon != nullptr) changeWeaponAnimation(m_weapon->getAnimation_stop(), false);
  stop();
  if (m_bTrainingLesson) {
    // A lesson starts with a full gauge, and addCounterPoint() adds nothing while the full flag is
    // set.
    m_iGauge = m_iGaugeMax;
    m_bGaugeFull = true;
  }
  setFigureFlag(kFigureFlag4, false);
  if (m_weapon != nullptr) {
    m_weapon->setFigureFlag(kFigureFlag4, false);
    // The weapon shares the hunter's light objects, so the colours and blinking set in
    // Player::draw() reach it as well.
    m_weapon->m_light0 = m_light0;
    m_weapon->m_light1 = m_light1;
  }
  m_fLight0Intensity = 1.75f;
  m_fLight1Intensity = 1.0f;
  m_iLightColorR = 255;
  m_iLightColorG = 255;
  m_iLightColorB = 255;
  m_bBlink = false;
  m_bBlinkRising = true;
  // Must not be 0 if the blink is to be seen, since blinkChannel then returns plain 255.
  m_iBlinkPeriod = 20;
}

// Walks the player table row by row and stores each value by its row type. When a type occurs more
// than once, the later row wins. Values without a row keep what they had, so a missing table
// leaves all of them unchanged.
void Player::readParam() {
  ByteDataControl* table = GameFiles::readTable(String(kParamFile));
  if (table == nullptr) return;
  // The hunter owns its table. The old one is deleted only once the new one has been read, so a
  // failed read does not leave m_param dangling.
  delete m_param;
  m_param = table;

  const int kind = m_eWeaponType;
  for (int row = 0; row < table->getRowCount(); ++row) {
    const int type = table->getNumber(row, 0);
    // The walk stops at the end row or at the last row, whichever comes first.
    if (type == ROW_END) break;
    const int c1 = table->getNumber(row, 1);
    const int c2 = table->getNumber(row, 2);
    const int c3 = table->getNumber(row, 3);
    const int c4 = table->getNumber(row, 4);
    switch (type) {
      case ROW_MAX_HP:
        m_iParamMaxHp = c1;
        break;
      case ROW_MAX_STUN:
        m_iMaxStunPoint = c1;
        break;
      case ROW_AILMENT_LIMITS:
        m_iPoisonLimit = c1;
        m_iParalysisLimit = c2;
        m_iSleepLimit = c3;
        break;
      case ROW_GUARD_LEVELS:
        // Rows for other weapon kinds are passed over. The levels live in the weapon, where
        // damage() reads them to choose the guard class.
        if (c1 == kind && m_weapon != nullptr) {
          m_weapon->setGuardLevel(0, c2);
          m_weapon->setGuardLevel(1, c3);
        }
        break;
      case ROW_SPHERE_RADIUS: {
        // Brings the bones up to the current pose before their positions are read below.
        updatePostures();
        const int bones = getBoneCount();
        for (int i = 0; i < kSphereCount; ++i) {
          Sphere* sphere = m_sphere[i];
          if (sphere == nullptr) continue;
          sphere->m_fRadius = tenths(c1);
          *sphere->m_center = Vector3D{0.0f, 0.0f, 0.0f};
          // Sphere i follows bone i. Spheres beyond the last bone stay at the origin set just
          // above.
          if (i < bones) getBonePosition(i, sphere->m_center);
        }
        // Comes after the loop, because the loop gives every sphere the body radius and would
        // overwrite the weapon's size.
        if (m_weapon != nullptr) {
          // A weapon's sphere number outside the hunter's 30 is ignored.
          Sphere* first = getSphere(m_weapon->getSphereNumber());
          if (first != nullptr) first->m_fRadius = m_weapon->getSphereSize();
          // A negative number means that the weapon has no second sphere.
          if (m_weapon->getSphereNumber2() >= 0) {
            Sphere* second = getSphere(m_weapon->getSphereNumber2());
            if (second != nullptr) second->m_fRadius = m_weapon->getSphereSize();
          }
        }
        break;
      }
      case ROW_RUN_SPEED:
        if (c1 == kind) m_fRunSpeed = tenths(c2);
        break;
      case ROW_ITEM_COUNT: {
        // A slot outside the hunt's twelve is ignored.
        ItemData* item = getItemData(c1);
        if (item != nullptr) item->m_iCount = c2;
        break;
      }
      case ROW_UNREAD_PAIR:
        m_iParam8[0] = c1;
        m_iParam8[1] = c2;
        break;
      case ROW_CRITICAL:
        m_fCriticalRate = tenths(c1);
        m_fMikiriCriticalRate = tenths(c2);
        break;
      case ROW_UNREAD_VALUE:
        m_fParam10 = hundredths(c1);
        break;
      case ROW_GUARD_FACTORS:
        if (c1 == kind) {
          // The three factors are indexed by guard class, light first, and guard() multiplies the
          // damage by them: a table value of 40 lets 40 percent through.
          m_fGuardFactor[0] = hundredths(c2);
          m_fGuardFactor[1] = hundredths(c3);
          m_fGuardFactor[2] = hundredths(c4);
        }
        break;
      case ROW_SKILL_POINTS:
        // Only the starting value is kept here. initialize() uses 6 instead when the hunter has
        // the six-point skill.
        if (c1 == kind) m_iSkillPointStart = c2;
        break;
      default:
        break;  // other row types are skipped
    }
  }
}

// Makes sure both foot shadows exist and are visible. It can be called again: a shadow already
// held is shown, and one that could not be created is tried once more.
void Player::takeShadows() {
  for (int i = 0; i < 2; ++i) {
    if (m_shadow[i] != nullptr) {
      m_shadow[i]->setVisible(true);
      continue;
    }
    // The height is fixed at 0.1 and does not follow the hunter's own.
    Vector3D feet = {getPositionX(), 0.1f, getPositionZ()};
    m_shadow[i] =
        createEffect(&feet, kShadowFigure, -1, kShadowTexture, 0.0f, 1.0f, false,
                     i == 0 ? MCFigure::eBlendModeNotSet : MCFigure::eBlendModeAlpha, 1.0f);
    // createEffect may give no effect, and the hunter then goes without that shadow.
    if (m_shadow[i] != nullptr) m_shadow[i]->setScale(2.0f);
  }
}
