/*
 * Defines the two process-wide settings, both 0 at load, and the calls answered here without
 * asking the host.
 */
#include "engine/host/SKIF.h"

#include "engine/host/HostContext.h"

int32_t SKIF::m_languageID = 0;
int32_t SKIF::displayType = 0;

void SKIF::SetJPreferenceData(int, int) {}

int SKIF::GetJPreferenceData(int) { return 0; }

unsigned char* SKIF::GetJResourceByteArray(char*, char*) { return nullptr; }

void SKIF::expectTouch(bool) {}

bool SKIF::IsStereoHard() { return mStereoHard != 0; }
