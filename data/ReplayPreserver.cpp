/*
 * Copies the current recording into a numbered slot file: it loads the recording into a fresh
 * bundle, passes the three frame blocks through full-size buffers and saves the same bundle under
 * the slot's name.
 */
#include "data/ReplayPreserver.h"

#include "data/GameFiles.h"
#include "data/SharedStrings.h"
#include "engine/files/Bundle.h"

#include <cstdio>
#include <cstring>
#include <vector>

ReplayPreserver::ReplayPreserver() : m_bundle(new Bundle()) {}

ReplayPreserver::~ReplayPreserver() { delete m_bundle; }

bool ReplayPreserver::saveReplayData(int slot) {
  // Afresh for every copy: entries of an earlier recording must not leak
  // into this slot.
  delete m_bundle;
  m_bundle = new Bundle();
  if (!GameFiles::loadBundle(m_bundle, ReplayFileName.toCharArray())) return false;

  // Zeroed up front because loadArray leaves its target alone when the entry is missing; that is
  // why its result can be ignored below.
  std::vector<unsigned char> rotate(kRotateSize, 0);
  std::vector<unsigned char> changeActionData(kChangeActionDataSize, 0);
  std::vector<unsigned char> param(kParamSize, 0);
  loadArray(ReplayKeyRotate, rotate.data(), kRotateSize);
  loadArray(ReplayKeyChangeActionData, changeActionData.data(), kChangeActionDataSize);
  loadArray(ReplayKeyParam, param.data(), kParamSize);

  char slotName[30];
  // Slot 7 gives "Replay.bbf7".
  std::snprintf(slotName, sizeof slotName, "%s%d", ReplayFileName.toCharArray(), slot);

  m_bundle->setArray(ReplayKeyRotate, rotate.data(), kRotateSize);
  m_bundle->setArray(ReplayKeyChangeActionData, changeActionData.data(), kChangeActionDataSize);
  m_bundle->setArray(ReplayKeyParam, param.data(), kParamSize);
  return GameFiles::saveBundle(m_bundle, slotName);
}

bool ReplayPreserver::loadArray(String key, void* data, int size) {
  if (data == nullptr || size <= 0) return false;
  int stored = 0;
  const unsigned char* bytes = m_bundle->getArray(key, &stored);
  if (bytes == nullptr) return false;
  // A 100-byte entry read into 9300 bytes copies 100 and zeroes 9200; a longer entry is cut at
  // size.
  const int copied = stored < size ? stored : size;
  std::memcpy(data, bytes, copied);
  std::memset(static_cast<unsigned char*>(data) + copied, 0, size - copied);
  return true;
}
