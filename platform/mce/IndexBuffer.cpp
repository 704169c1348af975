/*
 * Swaps the appearance an index buffer holds, retaining the new one before releasing the old.
 */
#include "platform/mce/IndexBuffer.h"

#include "platform/mce/Appearance.h"

void tagIndexBuffer::setAppearance(tagAppearance* a) {
  if (appearance == a) return;
  mce::retain(a);
  tagAppearance* old = appearance;
  appearance = a;
  mce::release(old);
}

void tagIndexBuffer::releaseBindings() { setAppearance(nullptr); }
