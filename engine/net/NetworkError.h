#pragma once

#include <cstdint>

#include "engine/String.h"
#include "engine/net/INetworkError.h"

// The transport's own error: a code and the text that came with it. The link
// gives no separate reason, so the failure reason is always empty.
class NetworkError : public INetworkError {
 public:
  // Codes the transport reports.
  static const int32_t kCodeHostFailure = -1;             // the host's text says why
  static const int32_t kCodePacketBufferOverflow = 4098;  // payload too long for a frame

  // A null description reads as the empty text.
  NetworkError(int code, const char* description);
  ~NetworkError() override;

  int getCode() const override;
  String getDescription() const override;
  String getFailureReason() const override;

 private:
  int32_t m_iCode;
  String m_description;
};
