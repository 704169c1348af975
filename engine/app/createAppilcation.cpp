// The place where the game's application object is made. It stays alone in
// this file so that a test program can define createAppilcation itself and
// run its own application through the same seam.
#include <new>

#include "engine/app/ApplicationHooks.h"
#include "engine/app/IApplication.h"

namespace {

// Stands in for the game's application until the game exists: it builds no
// state and answers every call with nothing, so the host can load, start,
// drive, pause and stop the library all the same. Replace it here with the
// game's application (ApplicationSkarnhold) when that is written.
class IdleApplication : public IApplication {
 public:
  void onInitialize(IApplicationManager*) override {}
  void onLoop(IApplicationManager*) override {}
  void onDraw(IApplicationManager*) override {}
  void onSuspend(IApplicationManager*) override {}
  void onResume(IApplicationManager*) override {}
  void onFinalize(IApplicationManager*) override {}
};

}  // namespace

IApplication* createAppilcation() { return new (std::nothrow) IdleApplication(); }
