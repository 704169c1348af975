/*
 * Our stand-in for the 3D engine library (libmc_eruption_for_android_jni.so):
 * a registry of reference-counted objects (figures, action tables, texture
 * tables, appearances, cameras, lights, buffers), real matrix arithmetic, a
 * graphics context that records and optionally rasterises what is drawn, and a
 * loader that reads our .mcm/.mca/.mct formats and plain .bmp files through
 * the engine's in-memory input stream. The formats are described in
 * platform/mce/README.md.
 *
 * Conventions shared by every function below:
 * - Handles are opaque. A create function hands its caller one reference; the
 *   loader hands one for each object of its array; getters that return an
 *   object from inside another (a table's texture, a model's transform tree, a
 *   buffer's appearance) lend it and add none. mceObject3D_unref drops one.
 * - A parent holds a reference on each of its children, and every binding (a
 *   texture on an appearance, a table bound to a model, a camera or light on a
 *   context) holds a reference on what it binds, so nothing bound can vanish.
 * - "out" arguments receive MCE_OK or an MCE_ERR_* code; they may be null.
 * - A handle that is not a live object of the expected kind is refused: the
 *   call does nothing and returns its failure value (null, 0 or an error).
 * - Colour numbers put red in the low byte and alpha in the top byte:
 *   R | G << 8 | B << 16 | A << 24.
 * - Angles are in turns (1.0 is a full turn); rotations are right-handed: a
 *   positive quarter turn about y takes +z to +x, about x takes +y to +z and
 *   about z takes +x to +y.
 */
#ifndef MCE_H
#define MCE_H

#include <stddef.h>
#include <stdint.h>

#include "platform/mce/mce_istream.h"

#if defined(__GNUC__)
#define MCE_API __attribute__((visibility("default")))
#else
#define MCE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Shared layouts ------------------------------------------------------ */

typedef struct tagVector3D {
  float x, y, z;
} tagVector3D;

/* A 4 x 4 matrix stored column by column (row r, column c is m[4c + r]);
 * positions are columns multiplied from the left, so a translation sits in
 * m[12], m[13], m[14]. The flags describe what the library last made of the
 * matrix (MCE_TRANSFORM_FLAG_*): hints only, never trusted over the floats. */
typedef struct tagTransform {
  float m[16];
  uint8_t flags[3];
} tagTransform;

enum {
  MCE_TRANSFORM_FLAG_IDENTITY = 0,   /* 1: the matrix is the identity */
  MCE_TRANSFORM_FLAG_LINEAR = 1,     /* 1: the upper 3 x 3 may differ from the identity */
  MCE_TRANSFORM_FLAG_TRANSLATION = 2 /* 1: the last column may differ from (0, 0, 0, 1) */
};

/* The part of a texture that a rectangle draws, in 0..1 texture coordinates
 * over the whole texture (u across, v down the rows as stored). */
typedef struct tagRegionF {
  float left, top, right, bottom;
} tagRegionF;

/* One point sprite: its size in world units, the part of the texture it shows
 * and its colour number. */
typedef struct SpriteElement {
  float width, height;
  tagRegionF region;
  uint32_t color;
} SpriteElement;

/* Loader settings. mceLoader_initializeLoaderParam fills the defaults given in
 * the comments; the limits guard against absurd counts in damaged files. */
typedef struct tagLoaderParam {
  uint32_t formats;        /* MCE_FORMAT_* bits the loader accepts (all) */
  int32_t maxTextureSide;  /* stored texture width or height (4096) */
  int32_t maxBones;        /* bones of a figure, bone of an action track (1024) */
  int32_t maxVertices;     /* vertices of a figure (65536) */
  int32_t maxIndexBuffers; /* index buffers of a figure (1024) */
  int32_t maxTriangles;    /* triangles of one index buffer (1048576) */
  int32_t maxNodes;        /* node-deformer nodes of a figure (1024) */
  int32_t maxKeys;         /* key frames of one action track (65536) */
} tagLoaderParam;

#ifdef __cplusplus
static_assert(sizeof(tagVector3D) == 12, "tagVector3D is three floats");
static_assert(sizeof(tagTransform) == 68 && offsetof(tagTransform, flags) == 64,
              "tagTransform is sixteen floats and three flag bytes");
static_assert(sizeof(tagRegionF) == 16, "tagRegionF is four floats");
static_assert(sizeof(SpriteElement) == 28, "SpriteElement is a 28-byte record");
static_assert(sizeof(tagLoaderParam) == 32, "tagLoaderParam is eight 32-bit words");
#else
_Static_assert(sizeof(tagVector3D) == 12, "tagVector3D is three floats");
_Static_assert(sizeof(tagTransform) == 68 && offsetof(tagTransform, flags) == 64,
               "tagTransform is sixteen floats and three flag bytes");
_Static_assert(sizeof(tagRegionF) == 16, "tagRegionF is four floats");
_Static_assert(sizeof(SpriteElement) == 28, "SpriteElement is a 28-byte record");
_Static_assert(sizeof(tagLoaderParam) == 32, "tagLoaderParam is eight 32-bit words");
#endif

/* ---- Handles ------------------------------------------------------------- */

typedef struct tagGraphics3D tagGraphics3D;
typedef struct tagFigure tagFigure;
typedef struct tagBone tagBone;
typedef struct tagTransformTree tagTransformTree;
typedef struct tagNodeDeformer tagNodeDeformer;
typedef struct tagNodeDeformerNode tagNodeDeformerNode;
typedef struct tagVertexBuffer tagVertexBuffer;
typedef struct tagIndexBuffer tagIndexBuffer;
typedef struct tagAppearance tagAppearance;
typedef struct tagTextureTable tagTextureTable;
typedef struct tagTexture tagTexture;
typedef struct tagActionTable tagActionTable;
typedef struct tagCamera tagCamera;
typedef struct tagLight tagLight;

/* ---- Numbers ------------------------------------------------------------- */

/* Results written to "out" arguments and returned by status functions. */
enum {
  MCE_OK = 0,
  MCE_ERR_ARGUMENT = 1,    /* a handle or value the call cannot use */
  MCE_ERR_MEMORY = 2,      /* an allocation failed */
  MCE_ERR_TRUNCATED = 3,   /* the input stream ran out (its error flag is set) */
  MCE_ERR_FORMAT = 4,      /* the bytes are not a file the loader knows, or are damaged */
  MCE_ERR_UNSUPPORTED = 5, /* a known file with a version or variant the loader does not read */
  MCE_ERR_LIMIT = 6,       /* a count beyond the loader parameters */
  MCE_ERR_STATE = 7 /* the object is in no state for the call (a fixed buffer, a singular matrix) */
};

/* Object classes (mceObject3D_getClassType). */
enum {
  MCE_CLASS_GRAPHICS3D = 1,
  MCE_CLASS_FIGURE = 2,
  MCE_CLASS_VERTEX_BUFFER = 3,
  MCE_CLASS_INDEX_BUFFER = 4,
  MCE_CLASS_TRANSFORM_TREE = 5,
  MCE_CLASS_APPEARANCE = 6,
  MCE_CLASS_TEXTURE_TABLE = 7,
  MCE_CLASS_TEXTURE = 8,
  MCE_CLASS_ACTION_TABLE = 9,
  MCE_CLASS_CAMERA = 10,
  MCE_CLASS_LIGHT = 11,
  MCE_CLASS_NODE_DEFORMER = 12,
  MCE_CLASS_NODE_ATTACHMENT = 16, /* a point fixed to a bone (weapon grips and the like) */
  MCE_CLASS_NODE_HELPER = 17,     /* a modelling helper that applications strip after loading */
  MCE_CLASS_BONE = 19,
  MCE_CLASS_COUNT = 20 /* class numbers are below this */
};

/* Wildcard for the user-id argument of the find functions. */
#define MCE_ANY_USER_ID (-1)

/* Formats of the loader (tagLoaderParam.formats). */
enum {
  MCE_FORMAT_FIGURE = 1,  /* .mcm */
  MCE_FORMAT_ACTION = 2,  /* .mca */
  MCE_FORMAT_TEXTURE = 4, /* .mct */
  MCE_FORMAT_BITMAP = 8,  /* .bmp */
  MCE_FORMAT_ALL = 15
};

/* Pixel formats of textures. Paletted textures keep their indices, so a change
 * of the palette shows at the next draw. */
enum {
  MCE_PIXEL_RGB565 = 1,
  MCE_PIXEL_RGBA8888 = 2, /* bytes r, g, b, a */
  MCE_PIXEL_RGB888 = 3,   /* bytes r, g, b */
  MCE_PIXEL_RGBA4444 = 4,
  MCE_PIXEL_PALETTE8 = 7 /* one index byte per pixel, 256 palette entries of r, g, b, a */
};
#define MCE_PALETTE_BYTES 1024

/* Colours of an appearance: 0 is lit by ambient lights, 1 by directional
 * lights and gives the surface its alpha. */
enum { MCE_COLOR_AMBIENT = 0, MCE_COLOR_DIFFUSE = 1 };

/* Property bits of an appearance. */
enum {
  MCE_PROP_NO_TEXTURE = 0x001,  /* texture units are not sampled */
  MCE_PROP_DEPTH_TEST = 0x008,  /* fragments behind the depth buffer are dropped */
  MCE_PROP_DEPTH_WRITE = 0x010, /* fragments write the depth buffer */
  MCE_PROP_UNLIT = 0x040,       /* lights are ignored: the diffuse colour is drawn as it is */
  MCE_PROP_ENV_MAP = 0x100, /* kept for the modelling tools; the stand-in draws no reflections */
  MCE_PROP_VISIBLE = 0x400, /* the part is drawn at all */
  MCE_PROP_DEFAULT = 0x418  /* visible, depth tested and written */
};

/* How a drawn colour s (alpha a) meets the frame's colour d. */
enum {
  MCE_BLEND_ALPHA = 0,    /* s a + d (1 - a) */
  MCE_BLEND_ADD = 1,      /* d + s a */
  MCE_BLEND_MULTIPLY = 2, /* d (s a + 1 - a) */
  MCE_BLEND_SUBTRACT = 3, /* d - s a */
  MCE_BLEND_NONE = 4      /* s replaces d */
};

/* How texture unit 0 combines its texel t with the colour c (the call's colour
 * for rectangles, the lit material colour for figures). Other values combine
 * as MCE_TEXBLEND_MODULATE. */
enum {
  MCE_TEXBLEND_REPLACE = 0, /* t */
  MCE_TEXBLEND_DECAL = 1,   /* rgb c (1 - t.a) + t t.a, alpha c.a */
  MCE_TEXBLEND_ADD = 3,     /* rgb t + c, alpha t.a c.a */
  MCE_TEXBLEND_MODULATE = 4 /* t c */
};

/* Texture filters; the second argument of mceAppearance_setTextureFilter says
 * which of the two a filter is for. */
enum { MCE_FILTER_NEAREST = 0, MCE_FILTER_LINEAR = 1 };
enum { MCE_FILTER_MINIFY = 0, MCE_FILTER_MAGNIFY = 1 };
#define MCE_TEXTURE_UNITS 2

/* Culling of mesh triangles (counter-clockwise on screen is the front). */
enum { MCE_CULL_BACK = 0, MCE_CULL_FRONT = 1, MCE_CULL_NONE = 2 };

/* Lights. */
enum { MCE_LIGHT_AMBIENT = 0, MCE_LIGHT_DIRECTIONAL = 1 };
#define MCE_LIGHT_SLOTS 4

/* mceGraphics3D_clear mask bits. */
enum { MCE_CLEAR_DEPTH = 1, MCE_CLEAR_COLOR = 2 };

/* mceGraphics3D_drawRect modes. */
enum { MCE_RECT_PLAIN = 0, MCE_RECT_TEXTURED = 2 };

/* Vertex buffer formats are sums of these fields; mceVertexBuffer_setVertices_c
 * takes one of them. */
enum {
  MCE_VERTEX_POSITION = 1, /* tagVector3D */
  MCE_VERTEX_TEXCOORD = 2, /* two floats u, v */
  MCE_VERTEX_BONE = 4,     /* int32_t bone index, -1 for none */
  MCE_VERTEX_SPRITE = 128  /* SpriteElement */
};

/* Index buffers: index size for mceIndexBuffer_create_e, primitives for set_e. */
enum { MCE_INDEX_16BIT = 1 };
enum { MCE_PRIMITIVE_TRIANGLES = 3, MCE_PRIMITIVE_SPRITES = 7 };

/* ---- Objects ------------------------------------------------------------- */

/* Drops one reference; the object (and what it alone holds) goes at 0.
 * Returns the references left, or -1 when the handle is not a live object. */
MCE_API int32_t mceObject3D_unref(void* object);
/* Adds one reference; returns the count, or -1 when the handle is not live. */
MCE_API int32_t mceObject3D_ref(void* object);
/* Searches the object and everything below it, depth first in the order the
 * children were added, for objects of the class whose user id equals userId
 * (MCE_ANY_USER_ID matches every id). The array form fills up to capacity
 * handles and returns how many it filled; the single form returns the first
 * or none. Found objects are lent, not referenced. */
MCE_API int32_t mceObject3D_findObject3D_a(void* object, int32_t classType, int32_t userId,
                                           void** array, int32_t capacity);
MCE_API void* mceObject3D_findObject3D(void* object, int32_t classType, int32_t userId);
MCE_API int32_t mceObject3D_getUserId(const void* object);
MCE_API int32_t mceObject3D_getClassType(const void* object);

/* ---- Loader -------------------------------------------------------------- */

MCE_API void mceLoader_initializeLoaderParam(tagLoaderParam* param);
/* Reads one file (told apart by its first bytes, never by a name) through the
 * stream's operation table only. Returns a heap array of *count objects, each
 * with one reference for the caller, to be released with hiFree; or none, with
 * *count 0 and *error the reason (MCE_ERR_TRUNCATED when the stream ran out).
 * param may be null for the defaults. */
MCE_API void** mceLoader_load_p(mceIstream* stream, int32_t* count, const tagLoaderParam* param,
                                int32_t* error);
/* Frees an array made by the loader (not the objects in it). */
MCE_API void hiFree(void* array);

/* ---- Graphics context ---------------------------------------------------- */

/* A context draws only once it is synced and only while it lives; calls on a
 * released (or null) context are refused and left in the test record. */
MCE_API tagGraphics3D* mceGraphics3D_create(int32_t* out);
MCE_API int32_t mceGraphics3D_syncContext(tagGraphics3D* context);
MCE_API int32_t mceGraphics3D_setContextSize(tagGraphics3D* context, int32_t width, int32_t height);
/* Rectangles in frame pixels, x to the right and y downward from the top left.
 * Figures map onto the viewport; rectangles are placed relative to the 2D
 * viewport's corner; everything is cut to the clip rectangle and its viewport. */
MCE_API int32_t mceGraphics3D_setViewport(tagGraphics3D* context, int32_t x, int32_t y, int32_t w,
                                          int32_t h);
MCE_API int32_t mceGraphics3D_setViewport2D(tagGraphics3D* context, int32_t x, int32_t y, int32_t w,
                                            int32_t h);
MCE_API int32_t mceGraphics3D_setClip(tagGraphics3D* context, int32_t x, int32_t y, int32_t w,
                                      int32_t h);
/* mask: MCE_CLEAR_* bits, colour: the colour number the colour is cleared to.
 * Clearing stays inside the clip rectangle. */
MCE_API int32_t mceGraphics3D_clear(tagGraphics3D* context, uint32_t mask, uint32_t color);
/* Poses the model at its bound action and frame and draws it with the object
 * transform, through the camera and lights set on the context (or the model's
 * own camera when it has one). option is kept in the record. */
MCE_API int32_t mceGraphics3D_drawFigure(tagGraphics3D* context, tagFigure* model,
                                         const tagTransform* transform, int32_t option);
/* Places the camera for the following draws: at eye, looking along direction,
 * with up giving the top of the view. */
MCE_API int32_t mceGraphics3D_setCamera_at(tagGraphics3D* context, tagCamera* camera,
                                           const tagVector3D* eye, const tagVector3D* direction,
                                           const tagVector3D* up);
/* A w x h rectangle with its top-left corner at x, y (2D viewport pixels; a
 * negative size mirrors it), turned by rotation about its centre, clockwise on
 * the screen. mode MCE_RECT_TEXTURED samples unit 0 of the appearance over the
 * region (the whole texture without one) and combines it with the colour by
 * the unit's texture blend mode; MCE_RECT_PLAIN fills with the colour. The
 * appearance's blend mode, alpha threshold and visibility apply; without an
 * appearance the rectangle is a plain alpha-blended fill. */
MCE_API int32_t mceGraphics3D_drawRect(tagGraphics3D* context, int16_t x, int16_t y, int16_t w,
                                       int16_t h, float rotation, uint32_t color,
                                       tagAppearance* appearance, const tagRegionF* region,
                                       int32_t mode);
/* Binds a light (none empties the slot) to slot index with the transform that
 * turns it: a directional light shines from the direction the transform gives
 * +z, so surfaces facing that way are lit fully. */
MCE_API int32_t mceGraphics3D_setLight(tagGraphics3D* context, int32_t index, tagLight* light,
                                       const tagTransform* transform);
MCE_API int32_t mceGraphics3D_flush(tagGraphics3D* context);
/* Draws the point sprites of the index buffer: each index places one sprite of
 * the vertex buffer, facing the camera, with its size, region and colour. */
MCE_API int32_t mceGraphics3D_drawVertexBuffer(tagGraphics3D* context, tagVertexBuffer* vertices,
                                               tagIndexBuffer* indices,
                                               const tagTransform* transform);

/* ---- Figures ------------------------------------------------------------- */

/* A camera of the model's own for its draws; none (the usual) uses the
 * context's. */
MCE_API void mceFigure_setCamera(tagFigure* model, tagCamera* camera);
MCE_API tagNodeDeformer* mceFigure_getNodeDeformer(tagFigure* model);
MCE_API int32_t mceNodeDeformer_getNodeNum(tagNodeDeformer* deformer);
MCE_API tagNodeDeformerNode* mceNodeDeformer_getNode(tagNodeDeformer* deformer, int32_t index,
                                                     int32_t* out);
/* Takes the node out of its deformer; the deformer's reference goes with it. */
MCE_API void mceNodeDeformerNode_removeFromParent(tagNodeDeformerNode* node);
MCE_API tagAppearance* mceIndexBuffer_getAppearance(tagIndexBuffer* buffer);
/* bindAction starts a new binding set on the model (the action, or none) and
 * empties its texture list; each bindTexture appends one table (none too).
 * A part of the model draws the table its appearance names by position in
 * that list, unless texture unit 0 of the appearance holds a texture. */
MCE_API void mceFigure_bindAction(tagFigure* model, tagActionTable* action);
MCE_API void mceFigure_bindTexture(tagFigure* model, tagTextureTable* table);
MCE_API void mceFigure_setFrame(tagFigure* model, float frame);
MCE_API float mceFigure_getFrame(tagFigure* model);
/* Poses the bones at the set frame of the bound action. With a transform, the
 * bone transforms include it; without one they are in the model's space. */
MCE_API void mceFigure_updatePosture(tagFigure* model, const tagTransform* transform);
/* out = the posed transform of bone number bone (0 is the first bone of the
 * model, in the order mceObject3D_findObject3D_a finds them). */
MCE_API int32_t mceTransformTree_getToWorldTransform(tagTransformTree* tree, int32_t bone,
                                                     tagTransform* out);
MCE_API int32_t mceTransformTree_getBoneNum(tagTransformTree* tree);
MCE_API float mceActionTable_getMaxFrame(tagActionTable* action);

/* ---- Textures ------------------------------------------------------------ */

MCE_API tagTexture* mceTextureTable_getTexture(tagTextureTable* table, int32_t index, int32_t* out);
/* The size the engine works with (source rectangles are measured in it); the
 * stored pixels may be fewer and are stretched over it when drawn. Only level
 * 0 exists. */
MCE_API int32_t mceTexture_getLevelSize(tagTexture* texture, int32_t level, int16_t* width,
                                        int16_t* height);
MCE_API int32_t mceTexture_getPixelFormat(tagTexture* texture);
/* 256 entries of r, g, b, a; format must be the texture's, MCE_PIXEL_PALETTE8. */
MCE_API int32_t mceTexture_getPalette(tagTexture* texture, int32_t format, uint8_t* palette);
MCE_API int32_t mceTexture_setPalette(tagTexture* texture, int32_t format, const uint8_t* palette);
/* A blank texture (all pixels 0) of the pixel format; kind 0 is the only kind,
 * flags must be 0. */
MCE_API tagTexture* mceTexture_create(int32_t kind, int32_t format, int32_t width, int32_t height,
                                      int32_t flags, int32_t* out);
/* Copies a w x h block of pixels (rows in the order given, tightly packed, in
 * the texture's pixel format) to x, y of level 0. */
MCE_API int32_t mceTexture_setImage(tagTexture* texture, int32_t format, int32_t level, int32_t x,
                                    int32_t y, int32_t w, int32_t h, const void* pixels);
MCE_API void mceRegionF_set(tagRegionF* region, float left, float top, float right, float bottom);

/* ---- Appearances --------------------------------------------------------- */

/* A new appearance: both colours white, MCE_PROP_DEFAULT, alpha blending,
 * back faces culled, alpha threshold 0, no textures, units modulating with
 * nearest filters. */
MCE_API tagAppearance* mceAppearance_create(int32_t* out);
/* Fragments whose alpha (0..255) is not above the threshold are not drawn. */
MCE_API void mceAppearance_setAlphaThreshold(tagAppearance* appearance, int32_t threshold);
MCE_API uint32_t mceAppearance_getColor(tagAppearance* appearance, int32_t which, int32_t* out);
MCE_API void mceAppearance_setColor(tagAppearance* appearance, int32_t which, uint32_t color);
MCE_API void mceAppearance_setBlendMode(tagAppearance* appearance, int32_t mode);
MCE_API void mceAppearance_setCullingMode(tagAppearance* appearance, int32_t mode);
MCE_API void mceAppearance_setTextureBlendMode(tagAppearance* appearance, int32_t unit,
                                               int32_t mode);
MCE_API void mceAppearance_setTextureFilter(tagAppearance* appearance, int32_t unit, int32_t which,
                                            int32_t filter);
MCE_API void mceAppearance_setTexture(tagAppearance* appearance, int32_t unit, tagTexture* texture);
MCE_API uint32_t mceAppearance_getProperties(tagAppearance* appearance);
MCE_API void mceAppearance_setProperties(tagAppearance* appearance, uint32_t properties);

/* ---- Cameras and lights -------------------------------------------------- */

/* A new camera: perspective, aspect 1, a quarter turn of view, near 1, far 1000. */
MCE_API tagCamera* mceCamera_create(int32_t* out);
/* fov: the full vertical angle in turns; aspect: width / height. */
MCE_API void mceCamera_setPerspectiveFov(tagCamera* camera, float aspect, float fov, float nearZ,
                                         float farZ);
/* A view w x h world units across, centred on the line of sight. */
MCE_API void mceCamera_setParallel(tagCamera* camera, int32_t w, int32_t h, float nearZ,
                                   float farZ);
/* type: MCE_LIGHT_*; a new light is white (0xFFFFFFFF) with intensity 1. */
MCE_API tagLight* mceLight_create(int32_t type, int32_t* out);
MCE_API void mceLight_setColor(tagLight* light, uint32_t color);
MCE_API uint32_t mceLight_getColor(tagLight* light);
MCE_API void mceLight_setIntensity(tagLight* light, float intensity);
MCE_API float mceLight_getIntensity(tagLight* light);

/* ---- Transforms and vectors ---------------------------------------------- */

MCE_API void mceTransform_setIdentity(tagTransform* t);
MCE_API void mceTransform_setTranslate(tagTransform* t, float x, float y, float z);
/* A rotation by angle turns about axis (which need not be normalised; a zero
 * axis gives the identity). Multiples of a quarter turn are exact. */
MCE_API void mceTransform_setRotate(tagTransform* t, const tagVector3D* axis, float angle);
MCE_API void mceTransform_setScale(tagTransform* t, float x, float y, float z);
/* dst = the inverse of src (dst may be src). A singular matrix leaves dst as
 * it was and returns MCE_ERR_STATE. */
MCE_API int32_t mceTransform_setInvert(tagTransform* dst, const tagTransform* src);
/* t = t x other: other acts on a position first. */
MCE_API void mceTransform_multiply(tagTransform* t, const tagTransform* other);
/* The position (x, y, z, 1) multiplied by t; the result is divided by its
 * fourth coordinate w whenever w is neither 0 nor 1. */
MCE_API void mceTransform_transPosition_v(const tagTransform* t, tagVector3D* v);
MCE_API void mceTransform_transPosition_v2(const tagTransform* t, const tagVector3D* in,
                                           tagVector3D* out);
MCE_API void mceVector3D_set(tagVector3D* v, float x, float y, float z);
MCE_API float mceVector3D_distance(const tagVector3D* a, const tagVector3D* b);

/* ---- Buffers (point sprites) --------------------------------------------- */

MCE_API tagVertexBuffer* mceVertexBuffer_create(int32_t format, int32_t count, int32_t* out);
/* Copies count entries of one field (MCE_VERTEX_*) from first on. */
MCE_API int32_t mceVertexBuffer_setVertices_c(tagVertexBuffer* buffer, int32_t field, int32_t first,
                                              const void* data, int32_t count);
MCE_API tagIndexBuffer* mceIndexBuffer_create_e(int32_t indexSize, int32_t capacity, int32_t* out);
/* Sets the primitive and the indices: lengths holds lengthCount run lengths
 * whose sum is indexCount. Refused once the buffer is fixed. */
MCE_API int32_t mceIndexBuffer_set_e(tagIndexBuffer* buffer, int32_t primitive,
                                     const int32_t* lengths, int32_t lengthCount,
                                     const uint16_t* indices, int32_t indexCount);
MCE_API void mceIndexBuffer_setAppearance(tagIndexBuffer* buffer, tagAppearance* appearance);
MCE_API int32_t mceIndexBuffer_fix(tagIndexBuffer* buffer);

/* ---- Stereo display ------------------------------------------------------ */

/* 1 when stereo hardware is present. scratch is a 4-byte work area of the
 * caller's that the library keeps its probe in for mceAndroid_getStereoHardInfo. */
MCE_API uint8_t mceAndroid_getStereoHardEnable(int32_t value, void* scratch);
MCE_API int32_t mceAndroid_getStereoHardInfo(int32_t value, int32_t option, void* scratch);
MCE_API void mceAndroid_setStereoView(int32_t mode, int32_t option);

#ifdef __cplusplus
}
#endif

#endif
