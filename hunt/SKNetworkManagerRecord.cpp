// The game record's bytes: every field at its offset, little-endian, written
// one by one into a zero-filled block and read back the same way. Peers on
// either architecture read exactly these bytes.
#include <cstring>

#include "hunt/SKNetworkManager.h"

namespace {

// Converts an SGameRecord to and from a flat byte block through small helpers that each take a
// byte offset. write() serves sendGameData() and read() serves update(). The two are mirrored
// lists of the same offsets, so a field that is added, moved or resized in one must change in the
// other, and in code that looks at raw bytes, as update() does with byte 111. Neither checks
// bounds: the last field ends at byte 263, so kRecordSize must be at least 264.
void putU8(uint8_t* out, int offset, uint8_t value) { out[offset] = value; }

// Shifting an unsigned copy gives the low byte first whatever the processor's own byte order: 258
// is stored as 2, 1, 0, 0, and -1 as four bytes of 255.
void putS32(uint8_t* out, int offset, int32_t value) {
  const uint32_t bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
}

// memcpy takes the float's bits without breaking the aliasing rules, as a pointer cast would. They
// then share putS32's byte order: 1.0f is 0x3F800000 and is stored as 00 00 80 3F.
void putF32(uint8_t* out, int offset, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  putS32(out, offset, static_cast<int32_t>(bits));
}

uint8_t getU8(const uint8_t* in, int offset) { return in[offset]; }

// Starts at the highest byte and shifts it up as the lower ones join: 2, 1, 0, 0 gives 0, 0, 1 and
// finally 1 * 256 + 2 = 258. Reading byte by byte also needs no alignment of the block.
int32_t getS32(const uint8_t* in, int offset) {
  uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | in[offset + i];
  return static_cast<int32_t>(bits);
}

// The bit pattern comes back unchanged and is not checked, so a NaN that was sent arrives as a
// NaN.
float getF32(const uint8_t* in, int offset) {
  const uint32_t bits = static_cast<uint32_t>(getS32(in, offset));
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

void SKNetworkManager::SGameRecord::write(uint8_t* out) const {
  // Some bytes belong to no field, such as 16 to 19 and 49 to 51. sendGameData() passes an
  // uninitialised array, so without this those bytes would be sent with leftover stack contents.
  std::memset(out, 0, kRecordSize);
  putS32(out, 0, hp);
  putU8(out, 4, poisoned);
  putU8(out, 5, paralysed);
  putU8(out, 6, asleep);
  putU8(out, 7, stunned);
  putS32(out, 8, weaponMask);
  putS32(out, 12, stunStars);
  putS32(out, 20, pendingDamage);
  putS32(out, 24, divisionsLeft);
  putS32(out, 28, pendingPoison);
  putS32(out, 32, pendingParalysis);
  putS32(out, 36, stunPoints);
  putS32(out, 40, targetPlayerId);
  putS32(out, 44, queuedAction);
  putU8(out, 48, held);
  putS32(out, 52, scriptNumber);
  putU8(out, 56, poisonStartedHere);
  putU8(out, 57, flashedHere);
  putU8(out, 58, paralysisStartedHere);
  putS32(out, 60, stunTimer);
  putS32(out, 64, stunLength);
  putU8(out, 68, trappedHere);
  putS32(out, 72, holdTimer);
  // Eight words from 76: the last starts at 76 + 4 * 7 = 104 and ends at 107, right before dying
  // at 108.
  for (int k = 0; k < 8; ++k) putS32(out, 76 + 4 * k, partDamage[k]);
  putU8(out, 108, dying);
  putU8(out, 109, idle);
  putU8(out, 110, carriesMonster);
  putU8(out, 111, reportsCounter);
  for (int i = 0; i < 3; ++i) putF32(out, 112 + 4 * i, position[i]);
  putF32(out, 124, heading);
  putS32(out, 128, actionIndex);
  putS32(out, 132, actionTable);
  putF32(out, 136, frame);
  putS32(out, 140, state);
  putU8(out, 144, message);
  putU8(out, 145, messageKind);
  putU8(out, 146, trapBroken);
  putU8(out, 147, woundElement);
  putS32(out, 148, effectId);
  // The effect position travels as integers, unlike the float position above, so both sides must
  // keep using the S32 helpers here.
  for (int i = 0; i < 3; ++i) putS32(out, 152 + 4 * i, effectPosition[i]);
  putS32(out, 164, value);
  putS32(out, 168, extra);
  putU8(out, 172, healed);
  putS32(out, 176, healAmount);
  for (int i = 0; i < 3; ++i) putF32(out, 180 + 4 * i, monsterPosition[i]);
  for (int i = 0; i < 3; ++i) putF32(out, 192 + 4 * i, monsterRotation[i]);
  putS32(out, 204, seconds);
  putS32(out, 208, minutes);
  putF32(out, 212, hundredths);
  putU8(out, 216, timeOver);
  // Single bytes at 217 to 220; 221 to 223 stay zero, which keeps partnerSlot on a multiple of 4.
  for (int k = 0; k < 4; ++k) putU8(out, 217 + k, lastDamage[k]);
  putS32(out, 224, partnerSlot);
  putF32(out, 228, partnerX);
  putF32(out, 232, partnerZ);
  putF32(out, 236, partnerHeading);
  putS32(out, 240, partnerActionIndex);
  putS32(out, 244, partnerActionTable);
  putF32(out, 248, partnerFrame);
  putS32(out, 252, partnerHp);
  putU8(out, 256, partnerPoisoned);
  putS32(out, 260, partnerWeaponMask);
}

// The caller must have checked that the block is a whole record. Flags are taken as raw bytes and
// may hold values other than 0 and 1, so test them against zero rather than comparing with 1.
void SKNetworkManager::SGameRecord::read(const uint8_t* in) {
  hp = getS32(in, 0);
  poisoned = getU8(in, 4);
  paralysed = getU8(in, 5);
  asleep = getU8(in, 6);
  stunned = getU8(in, 7);
  weaponMask = getS32(in, 8);
  stunStars = getS32(in, 12);
  pendingDamage = getS32(in, 20);
  divisionsLeft = getS32(in, 24);
  pendingPoison = getS32(in, 28);
  pendingParalysis = getS32(in, 32);
  stunPoints = getS32(in, 36);
  targetPlayerId = getS32(in, 40);
  queuedAction = getS32(in, 44);
  held = getU8(in, 48);
  scriptNumber = getS32(in, 52);
  poisonStartedHere = getU8(in, 56);
  flashedHere = getU8(in, 57);
  paralysisStartedHere = getU8(in, 58);
  stunTimer = getS32(in, 60);
  stunLength = getS32(in, 64);
  trappedHere = getU8(in, 68);
  holdTimer = getS32(in, 72);
  for (int k = 0; k < 8; ++k) partDamage[k] = getS32(in, 76 + 4 * k);
  dying = getU8(in, 108);
  idle = getU8(in, 109);
  carriesMonster = getU8(in, 110);
  reportsCounter = getU8(in, 111);
  for (int i = 0; i < 3; ++i) position[i] = getF32(in, 112 + 4 * i);
  heading = getF32(in, 124);
  actionIndex = getS32(in, 128);
  actionTable = getS32(in, 132);
  frame = getF32(in, 136);
  state = getS32(in, 140);
  message = getU8(in, 144);
  messageKind = getU8(in, 145);
  trapBroken = getU8(in, 146);
  woundElement = getU8(in, 147);
  effectId = getS32(in, 148);
  for (int i = 0; i < 3; ++i) effectPosition[i] = getS32(in, 152 + 4 * i);
  value = getS32(in, 164);
  extra = getS32(in, 168);
  healed = getU8(in, 172);
  healAmount = getS32(in, 176);
  // fillRecord() sets the monster's position and rotation, its target and its queued action only
  // together with carriesMonster, so check that flag before using them.
  for (int i = 0; i < 3; ++i) monsterPosition[i] = getF32(in, 180 + 4 * i);
  for (int i = 0; i < 3; ++i) monsterRotation[i] = getF32(in, 192 + 4 * i);
  seconds = getS32(in, 204);
  minutes = getS32(in, 208);
  hundredths = getF32(in, 212);
  timeOver = getU8(in, 216);
  for (int k = 0; k < 4; ++k) lastDamage[k] = getU8(in, 217 + k);
  // The partner fields are likewise filled only when the sender had a partner to report.
  partnerSlot = getS32(in, 224);
  partnerX = getF32(in, 228);
  partnerZ = getF32(in, 232);
  partnerHeading = getF32(in, 236);
  partnerActionIndex = getS32(in, 240);
  partnerActionTable = getS32(in, 244);
  partnerFrame = getF32(in, 248);
  partnerHp = getS32(in, 252);
  partnerPoisoned = getU8(in, 256);
  partnerWeaponMask = getS32(in, 260);
}
