/*
 * The input stream through which the 3D engine library's loader reads every
 * model, action table and texture. The engine fills the record over bytes it
 * has read whole from a resource file; the library only calls through the
 * operation table, so the layout below is shared by both sides and fixed.
 */
#ifndef MCE_ISTREAM_H
#define MCE_ISTREAM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct mceIstream mceIstream;

/* Eight operations, in this slot order. Every read first tests that enough
 * bytes are left; if not, it sets the error flag and yields 0 (reading and
 * skipping then move nothing). Once the flag is set, every read yields 0. */
typedef struct mceIstreamOps {
  int8_t (*readInt8)(mceIstream* s);                        /* slot 0 */
  int16_t (*readInt16)(mceIstream* s);                      /* slot 1, little-endian */
  int32_t (*readInt32)(mceIstream* s);                      /* slot 2, little-endian */
  int32_t (*read)(mceIstream* s, void* dst, int32_t count); /* slot 3: count copied, or 0 */
  int32_t (*skip)(mceIstream* s, int32_t count);            /* slot 4: count skipped, or 0 */
  uint8_t (*error)(mceIstream* s);                          /* slot 5: the error flag */
  int32_t (*readInt32Again)(mceIstream* s);                 /* slot 6: the same as slot 2 */
  /* slot 7: a zero-terminated text in a new heap buffer (release with free()),
   * or none when the buffer cannot be grown; an empty text once in error. */
  char* (*readText)(mceIstream* s);
} mceIstreamOps;

struct mceIstream {
  const mceIstreamOps* ops;
  const uint8_t* current; /* next byte to read */
  const uint8_t* end;     /* data + size */
  uint8_t error;          /* 0 at start; set by the first read that lacks bytes */
};

#ifdef __cplusplus
}
#endif

#endif
