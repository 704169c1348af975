/*
 * Stores a code and its text at construction and returns them unchanged; the failure reason is
 * built empty.
 */
#include "engine/net/NetworkError.h"

NetworkError::NetworkError(int code, const char* description)
    : m_iCode(code), m_description(description) {}

NetworkError::~NetworkError() {}

int NetworkError::getCode() const { return m_iCode; }

String NetworkError::getDescription() const { return m_description; }

String NetworkError::getFailureReason() const { return String(""); }
