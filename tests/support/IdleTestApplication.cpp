/*
 * Gives the application interface's six callbacks empty bodies, so a host can call them at any
 * point without effect.
 */
#include "tests/support/IdleTestApplication.h"

void IdleTestApplication::onInitialize(IApplicationManager*) {}
void IdleTestApplication::onLoop(IApplicationManager*) {}
void IdleTestApplication::onDraw(IApplicationManager*) {}
void IdleTestApplication::onSuspend(IApplicationManager*) {}
void IdleTestApplication::onResume(IApplicationManager*) {}
void IdleTestApplication::onFinalize(IApplicationManager*) {}
