#include "engine/host/HostCall.h"

#include <cstdlib>
#include <cstring>

#include "engine/host/HostContext.h"
#include "engine/host/ModifiedUtf8.h"

HostCall::HostCall(const char* name, const char* signature) {
  if (mEnv == nullptr || mObj == nullptr) return;
  m_env = mEnv;
  m_host = mObj;
  m_class = m_env->GetObjectClass(m_host);
  if (m_class == nullptr) {
    clearFailure();
    return;
  }
  m_method = m_env->GetMethodID(m_class, name, signature);
  if (m_method == nullptr) clearFailure();  // NoSuchMethodError
}

HostCall::~HostCall() {
  if (m_env == nullptr) return;
  for (int i = 0; i < m_localCount; ++i) m_env->DeleteLocalRef(m_locals[i]);
  if (m_class != nullptr) m_env->DeleteLocalRef(m_class);
}

jstring HostCall::text(const char* utf) {
  if (!isReady() || utf == nullptr) return nullptr;
  jstring result;
  if (isModifiedUtf8(utf)) {
    result = m_env->NewStringUTF(utf);
  } else {
    // Rare (a character above U+FFFF, or bytes from a damaged file): the
    // text is rewritten into the form the JVM accepts.
    char* converted = static_cast<char*>(std::malloc(modifiedUtf8Capacity(std::strlen(utf))));
    if (converted == nullptr) {
      fail();
      return nullptr;
    }
    toModifiedUtf8(utf, converted);
    result = m_env->NewStringUTF(converted);
    std::free(converted);
  }
  if (result == nullptr) {
    fail();
    return nullptr;
  }
  keep(result);
  return result;
}

jbyteArray HostCall::bytes(const unsigned char* data, jsize length) {
  if (!isReady()) return nullptr;
  if (length < 0 || (data == nullptr && length > 0)) {
    fail();
    return nullptr;
  }
  jbyteArray result = m_env->NewByteArray(length);
  if (result == nullptr) {
    fail();
    return nullptr;
  }
  keep(result);
  if (length > 0) {
    m_env->SetByteArrayRegion(result, 0, length, reinterpret_cast<const jbyte*>(data));
    if (clearFailure()) m_method = nullptr;  // out of memory in the host
  }
  return result;
}

char* HostCall::copyText(JNIEnv* env, jstring text) {
  if (env == nullptr || text == nullptr) return nullptr;
  const char* chars = env->GetStringUTFChars(text, nullptr);
  if (chars == nullptr) {
    env->ExceptionClear();  // out of memory in the host
    return nullptr;
  }
  char* copy = strdup(chars);
  env->ReleaseStringUTFChars(text, chars);
  return copy;
}

bool HostCall::clearFailure() {
  if (!m_env->ExceptionCheck()) return false;
  m_env->ExceptionClear();
  return true;
}

bool HostCall::hostFailed() {
  if (!clearFailure()) return false;
  m_method = nullptr;
  return true;
}

void HostCall::keep(jobject local) {
  if (local == nullptr) return;
  // No host call makes more than three; past the table the host frees the
  // reference when the entry call returns.
  if (m_localCount < kMaxLocals) m_locals[m_localCount++] = local;
}

void HostCall::fail() {
  clearFailure();
  m_method = nullptr;
}
