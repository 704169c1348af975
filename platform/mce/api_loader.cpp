// The exported loader: tells the format from the first bytes and hands the
// stream to its parser.
#include <cstdlib>

#include "platform/mce/Loader.h"
#include "platform/mce/LoaderKnobs.h"
#include "platform/mce/Observers.h"

namespace {

// Turns one input stream into a heap array of object handles. mceLoader_load_p runs loadArray,
// which counts the call, applies any failure a test has staged, checks the stream and lets loadAny
// pick the parser by the leading magic number. Failures inside loadArray leave through fail(), so
// the count, the error and the knobs' lastError agree. The observer is told last, once the
// caller's outputs are set.
mce::Object* loadAny(mce::StreamReader& in, const tagLoaderParam& param, int32_t* error) {
  const uint16_t first = in.u16();
  if (in.failed()) {
    *error = MCE_ERR_TRUNCATED;
    return nullptr;
  }
  // The bitmap magic is only two bytes long, so it is tested before more is read; that parser
  // starts two bytes into the stream, the others four.
  if (first == mce::kMagicBitmap) {
    if ((param.formats & MCE_FORMAT_BITMAP) == 0) {
      *error = MCE_ERR_UNSUPPORTED;
      return nullptr;
    }
    return mce::loadBitmap(in, param, error);
  }
  // The first half is the low one: 0x4241 followed by 0x4443 gives 0x44434241.
  const uint32_t magic = first | static_cast<uint32_t>(in.u16()) << 16;
  if (in.failed()) {
    *error = MCE_ERR_TRUNCATED;
    return nullptr;
  }
  struct Format {
    uint32_t magic;
    uint32_t bit;
    mce::Object* (*load)(mce::StreamReader&, const tagLoaderParam&, int32_t*);
  };
  static const Format kFormats[] = {{mce::kMagicFigure, MCE_FORMAT_FIGURE, mce::loadFigure},
                                    {mce::kMagicAction, MCE_FORMAT_ACTION, mce::loadAction},
                                    {mce::kMagicTexture, MCE_FORMAT_TEXTURE, mce::loadTexture}};
  for (const Format& f : kFormats) {
    if (magic != f.magic) continue;
    // A known format that param switches off is unsupported, while an unknown magic is a format
    // error. With formats 4 (textures only), a figure's bit 1 gives 4 & 1 = 0 and is refused.
    if ((param.formats & f.bit) == 0) {
      *error = MCE_ERR_UNSUPPORTED;
      return nullptr;
    }
    return f.load(in, param, error);
  }
  *error = MCE_ERR_FORMAT;
  return nullptr;
}

// Returns null so that a caller can report and leave in one statement.
void** fail(int32_t* count, int32_t* error, int32_t code) {
  mce::setOut(count, 0);
  mce::setOut(error, code);
  mce::LoaderKnobs::instance().lastError = code;
  return nullptr;
}

// The load itself; mceLoader_load_p tells the observer how it ended.
void** loadArray(mceIstream* stream, int32_t* count, const tagLoaderParam* param, int32_t* error);

}  // namespace

extern "C" {

void mceLoader_initializeLoaderParam(tagLoaderParam* param) {
  if (param == nullptr) return;
  param->formats = MCE_FORMAT_ALL;
  param->maxTextureSide = 4096;
  param->maxBones = 1024;
  param->maxVertices = 65536;
  param->maxIndexBuffers = 1024;
  param->maxTriangles = 1048576;
  param->maxNodes = 1024;
  param->maxKeys = 65536;
}

void** mceLoader_load_p(mceIstream* stream, int32_t* count, const tagLoaderParam* param,
                        int32_t* error) {
  // The caller may pass null for count or error, but the observer needs both values, so they are
  // collected in locals first.
  int32_t code = MCE_OK;
  int32_t entries = 0;
  void** array = loadArray(stream, &entries, param, &code);
  mce::setOut(count, entries);
  mce::setOut(error, code);
  mce::Observers::instance().loaded(code, array, array != nullptr ? entries : 0);
  return array;
}

// Must stay the counterpart of the malloc in loadArray.
void hiFree(void* array) { std::free(array); }

}  // extern "C"

namespace {

void** loadArray(mceIstream* stream, int32_t* count, const tagLoaderParam* param, int32_t* error) {
  mce::LoaderKnobs& knobs = mce::LoaderKnobs::instance();
  ++knobs.calls;
  const int32_t failure = knobs.nextFailure();
  // Comes before the stream check, so a staged failure reads nothing and wins even over a null
  // stream.
  if (failure == MCE_TEST_LOAD_NO_ARRAY) return fail(count, error, MCE_ERR_FORMAT);
  if (stream == nullptr || stream->ops == nullptr) return fail(count, error, MCE_ERR_ARGUMENT);

  tagLoaderParam defaults;
  mceLoader_initializeLoaderParam(&defaults);
  mce::StreamReader in(stream);
  int32_t code = MCE_OK;
  mce::Object* object = loadAny(in, param != nullptr ? *param : defaults, &code);
  if (in.failed()) code = MCE_ERR_TRUNCATED;  // whatever the parser made of the zeros it read
  // A parser may hand back an object along with an error; it is released here because the caller
  // will never see it.
  if (object == nullptr || code != MCE_OK) {
    mce::release(object);
    // A parser that returns nothing and sets no code is reported as a format error, so a failed
    // load never says MCE_OK.
    return fail(count, error, code != MCE_OK ? code : MCE_ERR_FORMAT);
  }

  // Staged case: the count is 2, entry 0 is null and the real object sits in entry 1.
  const bool firstNone = failure == MCE_TEST_LOAD_FIRST_NONE;
  const int32_t entries = firstNone ? 2 : 1;
  void** array = static_cast<void**>(std::malloc(sizeof(void*) * static_cast<size_t>(entries)));
  if (array == nullptr) {
    mce::release(object);
    return fail(count, error, MCE_ERR_MEMORY);
  }
  // No reference is added: the one the object came with passes to the caller.
  array[0] = firstNone ? nullptr : object->handle();
  if (firstNone) array[1] = object->handle();
  // Staged case: an error is reported although the array is valid, so the caller still has to
  // release the object and free the array.
  const int32_t result = failure == MCE_TEST_LOAD_ERROR_WITH_ARRAY ? MCE_ERR_FORMAT : MCE_OK;
  mce::setOut(count, entries);
  mce::setOut(error, result);
  knobs.lastError = result;
  return array;
}

}  // namespace
