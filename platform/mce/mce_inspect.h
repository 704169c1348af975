/*
 * The test-only side of the 3D engine stand-in: the ordered record of what the
 * contexts were asked to do, the object registry's counts, the pose of bones
 * and the knobs that make the stereo probe and the loader answer as a test
 * wants. Nothing in the engine calls these; tests and tools do.
 *
 * Handles in the record are kept for comparison only (the objects may be gone
 * by the time a test reads them); serial numbers tell objects apart for good,
 * since a new object may reuse the address of a released one.
 */
#ifndef MCE_INSPECT_H
#define MCE_INSPECT_H

#include "platform/mce/mce.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Kinds of record entries. */
enum {
  MCE_REC_CREATE = 1,  /* a context was created */
  MCE_REC_RELEASE = 2, /* a context was released */
  MCE_REC_SYNC = 3,
  MCE_REC_CONTEXT_SIZE = 4, /* args: width, height */
  MCE_REC_VIEWPORT = 5,     /* args: x, y, w, h */
  MCE_REC_VIEWPORT_2D = 6,  /* args: x, y, w, h */
  MCE_REC_CLIP = 7,         /* args: x, y, w, h */
  MCE_REC_CLEAR = 8,        /* args: mask; color */
  MCE_REC_DRAW_FIGURE = 9,  /* figure */
  MCE_REC_DRAW_RECT = 10,   /* rect */
  MCE_REC_SET_CAMERA = 11,  /* camera */
  MCE_REC_SET_LIGHT = 12,   /* args: index; light */
  MCE_REC_FLUSH = 13,
  MCE_REC_DRAW_SPRITES = 14, /* object: vertex buffer, bound: index buffer; args: sprite count */
  MCE_REC_BIND_ACTION = 15,  /* object: model, bound: action table or none */
  MCE_REC_BIND_TEXTURE = 16, /* object: model, bound: texture table or none */
  MCE_REC_REFUSED = 17       /* refusedKind, refusedReason; context as passed */
};

/* Why a context call was refused. */
enum {
  MCE_REFUSED_NO_CONTEXT = 1, /* null, released, or not a context */
  MCE_REFUSED_NOT_SYNCED = 2, /* drawing before mceGraphics3D_syncContext */
  MCE_REFUSED_ARGUMENT = 3    /* a handle or value the call cannot use */
};

typedef struct mceTestAppearanceState {
  const void* handle;
  uint32_t serial;
  int32_t userId;
  uint32_t color[2];
  uint32_t properties;
  int32_t blendMode;
  int32_t cullingMode;
  int32_t alphaThreshold;
  const void* texture[MCE_TEXTURE_UNITS];
  uint32_t textureSerial[MCE_TEXTURE_UNITS];
  int32_t textureBlendMode[MCE_TEXTURE_UNITS];
  int32_t textureFilter[MCE_TEXTURE_UNITS][2]; /* [unit][MCE_FILTER_MINIFY / MAGNIFY] */
} mceTestAppearanceState;

/* One index buffer of a drawn model. */
typedef struct mceTestPartDraw {
  int32_t userId; /* of the index buffer */
  int32_t triangleCount;
  int32_t textureIndex;   /* which bound table the part names, -1 for none */
  const void* texture;    /* what unit 0 drew from: the appearance's own or the bound table's */
  uint32_t textureSerial; /* 0 for none */
  mceTestAppearanceState appearance;
} mceTestPartDraw;

typedef struct mceTestCameraState {
  const void* handle;
  uint32_t serial; /* 0: no camera */
  int32_t perspective;
  float aspect, fov;     /* perspective */
  int32_t width, height; /* parallel */
  float nearZ, farZ;
  tagVector3D eye, direction, up;
} mceTestCameraState;

typedef struct mceTestLightState {
  const void* handle;
  uint32_t serial; /* 0: the slot is empty */
  int32_t type;
  uint32_t color;
  float intensity;
  tagTransform transform;
} mceTestLightState;

typedef struct mceTestFigureDraw {
  const void* model;
  uint32_t modelSerial;
  int32_t modelUserId;
  tagTransform transform;
  int32_t option;
  float frame; /* the frame the model was posed at */
  const void* action;
  uint32_t actionSerial;
  int32_t textureCount; /* the bound texture tables, in binding order */
  const void* const* textures;
  const uint32_t* textureSerials; /* 0 for a none entry */
  int32_t partCount;
  const mceTestPartDraw* parts;
  int32_t boneCount;
  float actionLength; /* the bound action's last frame, 0 without one */
  /* Where the draw lands in the context (pixels, y down, the viewport
   * applied), for tests that aim at what is drawn: the posed bones' origins
   * in front of the camera, their box and their mean, and the world place
   * of the first bone. projected is 0 when no bone is in front of the camera
   * or the camera gives no view. */
  int32_t projected;
  float screenX, screenY;
  float boundsLeft, boundsTop, boundsRight, boundsBottom;
  tagVector3D world;
  mceTestCameraState camera; /* the camera the draw went through */
  mceTestLightState lights[MCE_LIGHT_SLOTS];
} mceTestFigureDraw;

typedef struct mceTestRectDraw {
  int16_t x, y, w, h;
  float rotation;
  uint32_t color;
  const void* appearance;
  uint32_t appearanceSerial;
  int32_t hasRegion;
  tagRegionF region;
  int32_t mode;
  const void* texture; /* unit 0 of the appearance */
  uint32_t textureSerial;
  int32_t textureFilter[2];
  int32_t textureBlendMode;
  int32_t blendMode;
  uint32_t properties;
  int32_t alphaThreshold;
} mceTestRectDraw;

typedef struct mceTestRecord {
  int32_t kind;
  uint32_t sequence; /* running number since the process started */
  const void* context;
  uint32_t contextSerial; /* 0 when the context was not live */
  int32_t refusedKind;
  int32_t refusedReason;
  int32_t args[4];
  uint32_t color;
  const void* object;
  uint32_t objectSerial;
  const void* bound;
  uint32_t boundSerial;
  mceTestCameraState camera;
  mceTestLightState light;
  mceTestFigureDraw figure;
  mceTestRectDraw rect;
} mceTestRecord;

/* The record. Entries stay valid until mceTest_resetRecord or until they are
 * dropped: past the limit (16384 by default) the oldest entries go. A limit of
 * 0 turns recording off (for long runs that only want pictures). */
MCE_API int32_t mceTest_recordCount(void);
MCE_API const mceTestRecord* mceTest_record(int32_t index);
MCE_API void mceTest_resetRecord(void);
MCE_API void mceTest_setRecordLimit(int32_t entries);
MCE_API uint32_t mceTest_recordDropped(void);
/* Entries of one kind since the last reset. */
MCE_API int32_t mceTest_countRecords(int32_t kind);

/* The registry. classType -1 counts every class. */
MCE_API int32_t mceTest_liveObjects(int32_t classType);
MCE_API int32_t mceTest_refCount(const void* object); /* -1 when not live */
MCE_API uint32_t mceTest_serial(const void* object);  /* 0 when not live */
MCE_API void* mceTest_parent(const void* object);
MCE_API int32_t mceTest_childCount(const void* object);
MCE_API void* mceTest_child(const void* object, int32_t index);
/* Calls that were handed something that is not a live object of the right
 * kind (a released handle, a texture for a figure): each is refused and
 * counted. mceObject3D_unref of a dead handle counts here too. */
MCE_API uint32_t mceTest_invalidHandles(void);
MCE_API const char* mceTest_lastInvalidCall(void);
MCE_API void mceTest_resetInvalidHandles(void);

/* The state an appearance has now. */
MCE_API int32_t mceTest_appearanceState(const void* appearance, mceTestAppearanceState* state);
/* A figure's name as stored in its file, its bones and the current pose. */
MCE_API const char* mceTest_figureName(const void* model);
MCE_API int32_t mceTest_boneCount(const void* model);
MCE_API int32_t mceTest_boneParent(const void* model, int32_t bone);
MCE_API int32_t mceTest_boneTransform(const void* model, int32_t bone, tagTransform* out);
/* The model's bound action and textures. */
MCE_API const void* mceTest_boundAction(const void* model);
MCE_API int32_t mceTest_boundTextureCount(const void* model);
MCE_API const void* mceTest_boundTexture(const void* model, int32_t index);
/* A texel of level 0 as r | g << 8 | b << 16 | a << 24 after the palette. */
MCE_API uint32_t mceTest_texel(const void* texture, int32_t x, int32_t y);
MCE_API int32_t mceTest_storedSize(const void* texture, int32_t* width, int32_t* height);

/* Stereo: the answers of the probe, and what it was asked. */
typedef struct mceTestStereoState {
  int32_t enableCalls;
  int32_t lastEnableValue;
  int32_t infoCalls;
  int32_t lastInfoValue;
  int32_t lastInfoOption;
  int32_t infoScratchMatched; /* the info call got the area the enable probe filled */
  int32_t viewCalls;
  int32_t lastViewMode;
  int32_t lastViewOption;
} mceTestStereoState;
MCE_API void mceTest_setStereoAnswers(uint8_t hardEnable, int32_t info);
MCE_API void mceTest_stereoState(mceTestStereoState* state);
MCE_API void mceTest_resetStereo(void);

/* Loader knobs: the next `loads` calls of mceLoader_load_p fail in the given
 * way (whatever the bytes), then loading is normal again. */
enum {
  MCE_TEST_LOAD_NORMAL = 0,
  MCE_TEST_LOAD_NO_ARRAY = 1,         /* none, with error MCE_ERR_FORMAT */
  MCE_TEST_LOAD_ERROR_WITH_ARRAY = 2, /* the objects are loaded, but error is MCE_ERR_FORMAT */
  MCE_TEST_LOAD_FIRST_NONE = 3        /* the array starts with a none entry before the objects */
};
MCE_API void mceTest_setLoaderFailure(int32_t mode, int32_t loads);
MCE_API int32_t mceTest_loadCalls(void);
MCE_API int32_t mceTest_lastLoadError(void);

/* Observers for long runs: called as each rectangle draw is recorded (with
 * the record's limit at 0 too) and as each mceLoader_load_p ends, with its
 * error and the objects it handed out (none on a failure). One pair at a
 * time; nulls remove them. */
typedef void (*mceTestRectObserver)(const mceTestRectDraw* draw, void* user);
typedef void (*mceTestLoadObserver)(int32_t error, void* const* objects, int32_t count, void* user);
MCE_API void mceTest_setObservers(mceTestRectObserver rect, mceTestLoadObserver load, void* user);

#ifdef __cplusplus
}
#endif

#endif
