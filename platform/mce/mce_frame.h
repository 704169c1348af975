/*
 * The picture behind the 3D engine stand-in: while rasterising is on, every
 * context draws into an RGBA frame of its size (with a depth buffer), which a
 * desktop host shows and tests read pixel by pixel. Rasterising is off by
 * default, so runs that only need the record pay nothing for pixels.
 */
#ifndef MCE_FRAME_H
#define MCE_FRAME_H

#include "platform/mce/mce.h"

#ifdef __cplusplus
extern "C" {
#endif

/* On for every context, existing and new. Turning it on starts each frame
 * cleared to 0 (transparent black) with the depth buffer at its far end. */
MCE_API void mceFrame_setRasterEnabled(int32_t on);
MCE_API int32_t mceFrame_isRasterEnabled(void);

/* The frame of a context (none: the most recently created context, while it
 * lives):
 * width x height pixels of bytes r, g, b, a, rows from the top, or none when
 * rasterising is off or the context has no size. */
MCE_API const uint8_t* mceFrame_pixels(const tagGraphics3D* context, int32_t* width,
                                       int32_t* height);
/* One pixel as r | g << 8 | b << 16 | a << 24 (0 outside the frame). */
MCE_API uint32_t mceFrame_pixel(const tagGraphics3D* context, int32_t x, int32_t y);
/* The depth at a pixel, 0 at the near plane to 1 at the far plane (1 outside). */
MCE_API float mceFrame_depth(const tagGraphics3D* context, int32_t x, int32_t y);

/* PNG (8-bit RGBA, uncompressed deflate blocks) of any RGBA image: returns a
 * heap buffer released with free() and its size, or none. */
MCE_API uint8_t* mceFrame_encodePng(const uint8_t* rgba, int32_t width, int32_t height,
                                    size_t* size);
/* Writes the frame of a context as a PNG file; MCE_OK or an MCE_ERR_* code. */
MCE_API int32_t mceFrame_writePng(const tagGraphics3D* context, const char* path);

#ifdef __cplusplus
}
#endif

#endif
