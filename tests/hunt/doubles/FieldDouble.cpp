// A recording double of the arena's darkening, which the weapon scripts
// call ("field anten(A, B)" and "field endAnten"); the rest of the arena
// does nothing.
#include <string>

#include "hunt/Field.h"
#include "tests/hunt/doubles/HuntLog.h"

void Field::anten(float a, float b) {
  huntlog::add("field anten(" + std::to_string(a) + ", " + std::to_string(b) + ")");
}
void Field::endAnten() { huntlog::add("field endAnten"); }

Field::Field() {}
Field::~Field() {}
void Field::setGraphics(GraphicsMC* graphics) { GameFigure::setGraphics(graphics); }
void Field::setPlayer(Player*) {}
void Field::setMonster(Monster*) {}
void Field::setType(eField) {}
void Field::initialize() {}
void Field::motion() {}
void Field::draw() {}
