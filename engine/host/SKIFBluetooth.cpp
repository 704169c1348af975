#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/host/HostCall.h"
#include "engine/host/HostClassNames.h"
#include "engine/host/SKIF.h"
#include "engine/host/memdup.h"

namespace {

#define SK_QUEUE_DATA_RESULT "L" SK_QUEUE_DATA_CLASS ";"

// Reads the fields of one queue record that the host handed over. A field the
// record lacks, or whose value is none, reads as an empty text, an empty
// payload or 0: the records come from outside, and a gap in one must not
// take the engine down.
class QueueRecord {
 public:
  QueueRecord(JNIEnv* env, jobject record) : m_env(env), m_record(record) {
    m_class = m_env->GetObjectClass(m_record);
  }
  ~QueueRecord() {
    if (m_class != nullptr) m_env->DeleteLocalRef(m_class);
  }
  QueueRecord(const QueueRecord&) = delete;
  QueueRecord& operator=(const QueueRecord&) = delete;

  // A heap copy of a text field; an empty text when the field holds none.
  char* text(const char* name) {
    jobject value = objectField(name, "Ljava/lang/String;");
    char* copy = HostCall::copyText(m_env, static_cast<jstring>(value));
    if (value != nullptr) m_env->DeleteLocalRef(value);
    return copy != nullptr ? copy : strdup("");
  }

  int32_t number(const char* name) {
    jfieldID field = fieldID(name, "I");
    return field != nullptr ? m_env->GetIntField(m_record, field) : 0;
  }

  // A heap copy of a byte-array field and its length; an empty block when the
  // field holds none.
  unsigned char* bytes(const char* name, int32_t* size) {
    *size = 0;
    jbyteArray array = static_cast<jbyteArray>(objectField(name, "[B"));
    if (array == nullptr) return static_cast<unsigned char*>(memdup(nullptr, 0));
    jsize length = m_env->GetArrayLength(array);
    jbyte* elements = m_env->GetByteArrayElements(array, nullptr);
    unsigned char* copy = nullptr;
    if (elements != nullptr) {
      copy = static_cast<unsigned char*>(memdup(elements, static_cast<size_t>(length)));
      // Nothing was changed, so nothing is copied back.
      m_env->ReleaseByteArrayElements(array, elements, JNI_ABORT);
      if (copy != nullptr) *size = length;
    } else {
      m_env->ExceptionClear();
      copy = static_cast<unsigned char*>(memdup(nullptr, 0));
    }
    m_env->DeleteLocalRef(array);
    return copy;
  }

 private:
  jfieldID fieldID(const char* name, const char* type) {
    if (m_class == nullptr) return nullptr;
    jfieldID field = m_env->GetFieldID(m_class, name, type);
    if (field == nullptr) m_env->ExceptionClear();  // NoSuchFieldError
    return field;
  }
  jobject objectField(const char* name, const char* type) {
    jfieldID field = fieldID(name, type);
    return field != nullptr ? m_env->GetObjectField(m_record, field) : nullptr;
  }

  JNIEnv* m_env;
  jobject m_record;
  jclass m_class = nullptr;
};

// Pops one record of a host queue whose records report one text field: 1 and
// the text (a heap copy, when out is given), or 0 when the queue is empty.
int popTextRecord(const char* method, const char* field, char** out) {
  HostCall call(method, "()" SK_QUEUE_DATA_RESULT);
  jobject record = call.callObject();
  if (record == nullptr) return 0;
  if (out != nullptr) *out = QueueRecord(call.env(), record).text(field);
  return 1;
}

}  // namespace

int SKIF::btSetup(const char* name, int mode) {
  HostCall call("btSetup", "(Ljava/lang/String;I)Z");
  jstring hostName = call.text(name);
  return call.callBoolean(0, hostName, jint(mode));
}

void SKIF::btDisconnect() { HostCall("btDisconnect", "()V").callVoid(); }

void SKIF::btSetSessionAvailable(bool on) {
  HostCall("btSetSessionAvailable", "(Z)V").callVoid(jboolean(on ? JNI_TRUE : JNI_FALSE));
}

void SKIF::btSelectServer(const char* address) {
  HostCall call("btSelectServer", "(Ljava/lang/String;)V");
  jstring hostAddress = call.text(address);
  call.callVoid(hostAddress);
}

int SKIF::btSend(unsigned char* data, unsigned length, char** error) {
  if (length > static_cast<unsigned>(INT_MAX)) return 0;
  HostCall call("btSend", "([B)Ljava/lang/String;");
  jbyteArray packet = call.bytes(data, static_cast<jsize>(length));
  if (!call.isReady()) return 0;  // nothing was sent
  jobject message = call.callObject(packet);
  if (!call.isReady()) return 0;
  // Success only when the host answered no failure message, whether or not
  // the caller wants to read the message.
  if (message == nullptr) return 1;
  if (error != nullptr) *error = HostCall::copyText(call.env(), static_cast<jstring>(message));
  return 0;
}

char* SKIF::btGetDeviceName(const char* address) {
  HostCall call("btGetDeviceName", "(Ljava/lang/String;)Ljava/lang/String;");
  jstring hostAddress = call.text(address);
  return call.callText(hostAddress);
}

char* SKIF::btGetMyAddress() {
  return HostCall("btGetMyAddress", "()Ljava/lang/String;").callText();
}

char* SKIF::btGetMyName() { return HostCall("btGetMyName", "()Ljava/lang/String;").callText(); }

int SKIF::btGetPacketCount() { return HostCall("btGetPacketCount", "()I").callInt(0); }

void SKIF::btStartPopPacket() { HostCall("btStartPopPacket", "()V").callVoid(); }

int SKIF::btPopPacket(int index, btPopData* out) {
  HostCall call("btPopPacket", "(I)" SK_QUEUE_DATA_RESULT);
  jobject record = call.callObject(jint(index));
  if (record == nullptr) return 0;
  if (out != nullptr) {
    QueueRecord fields(call.env(), record);
    out->data = fields.bytes("data", &out->size);
    out->address = fields.text("address");
  }
  return 1;
}

void SKIF::btRemovePacket(unsigned index) {
  HostCall("btRemovePacket", "(I)V").callVoid(jint(index));
}

void SKIF::btEndPopPacket() { HostCall("btEndPopPacket", "()V").callVoid(); }

void SKIF::btClearReceivePackeQueue() { HostCall("btClearReceivePackeQueue", "()V").callVoid(); }

int SKIF::btPopState(btPopData* out) {
  HostCall call("btPopState", "()" SK_QUEUE_DATA_RESULT);
  jobject record = call.callObject();
  if (record == nullptr) return 0;
  if (out != nullptr) {
    QueueRecord fields(call.env(), record);
    out->state = fields.number("state");
    out->address = fields.text("address");
  }
  return 1;
}

int SKIF::btPopRequestMember(char** address) {
  return popTextRecord("btPopRequestMember", "address", address);
}

int SKIF::btPopConnectError(char** address) {
  return popTextRecord("btPopConnectError", "address", address);
}

int SKIF::btPopMatchError(char** message) {
  return popTextRecord("btPopMatchError", "errMsg", message);
}

int SKIF::btPopUserCancel(int* code) {
  HostCall call("btPopUserCancel", "()" SK_QUEUE_DATA_RESULT);
  jobject record = call.callObject();
  if (record == nullptr) return 0;
  if (code != nullptr) *code = QueueRecord(call.env(), record).number("errCD");
  return 1;
}

char* SKIF::btGetDeviceAddress(unsigned index) {
  return HostCall("btGetDeviceAddress", "(I)Ljava/lang/String;").callText(jint(index));
}

int SKIF::btGetDeviceCount() { return HostCall("btGetDeviceCount", "()I").callInt(0); }

int SKIF::btGetMode() { return HostCall("btGetMode", "()I").callInt(0); }
