// The weapon-script interpreter: the table's row counts, one step of an
// action (its sections turned into records and applied in a fixed order),
// and the handlers the weapon runs itself.
#include <cstdint>
#include <new>

#include "data/GameFiles.h"
#include "data/PlayerDataManager.h"
#include "engine/Sphere.h"
#include "engine/files/ByteDataControl.h"
#include "engine/files/WholeFile.h"
#include "engine/graphics/PositionTransformer.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/Field.h"
#include "hunt/ItemData.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "hunt/SKNetworkManager.h"
#include "monsters/Monster.h"
#include "weapons/Weapon.h"

namespace {

// Column 0 tells the three kinds of row apart: up to 1000 is a data row, 9000 opens a block, 9999
// ends the table, and any other number above 1000 opens a section. A start frame above 1000 would
// therefore read as a section.
constexpr int kBlockRow = 9000;
constexpr int kEndRow = 9999;
constexpr int kDataRowMax = 1000;  // a data row's column 0 is a frame number
constexpr int kFirstSection = Weapon::SECTION_ANIMATION;
// On block and section rows this column holds a count that checkScriptMax writes over whatever the
// table had there. On data rows column 5 is an ordinary parameter and stays as loaded.
constexpr int kRowCountColumn = 5;
constexpr float kDefaultStep = 0.6f;
constexpr float kEscapeAttackMoveFactor = 3.0f;
constexpr float kDriftDistance = 6.0f;
constexpr float kEscapeMoveHeight = 0.2f;

// Sounds and effects of the sections.
constexpr int kSelfSoundCue = 29;
constexpr int kSkillCueHorizontal = 45;  // attack type 1
constexpr int kSkillCueVertical = 46;    // attack type 2
constexpr int kSkillCueVolume = 300;
constexpr int kStockEffectX = 164;
constexpr int kStockEffectStep = 18;
constexpr int kStockEffectY = 308;
constexpr int kTrailTexture = 26;
constexpr int kWhetstoneSharpness = 100;
constexpr int kBuffFrames = 1000;
// 16,777,216. Only the amount handed to recoverHp is held to this range, in both directions.
constexpr int kHealLimit = 1 << 24;
// Effect ids the co-op record carries, and what they are sent as.
constexpr int kRevivalEffect = 200;
constexpr int kPowerUpEffect = 277;
constexpr int kShockTrapEffect = 247;
constexpr int kBarrelBombEffect = 245;
constexpr int kSentShockTrap = 280;
constexpr int kSentBarrelBomb = 281;

// Also true for section codes the interpreter does not know. exeScript relies on that to step over
// such a section together with its data rows.
bool isSectionRow(int code) { return code > kDataRowMax && code != kBlockRow && code != kEndRow; }

// Table cells are outside input: what is made of them saturates at the
// ends of int (real tables never come near).
int whole(float value) {
  // NaN is the only value unequal to itself. Casting NaN or a float outside the range of int is
  // undefined in C++, so all three cases are answered before the cast. The upper test uses 2^31
  // because INT32_MAX has no exact float form.
  if (!(value == value)) return 0;
  if (value >= 2147483648.0f) return INT32_MAX;
  if (value <= -2147483648.0f) return INT32_MIN;
  return static_cast<int>(value);
}

// Callers do their sum or product in 64 bits first and narrow it here, so the arithmetic itself
// cannot wrap before the clamp.
int saturate(int64_t value) {
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int>(value);
}

}  // namespace

// ---- Tables ----

void Weapon::checkScriptMax(ByteDataControl* table) {
  // Null is accepted because readScriptTable passes on the result of a nothrow new unchecked. The
  // counts come only from column 0, so running this again on the same table gives the same
  // numbers.
  if (table == nullptr) return;
  const int rows = table->getRowCount();
  // Blocks: the rows up to the next block row or the end row.
  for (int row = 0; row < rows; ++row) {
    // A block's count takes in its section rows as well as their data rows. For a block row, a
    // section row, two data rows and the end row, the block gets 3 and the section gets 2.
    if (table->getNumber(row, 0) != kBlockRow) continue;
    int count = 0;
    for (int next = row + 1; next < rows; ++next) {
      const int code = table->getNumber(next, 0);
      if (code == kBlockRow || code == kEndRow) break;
      ++count;
    }
    table->setNumber(row, kRowCountColumn, count);
  }
  // Sections: the data rows that follow each section row of a block.
  for (int row = 0; row < rows; ++row) {
    if (!isSectionRow(table->getNumber(row, 0))) continue;
    int count = 0;
    // One comparison is enough to stop at the next section, block or end row, since all of them
    // lie above 1000. A negative column 0 still counts as a data row.
    for (int next = row + 1; next < rows && table->getNumber(next, 0) <= kDataRowMax; ++next) {
      ++count;
    }
    table->setNumber(row, kRowCountColumn, count);
  }
}

// Returns a table the caller owns, or null when there is no file system, the file cannot be read
// or memory runs out. The row counts are filled in here, so a table loaded this way is ready for
// exeScript.
static ByteDataControl* readScriptTable(const String& name) {
  IFileSystem* files = GameFiles::getFileSystem();
  if (files == nullptr) return nullptr;
  int size = 0;
  unsigned char* bytes = readWholeFile(files, name, &size);
  if (bytes == nullptr) return nullptr;
  ByteDataControl* table = new (std::nothrow) ByteDataControl(bytes, size);
  // The buffer is gone before the table is first read, so the table must not depend on these bytes
  // after its constructor.
  delete[] bytes;
  Weapon::checkScriptMax(table);
  return table;
}

// The weapon owns the table. The new one is loaded before the old one is deleted, but a failed
// load still replaces it: the member becomes null, and exeScript answers 1 for a null table.
void Weapon::readScript(String name) {
  ByteDataControl* table = readScriptTable(name);
  delete m_kindScript;
  m_kindScript = table;
}

// Same ownership and failure rule as readScript, for the second table the weapon keeps.
void Weapon::readKyoutuuScript(String name) {
  ByteDataControl* table = readScriptTable(name);
  delete m_commonScript;
  m_commonScript = table;
}

// ---- Firing and open windows ----

bool Weapon::isFire(float start) const {
  // True on the one step where the whole frame number reaches or passes the start. With a start of
  // 3, going from 2.4 to 3.0 fires and going from 3.0 to 3.6 does not. A step longer than one
  // frame still catches the starts it passes. For a row at frame 0 the previous frame must be -1,
  // since 0 is not below 0.
  return whole(m_fPrevFrame) < whole(start) && whole(m_fFrame) >= whole(start);
}

// Unlike isFire this holds for a span and compares the fractional frame. A start of 5 with a
// length of 3 is open from 5.0 up to but not including 8.0.
bool Weapon::isOpen(const MotionScriptParam& record) const {
  return record.start <= m_fFrame && m_fFrame < record.start + record.length;
}

// ---- One step ----

int Weapon::exeScript(ByteDataControl* table) {
  // The answer is 1 with no table, no owner or no block for the current action, and in those cases
  // the frame does not move. Otherwise it is what the evaluator's play returns, or 1 without an
  // evaluator.
  if (table == nullptr || m_owner == nullptr) return 1;
  MotionScript* evaluator = motionScript();
  const int action = m_owner->getCurrentAction();
  const int rows = table->getRowCount();

  // 1. The block of the action: block rows are stepped over by their row
  // counts; the search ends at the end row or the last row.
  int block = -1;
  for (int row = 0; row < rows;) {
    const int code = table->getNumber(row, 0);
    if (code == kEndRow) break;
    if (code == kBlockRow && table->getNumber(row, 1) == action) {
      block = row;
      break;
    }
    // For a block of another action the span leads straight to the next block row or the end row.
    // A count of zero or less still moves one row on, so the search cannot stand still.
    const int span = table->getNumber(row, kRowCountColumn);
    row += span > 0 ? span + 1 : 1;
  }
  if (block < 0) return 1;
  float step = kDefaultStep;
  // The block gives the number of its first hit row, and each hit section moves the number on by
  // its data rows. Starting from 20, a section of two rows uses 20 and 21, and the next section
  // starts at 22.
  int hitNumber = table->getNumber(block, 2);
  // The record arrays are kept from step to step and are not cleared. Zeroing the counts is what
  // hides records left by the previous step or action.
  for (int& count : m_iRecordCount) count = 0;

  // 2. The block's sections into records.
  int blockEnd = block + 1 + table->getNumber(block, kRowCountColumn);
  // A count that points past the table, or one that is negative, falls back to the end of the
  // table. A count of 0 is valid and gives an empty block.
  if (blockEnd > rows || blockEnd <= block) blockEnd = rows;
  for (int row = block + 1; row < blockEnd;) {
    const int code = table->getNumber(row, 0);
    if (!isSectionRow(code)) {
      ++row;
      continue;
    }
    int dataRows = table->getNumber(row, kRowCountColumn);
    if (dataRows < 0) dataRows = 0;
    // A section cannot reach past its own block, whatever its count column says, so fillRecord
    // reads only rows of this block.
    if (dataRows > blockEnd - row - 1) dataRows = blockEnd - row - 1;
    const int section = code - kFirstSection;
    if (section >= 0 && section < kSectionCount) {
      const int value = table->getNumber(row, 1);
      // Data rows beyond the record array are dropped, though the row index and the hit number
      // still move on by the full count.
      const int stored = dataRows < kSectionRecordCount ? dataRows : kSectionRecordCount;
      bool keep = true;
      if (code == SECTION_ARROW) {
        // Only the section of the charge level (or -1 in skill mode).
        keep = value == m_iLevel || (value == -1 && m_owner->isSkill());
      }
      // Records are written from index 0 each time, so a later section with the same code replaces
      // the earlier one. An arrow section for another charge level is not kept and leaves the
      // matching section's records and count alone.
      if (keep) {
        int kept = stored;
        if (code == SECTION_HIT && kept > kHitRowCount) kept = kHitRowCount;
        for (int i = 0; i < kept; ++i) {
          // hitNumber still has its value from before this section, and fillRecord adds the row
          // index to it. It may only be moved on after this loop.
          fillRecord(code, table, row, row + 1 + i, i, hitNumber, &m_records[section][i]);
        }
        m_iRecordCount[section] = kept;
      }
      // The animation section sets the speed in tenths of a frame: 10 gives a step of 1.0, and 0
      // keeps the default of 0.6. The step is worked out anew on each call.
      if (code == SECTION_ANIMATION && value != 0) step = static_cast<float>(value) / 10.0f;
      if (code == SECTION_HIT) hitNumber = saturate(static_cast<int64_t>(hitNumber) + dataRows);
    }
    row += dataRows + 1;
  }

  // Both helpers take a section code, not an index. records yields a pointer to the first record
  // of that section; how many are valid comes from count.
  auto records = [this](int code) { return m_records[code - kFirstSection]; };
  auto count = [this](int code) { return m_iRecordCount[code - kFirstSection]; };

  // 3 and 4. The sections act, unless the hit stop froze the action.
  if (!m_bHitStop) {
    // During a hit stop all of this is skipped, including the update of the previous frame, so
    // rows that were due still fire once the stop ends. The pose is still played, with the frame
    // standing still.
    if (count(SECTION_EFFECT) > 0) scriptEffect(records(SECTION_EFFECT), count(SECTION_EFFECT));
    if (count(SECTION_PARTS) > 0 && evaluator != nullptr) {
      evaluator->doutekiPolygon(this, count(SECTION_PARTS), m_fFrame, m_fPrevFrame,
                                records(SECTION_PARTS));
    }
    if (count(SECTION_SOUND) > 0) scriptSE(records(SECTION_SOUND), count(SECTION_SOUND));
    if (count(SECTION_CHARGE) > 0) scriptCharge(records(SECTION_CHARGE), count(SECTION_CHARGE));
    if (count(SECTION_RESET_HIT) > 0) {
      scriptResetHit(records(SECTION_RESET_HIT), count(SECTION_RESET_HIT));
    }
    // The flag stands for this step only. Left set, it would pull the previous frame back on later
    // steps and make rows fire again.
    m_bJumped = false;
    if (count(SECTION_FRAME_JUMP) > 0) {
      // The jump changes m_fFrame in the middle of the step. Effects, parts, sounds, charge and
      // hit resets have already used the old frame, while movement and everything after it use the
      // new one. Jumping from 20 back to 10 means a cancel row at 20 does not fire on this step.
      scriptFrameJump(records(SECTION_FRAME_JUMP), count(SECTION_FRAME_JUMP));
    }
    // A charge row that fired earlier in this step already counts here, so the hunter stops moving
    // on the very step the charge starts.
    if (count(SECTION_MOVE) > 0 && !m_bCharging && evaluator != nullptr) {
      float distance = evaluator->move(count(SECTION_MOVE), m_fFrame, records(SECTION_MOVE));
      if ((m_owner->m_bEscapeAttack != 0)) distance *= kEscapeAttackMoveFactor;
      if (distance != 0.0f) move(distance);
    }
    // Comes on top of the distance of the move section and needs no such section. It is not held
    // back by charging either.
    if (m_bDrift && (m_owner->m_bEscapeAttack != 0)) move(kDriftDistance);
    if (count(SECTION_ATTACK_ELEMENT) > 0) {
      scriptAttackElement(records(SECTION_ATTACK_ELEMENT), count(SECTION_ATTACK_ELEMENT));
    }
    if (count(SECTION_HIT) > 0 && evaluator != nullptr) {
      // The evaluator is given the current frame and the frame one step on, so a change of
      // animation speed also changes the span handed to the hit test.
      evaluator->hit(this, count(SECTION_HIT), m_fFrame, records(SECTION_HIT), m_fFrame + step);
    }
    if (count(SECTION_VIBE) > 0) scriptVibe(records(SECTION_VIBE), count(SECTION_VIBE));
    if (count(SECTION_CANCEL) > 0) {
      // Written only when the block has a cancel section; otherwise the value from an earlier step
      // stays in place.
      m_fCancelResult = scriptCancel(records(SECTION_CANCEL), count(SECTION_CANCEL));
    }
    if (count(SECTION_ESCAPE) > 0) scriptEscape(records(SECTION_ESCAPE), count(SECTION_ESCAPE));
    if (count(SECTION_CPU_CANCEL) > 0) {
      scriptCpuCancel(records(SECTION_CPU_CANCEL), count(SECTION_CPU_CANCEL));
    }
    if (count(SECTION_ARROW) > 0) scriptArrow(records(SECTION_ARROW), count(SECTION_ARROW));
    if (count(SECTION_CHANGE_PARAM) > 0) {
      scriptChangeParam(records(SECTION_CHANGE_PARAM), count(SECTION_CHANGE_PARAM));
    }
    if (count(SECTION_INVINCIBLE) > 0) {
      scriptInvincible(records(SECTION_INVINCIBLE), count(SECTION_INVINCIBLE));
    }
    if (count(SECTION_USE_ITEM) > 0)
      scriptUseItem(records(SECTION_USE_ITEM), count(SECTION_USE_ITEM));
    if (count(SECTION_ZANZOU) > 0) scriptZanzou(records(SECTION_ZANZOU), count(SECTION_ZANZOU));
    if (count(SECTION_FLASH) > 0) scriptFlash(records(SECTION_FLASH), count(SECTION_FLASH));
    if (count(SECTION_ANTEN) > 0) scriptAnten(records(SECTION_ANTEN), count(SECTION_ANTEN));
    if (count(SECTION_STAMINA) > 0) scriptStamina(records(SECTION_STAMINA), count(SECTION_STAMINA));
    if (count(SECTION_ESCAPE_MOVE) > 0) {
      scriptEscapeMove(records(SECTION_ESCAPE_MOVE), count(SECTION_ESCAPE_MOVE));
    }
    // A jump sets the previous frame just below the target, so a row that
    // starts there fires on the next step.
    m_fPrevFrame = m_bJumped ? m_fFrame - 1.0f : m_fFrame;
  }

  // 5. The pose.
  const int result = evaluator != nullptr ? evaluator->play(m_owner, count(SECTION_ANIMATION),
                                                            m_fFrame, records(SECTION_ANIMATION))
                                          : 1;

  // 6. The charge hold: only this device's hunter holds one.
  if (m_bChargeHold) {
    // This runs before the frame is advanced. The frame stands still while the hold lasts, and a
    // hold released here lets it move on within the same step.
    bool ends = false;
    if (!isLocalHunter()) {
      // Both flags are dropped for a hunter played elsewhere, so the action runs on without
      // waiting. The tests below then see no hold.
      m_bChargeHold = false;
      m_bCharging = false;
    } else if (m_owner->m_bReplay) {
      // A replay must not look at the fingers of whoever is watching, so the end of the hold comes
      // from the recording.
      ends = isRecordedChargeEnd();
    } else if (checkTouch_count() == 0) {
      ends = true;
      markChargeEnd();
    }
    if (ends) {
      m_owner->deleteChargeEffect();
      m_bChargeHold = false;
      m_bCharging = false;
    } else if (m_bChargeHold && m_iLevel == m_iMaxLevel && m_bChargeStopsAtTop) {
      // A kind whose charge stops at the top swings on at once; the glow
      // plays out its top animation.
      m_bChargeHold = false;
      m_bCharging = false;
    }
  }

  // 7.
  if (!m_bHitStop && !m_bChargeHold) m_fFrame += step;

  // 8. A bounce off a hard part.
  if (m_bBouncePending) {
    m_owner->setState(PLAYER_STATE_KEN_HAJIKARE);
    // Frame 0 with a previous frame of -1 lets rows at frame 0 of the next action fire. This has
    // to follow the advance of the frame, or the new action would begin one step late.
    m_fFrame = 0.0f;
    m_fPrevFrame = -1.0f;
    deleteKidouEffect();
    m_bBouncePending = false;
  }
  return result;
}

// One data row into the record of its section.
void Weapon::fillRecord(int code, ByteDataControl* table, int sectionRow, int row, int index,
                        int hitNumber, MotionScriptParam* p) {
  MotionScript* evaluator = motionScript();
  if (evaluator == nullptr) return;
  int c[8];
  // Column 0 is the start frame, while the meaning of the others depends on the section. Values
  // the whole section shares are read from its section row instead.
  for (int i = 0; i < 8; ++i) c[i] = table->getNumber(row, i);
  const float start = static_cast<float>(c[0]);
  switch (code) {
    case SECTION_ANIMATION: {
      // Only the sign of column 5 matters: below zero, zero and above zero pick the three action
      // tables in that order.
      const int actionTable = c[5] < 0    ? m_iActionTable0
                              : c[5] == 0 ? m_iActionTable1
                                          : m_iActionTable2;
      evaluator->setAnimationParam(
          p, start, static_cast<float>(c[1]), c[2] > 0 ? static_cast<float>(c[2]) / 10.0f : 0.0f,
          c[3] > 0 ? static_cast<float>(c[3]) / 10.0f : 0.0f, c[4], actionTable);
      break;
    }
    case SECTION_MOVE:
      evaluator->setMoveParam(p, start, static_cast<float>(c[1]), static_cast<float>(c[2]),
                              static_cast<float>(c[3]), true, hitNumber);
      break;
    case SECTION_PARTS:
      evaluator->setDoutekiPolygonParam(p, start, c[1], c[2]);
      break;
    case SECTION_HIT: {
      // A level outside the power table counts as factor 1. With a power of 200, a column value of
      // 150 percent and a factor of 1.5, the hit gets 200 * 150 / 100 * 1.5 = 450, cut to a whole
      // number.
      const float factor =
          m_iLevel >= 0 && m_iLevel < kPowerLevelCount ? m_fPowerLevel[m_iLevel] : 1.0f;
      const int power =
          whole(static_cast<float>(m_iPower) * static_cast<float>(c[4]) / 100.0f * factor);
      // Read from the section row, so all hits of the section share the setting.
      const bool flash = table->getNumber(sectionRow, 3) == 1;
      evaluator->setHitParam(p, start, static_cast<float>(c[1]), c[2], power, c[3],
                             static_cast<float>(c[5]) / 10.0f, flash ? 1 : 0,
                             saturate(static_cast<int64_t>(hitNumber) + index),
                             static_cast<float>(c[7]) / 10.0f, static_cast<float>(c[6]));
      break;
    }
    case SECTION_SOUND:
      evaluator->setSEParam(p, start, c[1], c[2]);
      break;
    case SECTION_VIBE:
      evaluator->setVibeParam(p, start, c[1]);
      break;
    case SECTION_EFFECT:
      evaluator->setEffectParam(p, start, c[1], static_cast<float>(c[2]), static_cast<float>(c[3]),
                                static_cast<float>(c[4]), static_cast<float>(c[5]));
      break;
    case SECTION_CANCEL:
      evaluator->setCancelParam(p, start, c[1], c[2], c[3]);
      break;
    case SECTION_ESCAPE:
      evaluator->setEscapeParam(p, start);
      break;
    case SECTION_ARROW: {
      // The level factor is cut to a whole number here, unlike for hits: 2.5 counts as 2. In skill
      // mode it is 1 whatever the level.
      const float level = m_owner->isSkill()
                              ? 1.0f
                              : static_cast<float>(m_iLevel >= 0 && m_iLevel < kPowerLevelCount
                                                       ? static_cast<int>(m_fPowerLevel[m_iLevel])
                                                       : 1);
      // The percentage sits in the section row and applies to all arrows of the section. A power
      // of 200 at 50 percent with a factor of 2.5 gives 200 * 0.5 * 2 = 200.
      const float power = static_cast<float>(m_iPower) *
                          (static_cast<float>(table->getNumber(sectionRow, 4)) / 100.0f) * level;
      evaluator->setArrowParam(p, start, static_cast<float>(c[1]), static_cast<float>(c[2]),
                               static_cast<float>(c[3]), static_cast<float>(c[4]), power,
                               table->getNumber(sectionRow, 2));
      break;
    }
    case SECTION_FRAME_JUMP:
      evaluator->setFrameJumpParam(p, start, c[1], c[2]);
      break;
    case SECTION_RESET_HIT:
      evaluator->setResetHitParam(p, start, c[1]);
      break;
    case SECTION_CHANGE_PARAM:
      evaluator->setChangeParam(p, start, c[1], c[2]);
      break;
    case SECTION_INVINCIBLE:
      // scriptInvincible subtracts the start from this column, so it works as an end frame and not
      // as a duration.
      evaluator->setInvincible(p, start, static_cast<float>(c[1]));
      break;
    case SECTION_USE_ITEM:
      evaluator->setUseItem(p, start, c[1]);
      break;
    case SECTION_CHARGE:
      evaluator->setCharge(p, start);
      break;
    case SECTION_ZANZOU:
      evaluator->setZanzou(p, start, static_cast<float>(c[1]));
      break;
    case SECTION_FLASH:
      evaluator->setFlash(p, start);
      break;
    case SECTION_ANTEN:
      // The last two columns are hundredths: 50 becomes 0.5. The span in column 1 stays in frames.
      evaluator->setAnten(p, start, static_cast<float>(c[1]), static_cast<float>(c[2]) / 100.0f,
                          static_cast<float>(c[3]) / 100.0f);
      break;
    case SECTION_STAMINA:
      evaluator->setStamina(p, start, c[1]);
      break;
    case SECTION_ESCAPE_MOVE:
      evaluator->setEscapeMoveParam(p, start, static_cast<float>(c[1]));
      break;
    case SECTION_ATTACK_ELEMENT:
      evaluator->setAttackElement(p, c[0], c[1]);
      break;
    case SECTION_CPU_CANCEL:
      evaluator->setCpuEscapeParam(p, start, c[1]);
      break;
    default:
      break;
  }
}

// ---- Handlers ----

void Weapon::scriptEffect(MotionScriptParam* records, int count) {
  // Computer-controlled hunters make no effects from their scripts, and so send none to other
  // players from here.
  if (m_owner->isCpu()) return;
  for (int i = 0; i < count; ++i) {
    const MotionScriptParam& r = records[i];
    if (!isFire(r.start)) continue;
    const int id = r.number1;
    Vector3D at = *m_owner->getPosition();
    const float rotation = m_owner->getMovementRotate();
    // Negative ids are effects built here, and ids from 0 up are handed to the target monster.
    // These two are the looping trails; deleteKidouEffect runs before either pointer is set again.
    if (id == -1 || id == -2) {
      deleteKidouEffect();
      at.y = r.value2;
      const bool first = id == -1;
      Effect* trail = createKidouEffect(&at, first ? 46 : 48, first ? 40 : 42, first ? 250 : 300);
      if (trail == nullptr) continue;
      trail->setFrame(r.value1);
      trail->setScale(r.value3);
      trail->setRotateZ(r.value4);
      trail->setRotateY(m_owner->getRotateY());
      if (first) {
        m_trailA = trail;
      } else {
        m_trailB = trail;
      }
    } else if (id == -3) {
      // Set on the ground at a distance of value1 along the movement rotation. Without a
      // transformer it appears at the weapon's own position.
      Vector3D ground = {getPositionX(), 0.0f, getPositionZ()};
      Vector3D out = ground;
      if (m_transformer != nullptr)
        m_transformer->transformPosition(&ground, rotation, r.value1, &out);
      out.y = 0.0f;
      m_owner->createEffect(&out, 29, 25, kTrailTexture, 0.5f, 3.0f, true, MCFigure::eBlendModeNone,
                            1.0f);
    } else if (id == -4) {
      at.y = 9.0f;
      Effect* effect = m_owner->createEffect(&at, 49, -1, kTrailTexture, 10.0f, 30.0f, false,
                                             MCFigure::eBlendModeNotSet, 1.0f);
      if (effect == nullptr) continue;
      effect->forward(15.0f, rotation);
      effect->setDeleteTime(20);
      // This effect is tied to the monster through setHitMonster, which sets it apart from the
      // thrown flash below.
      effect->setHitMonster(m_target, 0, 10.0f);
      effect->setPower2(5.0f);
      effect->setElement2(ELEMENT2_POISON);
      effect->setElementPower(-1);
    } else if (id == -5) {
      at.y = 9.0f;
      Effect* effect = m_owner->createEffect(&at, 50, -1, kTrailTexture, 2.0f, 15.0f, false,
                                             MCFigure::eBlendModeNotSet, 1.0f);
      if (effect == nullptr) continue;
      effect->forward(8.0f, rotation);
      effect->jump(6.0f, 0.8f, true, false);
      effect->setNextAnimation(1);
      effect->setDeleteTime(16);
      effect->flash();
      SKNetworkManager* network = m_owner->getNetworkManager();
      if (m_owner->isNet() && network != nullptr) {
        // The flash goes out with effect id -1 and a third argument of 1. The effects placed
        // through the monster are sent the other way round, with their id and -1.
        network->setSendEffect(-1, &at, 1, m_owner->getNumber());
      }
    } else if (id >= 0 && m_target != nullptr) {
      const int bone = r.number2;
      // Without a bone the effect starts at the weapon's position; with one it starts at that bone
      // of the weapon.
      Vector3D place = *getPosition();
      if (bone >= 0) {
        // A bone past the spheres or the model: the row is ignored.
        Sphere* sphere = getHitSphere(bone);
        if (sphere == nullptr || bone >= getBoneCount()) continue;
        *sphere->m_center = Vector3D{0.0f, 0.0f, 0.0f};
        // The centre of the hit sphere itself serves as the output, so the row also moves that
        // sphere to the bone.
        getBonePosition(bone, sphere->m_center);
        place = *sphere->m_center;
      }
      Effect* effect = m_target->addEffect(id, &place, rotation, bone, m_owner, m_target);
      if (effect == nullptr) continue;
      effect->setMonster(m_target);
      if (id == kShockTrapEffect) effect->m_bSibireWana = 1;
      if (id == kBarrelBombEffect) effect->m_bTaruBakudan = 1;
      if (r.value2 > 0.0f && m_actionUI != nullptr) {
        m_actionUI->showTrapIcon(m_owner->getNumber(), m_owner->getPositionX(),
                                 m_owner->getPositionZ());
      }
      SKNetworkManager* network = m_owner->getNetworkManager();
      if (m_owner->isNet() && network != nullptr) {
        // Only four ids are passed on: 200 and 277 unchanged, 247 as 280 and 245 as 281. The rest
        // keep -1 and stay on this device.
        int sent = -1;
        if (id == kRevivalEffect || id == kPowerUpEffect) sent = id;
        if (id == kShockTrapEffect) sent = kSentShockTrap;
        if (id == kBarrelBombEffect) sent = kSentBarrelBomb;
        if (sent >= 0)
          network->setSendEffect(sent, m_owner->getPosition(), -1, m_owner->getNumber());
      }
    }
  }
}

// Makes a looping trail and returns null if the owner could not create it. The caller stores the
// pointer in m_trailA or m_trailB and sets the frame, scale and rotation itself.
Effect* Weapon::createKidouEffect(Vector3D* position, int figure, int action, int alpha) {
  Effect* trail = m_owner->createEffect(position, figure, action, kTrailTexture, 1.0f, 30.0f, false,
                                        MCFigure::eBlendModeNotSet, 1.0f);
  if (trail == nullptr) return nullptr;
  fadeKidouEffect(trail, alpha);
  trail->setAnimationSpeed(1.0f);
  trail->setFigureFlag(4, true);
  trail->setLoop(true);
  return trail;
}

void Weapon::scriptSE(MotionScriptParam* records, int count) {
  for (int i = 0; i < count; ++i) {
    const MotionScriptParam& r = records[i];
    if (!isFire(r.start)) continue;
    // -1 plays the hunter's own cue directly, heard from the camera. Other numbers are handed to
    // the monster, so without a target they stay silent.
    if (r.number1 == -1) {
      if (m_soundManager != nullptr && m_camera != nullptr) {
        m_soundManager->playSE(kSelfSoundCue, r.number2, m_owner->getPosition(), m_camera->m_eye);
      }
    } else if (m_target != nullptr) {
      m_target->addSound(r.number1, r.number2, m_owner->getPosition());
    }
  }
}

void Weapon::scriptCharge(MotionScriptParam* records, int count) {
  for (int i = 0; i < count; ++i) {
    if (!isFire(records[i].start)) continue;
    // The two flags part ways later: m_bChargeHold freezes the frame, while m_bCharging marks the
    // charge itself and can outlast the hold when the hunter runs. The row does not fire again
    // while frozen, because the previous frame has caught up.
    m_bCharging = true;
    m_bChargeHold = true;
    m_fChargeStartFrame = m_fFrame;
    m_owner->setChargeTime(0);
  }
}

void Weapon::scriptResetHit(MotionScriptParam* records, int count) {
  for (int i = 0; i < count; ++i) {
    // Runs ahead of the hit section, so a hit number cleared here is clear for the hit test of the
    // same step.
    if (isFire(records[i].start)) setHitParam(records[i].number1, false);
  }
}

void Weapon::scriptFrameJump(MotionScriptParam* records, int count) {
  for (int i = 0; i < count; ++i) {
    const MotionScriptParam& r = records[i];
    if (!isFire(r.start)) continue;
    // number2 is the limit of jumps and a negative value means no limit. With 2 the row jumps at
    // counts 0 and 1 and lets the action run on at 2. The count is shared by all jump rows and is
    // not reset here, and unlimited jumps raise it too.
    if (m_iJumpCount < r.number2 || r.number2 < 0) {
      m_fFrame = static_cast<float>(r.number1);
      m_bJumped = true;
      ++m_iJumpCount;
    }
  }
}

void Weapon::scriptAttackElement(MotionScriptParam* records, int count) {
  for (int i = 0; i < count; ++i) {
    const MotionScriptParam& r = records[i];
    if (!isFire(r.start)) continue;
    const int type = r.number1;
    m_owner->setAttackType(type);
    // Types 1 and 2 are the skill attacks; other types are only noted on the owner. This section
    // acts before the hits, so they see the new type in the same step.
    if (type != 1 && type != 2) continue;
    if (!m_owner->m_bTrainingLesson) {
      if (!(m_owner->m_bSkillCost != 0)) {
        // The first skill row of an escape attack is free.
        m_owner->m_bSkillCost = 1;
      } else {
        const int points = m_owner->getSkillPoint() - 1;
        m_owner->setSkillPoint(points);
        if (m_actionUI != nullptr) {
          // The effect lands on the stock just spent. Going from 3 points to 2 puts it at x = 2 *
          // 18 + 164 = 200.
          m_actionUI->createEffect(SKActionUI::UI_EFFECT_STOCK_SPENT,
                                   points * kStockEffectStep + kStockEffectX, kStockEffectY);
        }
      }
    }
    if (m_soundManager != nullptr) {
      m_soundManager->play(type == 2 ? kSkillCueVertical : kSkillCueHorizontal, false,
                           kSkillCueVolume);
    }
  }
}

void Weapon::scriptVibe(MotionScriptParam* records, int count) {
  if (m_owner->isCpu() || m_camera == nullptr) return;
  for (int i = 0; i < count; ++i) {
    if (isFire(records[i].start)) m_camera->shake(static_cast<float>(records[i].number1));
  }
}

float Weapon::scriptCancel(MotionScriptParam* records, int count) {
  float result = -1.0f;
  bool opened = false;
  for (int i = 0; i < count; ++i) {
    const MotionScriptParam& r = records[i];
    // value1 is the frame from which a cancel may be reserved, apart from the frame in start that
    // opens it. It is tested before the skip below, so a row can still reserve after another row
    // has opened.
    if (isFire(r.value1)) m_bCancelReserve = true;
    if (opened || !isFire(r.start)) continue;
    opened = true;
    m_bCancelOpen = true;
    // A negative action opens the window without setting a next action, and the result stays -1.
    // Otherwise number2 is returned for exeScript to keep.
    if (r.number1 >= 0) {
      m_owner->setNextAction(r.number1);
      result = static_cast<float>(r.number2);
    }
  }
  return result;
}

void Weapon::scriptEscape(MotionScriptParam* records, int count) {
  for (int i = 0; i < count; ++i) {
    // This is the flag applyEscape looks for when a roll is asked for in the middle of an attack.
    if (isFire(records[i].start)) m_bEscapeRequested = true;
  }
}

void Weapon::scriptCpuCancel(MotionScriptParam* records, int count) {
  if (!m_owner->isCpu()) return;
  for (int i = 0; i < count; ++i) {
    const MotionScriptParam& r = records[i];
    if (!isFire(r.start)) continue;
    // The old count decides. Starting from 3, the first two firings pass on the row's action and
    // the third passes -1, as does a row with a negative action.
    const int before = m_iCpuAttackCount--;
    m_owner->setNextAction(r.number1 < 0 || before <= 1 ? -1 : r.number1);
    m_bCpuCancel = true;
  }
}

void Weapon::scriptChangeParam(MotionScriptParam* records, int count) {
  for (int i = 0; i < count; ++i) {
    const MotionScriptParam& r = records[i];
    if (!isFire(r.start)) continue;
    switch (r.number1) {
      case 0: {
        // A percentage of the maximum: 30 with 150 hit points gives 45. The product is made in 64
        // bits because both factors can be large.
        const int amount = saturate(static_cast<int64_t>(m_owner->getMaxHp()) * r.number2 / 100);
        // Beyond any hit points the heal does the same; the sum stays in int.
        m_owner->recoverHp(amount > kHealLimit ? kHealLimit
                                               : (amount < -kHealLimit ? -kHealLimit : amount));
        m_owner->m_bHealShare = 1;
        // Keeps the amount before the heal limit is applied, so it can be larger than what
        // recoverHp was given.
        m_owner->m_iHealedAmount = amount;
        m_owner->m_bNoItemUsed = 0;
        break;
      }
      case 2:
        m_owner->endPoison();
        break;
      case 3:
        m_owner->kairiki(kBuffFrames);
        break;
      case 4:
        m_owner->nintai(kBuffFrames);
        break;
      case 5:
        m_iSharpness = kWhetstoneSharpness;
        if (m_actionUI != nullptr) {
          m_actionUI->changeWeaponIconColor(255, 255, 255);
          m_actionUI->recoverSharpness();
          m_actionUI->flashWeaponIconBack(0, 255, 0);
        }
        break;
      default:
        break;
    }
  }
}

void Weapon::scriptInvincible(MotionScriptParam* records, int count) {
  for (int i = 0; i < count; ++i) {
    const MotionScriptParam& r = records[i];
    if (isFire(r.start)) {
      // length is an end frame here: a start of 5 and an end of 20 give 15 frames.
      m_owner->invincible(saturate(static_cast<int64_t>(whole(r.length)) - whole(r.start)));
    }
  }
}

void Weapon::scriptUseItem(MotionScriptParam* records, int count) {
  for (int i = 0; i < count; ++i) {
    const MotionScriptParam& r = records[i];
    if (!isFire(r.start)) continue;
    const int slot = r.number1;
    if (slot < 0 || slot >= kItemCount || m_items[slot] == nullptr) continue;
    // The item is spent when its row fires, not when the button is pressed. An action broken off
    // before this frame costs nothing.
    m_items[slot]->m_iCount -= 1;
    m_owner->setHaveItem(m_owner->checkHaveItem());
    // checkHaveItem has to run after the count went down. If this stack is used up but others
    // remain, the selection moves to the first slot that still has items; with nothing left it
    // stays where it is.
    if (m_owner->isHaveItem() && m_items[slot]->m_iCount <= 0 && m_actionUI != nullptr) {
      for (int k = 0; k < kItemCount; ++k) {
        if (m_items[k] != nullptr && m_items[k]->m_iCount > 0) {
          m_actionUI->setSelectItem(k);
          break;
        }
      }
    }
  }
}

void Weapon::scriptZanzou(MotionScriptParam* records, int count) {
  bool open = false;
  for (int i = 0; i < count && !open; ++i) open = isOpen(records[i]);
  // Set on each step that has this section, so the first step past the window turns it off. An
  // action left inside the window is not switched off by this handler.
  m_owner->setShowZanzou(open);
}

void Weapon::scriptFlash(MotionScriptParam* records, int count) {
  for (int i = 0; i < count; ++i) {
    if (isFire(records[i].start) && m_actionUI != nullptr) m_actionUI->attackFlash(255, 255, 255);
  }
}

void Weapon::scriptAnten(MotionScriptParam* records, int count) {
  if (m_field == nullptr) return;
  for (int i = 0; i < count; ++i) {
    // The first open row decides, so when windows overlap the earlier row wins.
    if (isOpen(records[i])) {
      m_field->anten(records[i].value1, records[i].value2);
      return;
    }
  }
  m_field->endAnten();
}

void Weapon::scriptStamina(MotionScriptParam*, int) {}

void Weapon::scriptEscapeMove(MotionScriptParam* records, int count) {
  if (m_target == nullptr || m_transformer == nullptr) return;
  const int frame = whole(m_fFrame);
  for (int i = 0; i < count; ++i) {
    const MotionScriptParam& r = records[i];
    // length is an end frame here too, and both ends count, unlike in isOpen.
    if (frame < whole(r.start) || frame > whole(r.length)) continue;
    const float tx = m_target->getPositionX();
    const float tz = m_target->getPositionZ();
    const float d =
        m_owner->calcDistanceLength(m_owner->getPositionX(), m_owner->getPositionZ(), tx, tz);
    // d was measured before the step and is the radius the roll keeps. The straight step below is
    // only a first guess at the new place.
    const Vector3D from = *m_owner->getPosition();
    Vector3D to = from;
    m_transformer->transformPosition(&from, m_owner->getMovementRotate(), m_owner->getSpeed(), &to);
    to.y = kEscapeMoveHeight;
    const int direction = m_owner->getEscapeDirection();
    if (m_owner->calcDistanceLength(to.x, to.z, tx, tz) >= m_target->m_fBodyRadius &&
        (direction == 0 || direction == 1)) {
      // Outside the body the roll runs on the circle round the monster.
      const Vector3D centre = {tx, kEscapeMoveHeight, tz};
      // The bearing comes from the straight step and the distance from before it. At 10 from the
      // monster, a sideways step of 2 would end at about 10.2; the hunter is put back to 10 on
      // that new bearing. Without this the roll would spiral outwards. Inside the body radius the
      // straight step stands.
      m_transformer->transformPosition(&centre, headingTo(tx, tz, to.x, to.z), d, &to);
      to.y = kEscapeMoveHeight;
    }
    m_owner->setPosition(&to);
  }
}
