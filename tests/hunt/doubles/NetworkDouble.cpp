// A recording double of the co-op manager's effect message, which the weapon
// sends in a co-op hunt: "network setSendEffect(ID, X, Y, Z, VALUE, EXTRA)".
#include <string>

#include "engine/graphics/Vector3D.h"
#include "hunt/SKNetworkManager.h"
#include "tests/hunt/doubles/HuntLog.h"

void SKNetworkManager::setSendEffect(int id, Vector3D* position, int value, int extra) {
  huntlog::add("network setSendEffect(" + std::to_string(id) + ", " +
               std::to_string(static_cast<int>(position->x)) + ", " +
               std::to_string(static_cast<int>(position->y)) + ", " +
               std::to_string(static_cast<int>(position->z)) + ", " + std::to_string(value) + ", " +
               std::to_string(extra) + ")");
}
