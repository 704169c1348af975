// Recording doubles of the hunt's smaller neighbours: the effect pool
// ("effects CALL"), the arena ("field CALL"), the replay camera and the
// co-op error screen ("screen CALL"). The co-op synchroniser is the real
// one.
#include "coop/StateAdHocMatchError.h"
#include "hunt/EffectManager.h"
#include "hunt/Field.h"
#include "hunt/ReplayCamera.h"
#include "tests/hunt/doubles/HuntLog.h"

void EffectManager::initialize() { huntlog::add("effects initialize"); }
void EffectManager::setSoundManager(SKSoundManager*) { huntlog::add("effects setSoundManager"); }
void EffectManager::setCamera(SKCamera*) { huntlog::add("effects setCamera"); }
void EffectManager::setAmbLight(Light*) { huntlog::add("effects setAmbLight"); }
void EffectManager::setDirLight(Light*) { huntlog::add("effects setDirLight"); }
void EffectManager::setUI(SKActionUI*) { huntlog::add("effects setUI"); }
void EffectManager::setGraphics(GraphicsMC*) { huntlog::add("effects setGraphics"); }
void EffectManager::motion() { huntlog::add("effects motion"); }
void EffectManager::draw(bool front, Camera*) {
  huntlog::add(std::string("effects draw(") + (front ? "1" : "0") + ")");
}

Field::Field() { huntlog::add("field made"); }
Field::~Field() { huntlog::add("field deleted"); }
void Field::setGraphics(GraphicsMC* graphics) {
  GameFigure::setGraphics(graphics);
  huntlog::add("field setGraphics");
}
void Field::setPlayer(Player*) { huntlog::add("field setPlayer"); }
void Field::setMonster(Monster*) { huntlog::add("field setMonster"); }
void Field::setType(eField type) { huntlog::add("field setType(" + std::to_string(type) + ")"); }
void Field::initialize() { huntlog::add("field initialize"); }
void Field::motion() { huntlog::add("field motion"); }
void Field::draw() { huntlog::add("field draw"); }
float Field::getSize() { return 350.0f; }

ReplayCamera::ReplayCamera() { huntlog::add("replay camera made"); }
ReplayCamera::~ReplayCamera() { huntlog::add("replay camera deleted"); }
void ReplayCamera::motion() { huntlog::add("replay camera motion"); }

StateAdHocMatchError::StateAdHocMatchError() { huntlog::add("screen StateAdHocMatchError made"); }
StateAdHocMatchError::~StateAdHocMatchError() {
  huntlog::add("screen StateAdHocMatchError deleted");
}
StateAdHocMatchError* StateAdHocMatchError::initialize() {
  huntlog::add("screen StateAdHocMatchError initialize");
  return this;
}
int StateAdHocMatchError::getClassID() { return 0; }
void StateAdHocMatchError::onStateChange(IGameState*) {}
void StateAdHocMatchError::run() {}
void StateAdHocMatchError::draw() {}
void StateAdHocMatchError::initSound() {}
