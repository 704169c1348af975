/*
 * Drives the host's text overlay and text editor. Methods that take a text build its Java string
 * on the same HostCall that then makes the call, and text results come back as heap copies the
 * caller must free.
 */
#include "engine/host/HostCall.h"
#include "engine/host/SKIF.h"

void SKIF::resetString2DView() { HostCall("resetString2DView", "()V").callVoid(); }

void SKIF::update2DView() { HostCall("update2DView", "()V").callVoid(); }

void SKIF::setString2DView(const char* text, int size, int x, int y, int red, int green, int blue,
                           int alpha, bool flag, int horizontalAlignment, int verticalAlignment) {
  // The seven I's after the string are size, x, y, red, green, blue and alpha; Z is the flag and
  // the last two I's are the alignments. Adding or moving an argument means changing this string
  // and the call together.
  HostCall call("setString2DView", "(Ljava/lang/String;IIIIIIIZII)V");
  jstring hostText = call.text(text);
  call.callVoid(hostText, jint(size), jint(x), jint(y), jint(red), jint(green), jint(blue),
                jint(alpha), jboolean(flag ? JNI_TRUE : JNI_FALSE), jint(horizontalAlignment),
                jint(verticalAlignment));
}

int SKIF::getStingWidth(const char* text, int size) {
  HostCall call("getStingWidth", "(Ljava/lang/String;I)I");
  jstring hostText = call.text(text);
  return call.callInt(0, hostText, jint(size));
}

char* SKIF::getSubString(const char* text, int begin, int end) {
  HostCall call("getSubString", "(Ljava/lang/String;II)Ljava/lang/String;");
  jstring hostText = call.text(text);
  // begin and end go to the host as given, so the host decides how they are counted and what
  // happens outside the text.
  return call.callText(hostText, jint(begin), jint(end));
}

int SKIF::visibleEditor(bool show, const char* text, int limit) {
  HostCall call("visibleEditor", "(ZLjava/lang/String;I)I");
  jstring hostText = call.text(text);
  // The first 0 is the failure default; the host's own arguments start with the boolean.
  return call.callInt(0, jboolean(show ? JNI_TRUE : JNI_FALSE), hostText, jint(limit));
}

int SKIF::isStringOnEditor() { return HostCall("isStringOnEditor", "()I").callInt(0); }

char* SKIF::getStringOnEditor() {
  return HostCall("getStringOnEditor", "()Ljava/lang/String;").callText();
}

char* SKIF::changeStringOnEditor() {
  return HostCall("changeStringOnEditor", "()Ljava/lang/String;").callText();
}
