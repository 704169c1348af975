// Recording doubles of the hunt's smaller neighbours: the co-op
// synchroniser ("network CALL") and the co-op error screen ("screen
// CALL").
#include "coop/StateAdHocMatchError.h"
#include "engine/graphics/Vector3D.h"
#include "hunt/SKNetworkManager.h"
#include "tests/hunt/doubles/HuntLog.h"

SKNetworkManager::SKNetworkManager() { huntlog::add("network made"); }
SKNetworkManager::~SKNetworkManager() { huntlog::add("network deleted"); }
void SKNetworkManager::setManager(INetworkManager* manager) {
  huntlog::add(std::string("network setManager(") + (manager != nullptr ? "transport" : "none") +
               ")");
}
void SKNetworkManager::resetPacket() { huntlog::add("network resetPacket"); }
void SKNetworkManager::setPlayer(Player*, String peerId) {
  huntlog::add("network setPlayer(" + std::string(peerId.toCharArray()) + ")");
}
void SKNetworkManager::sendAllReadyState(String ownId, eReadyState state) {
  huntlog::add("network sendAllReadyState(" + std::string(ownId.toCharArray()) + ", " +
               std::to_string(state) + ")");
}
bool SKNetworkManager::isStandBy(bool ready) {
  huntlog::add(std::string("network isStandBy(") + (ready ? "1" : "0") + ")");
  return false;
}
void SKNetworkManager::update() { huntlog::add("network update"); }
void SKNetworkManager::updateGameData(Monster*, Player*, int*, int*, float*, Player*) {
  huntlog::add("network updateGameData");
}
void SKNetworkManager::sendGameData(Player*, Monster*, int, int, float, Player*) {
  huntlog::add("network sendGameData");
}
void SKNetworkManager::setSendEffect(int id, Vector3D* position, int value, int extra) {
  huntlog::add("network setSendEffect(" + std::to_string(id) + ", " +
               std::to_string(static_cast<int>(position->x)) + ", " +
               std::to_string(static_cast<int>(position->y)) + ", " +
               std::to_string(static_cast<int>(position->z)) + ", " + std::to_string(value) + ", " +
               std::to_string(extra) + ")");
}
void SKNetworkManager::setWoundPos(int bone, bool ailment) {
  huntlog::add("network setWoundPos(" + std::to_string(bone) + ", " + (ailment ? "1" : "0") + ")");
}
void SKNetworkManager::sendSibireWanaBroken() { huntlog::add("network sendSibireWanaBroken"); }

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
