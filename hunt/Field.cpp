#include "hunt/Field.h"

#include <cmath>
#include <new>

#include "engine/Common.h"
#include "engine/graphics/Figure.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/PositionTransformer.h"
#include "hunt/Player.h"
#include "hunt/ScriptNumbers.h"
#include "monsters/Monster.h"

using scriptnumbers::headingOfTurns;

namespace {

// The graphics slots the hunt's loader fills for the arena.
constexpr int kFieldFigure = 5;
constexpr int kSecondFigure = 6;
constexpr int kFieldAction = 3;
constexpr int kSecondAction = 4;
constexpr int kSecondTexture = 8;
constexpr int kFigureFlag2 = 2;
constexpr int kFigureFlag4 = 4;
constexpr float kHunterHeight = 0.1f;  // the hunter's standing height
// The wall slide turns the rest of the move into an arc of the bound's
// perimeter (2 x 3.14 x 280).
constexpr float kPerimeter = 1758.4f;
// From inside the bound the walk towards a point outside crosses it within
// the bound's diameter; the cap only ends a walk from corrupt positions.
constexpr int kMaxWalkSteps = 1024;

// What each arena binds: its own action table and textures, and its second
// figure (figure 6, action table 4, texture 8) with or without figure flag 2.
struct FieldBinding {
  bool action;
  int textures[6];
  int textureCount;
  bool second;
  bool secondFlag2;
};

// clang-format off
constexpr FieldBinding kBinding[FIELD_COUNT] = {
    {true,  {6, 7, 8, 9},          4, false, false},  // morioka
    {true,  {6, 7, 8, 9, 10},      5, false, false},  // miturin
    {true,  {6, 7, 9, 10},         4, true,  true},   // sabaku
    {false, {6, 7},                2, true,  true},   // yukiyama
    {true,  {6, 7, 8, 9, 10, 11},  6, false, false},  // numati
    {true,  {6, 7, 8, 9, 10},      5, false, false},  // kazan
    {true,  {6, 7, 8, 9},          4, false, false},  // tougijou
    {true,  {6, 7, 8, 9, 10},      5, false, false},  // tou
    {true,  {6, 7, 9, 10},         4, true,  false},  // kessenjou
};
// clang-format on

float headingBetween(float fromX, float fromZ, float toX, float toZ) {
  return headingOfTurns(Common::positionToAngle(fromX, fromZ, toX, toZ));
}

// Frame + 1, back to 0 beyond the last frame.
void advance(Figure* figure) {
  const float next = figure->getFrame() + 1.0f;
  figure->setFrame(next > figure->getMaxFrame() ? 0.0f : next);
}

// The intensity one blackout step lower, never below the minimum.
float dimmed(float intensity, float speed, float minimum) {
  const float next = intensity - speed;
  return next < minimum ? minimum : next;
}

}  // namespace

Field::Field()
    : m_transformer(new (std::nothrow) PositionTransformer()),
      m_secondFigure(new (std::nothrow) Figure()) {}

Field::~Field() {
  delete m_secondFigure;
  delete m_transformer;
}

void Field::setGraphics(GraphicsMC* graphics) {
  GameFigure::setGraphics(graphics);
  if (m_secondFigure != nullptr) m_secondFigure->setGraphics(graphics);
}

float Field::getSize() { return m_fSize; }

float Field::calcDistanceLength(float x1, float z1, float x2, float z2) {
  const float dx = x1 - x2;
  const float dz = z1 - z2;
  return std::sqrt(dx * dx + dz * dz);
}

void Field::initialize() {
  m_bAnten = 0;
  m_bSecondFigure = 0;
  setPosition(0.0f, 0.0f, 0.0f);
  setScale(1.0f);
  if (m_secondFigure != nullptr) {
    m_secondFigure->setScale(1.0f);
    m_secondFigure->setPosition(0.0f, 0.0f, 0.0f);
  }
  // Types above 8 bind only the figure below.
  if (m_eType >= 0 && m_eType < FIELD_COUNT) {
    const FieldBinding& binding = kBinding[m_eType];
    if (binding.action) setActionTableNumber(kFieldAction);
    for (int i = 0; i < binding.textureCount; ++i) addTexture(binding.textures[i]);
    if (binding.second && m_secondFigure != nullptr) {
      m_secondFigure->setFigure(kSecondFigure);
      m_secondFigure->setActionTableNumber(kSecondAction);
      m_secondFigure->addTexture(kSecondTexture);
      if (binding.secondFlag2) m_secondFigure->setFigureFlag(kFigureFlag2, true);
      m_bSecondFigure = 1;
    }
  }
  setFigure(kFieldFigure);
  setFigureFlag(kFigureFlag4 | kFigureFlag2, true);
  if (m_secondFigure != nullptr) m_secondFigure->setFigureFlag(kFigureFlag4, true);
  m_fSize = kSize;
}

void Field::draw() {
  if (m_light0 != nullptr) m_light0->setIndensity(m_fLight0Intensity);
  if (m_light1 != nullptr) m_light1->setIndensity(m_fLight1Intensity);
  GraphicsMC* graphics = getGraphics();
  if (graphics != nullptr) {
    graphics->bindDevice(0, m_light0);
    graphics->bindDevice(1, m_light1);
  }
  Figure::draw();
  if (m_bSecondFigure && m_secondFigure != nullptr) m_secondFigure->draw();
}

void Field::motion() {
  keepHunterInside();
  keepMonsterInside();
  advance(this);
  if (m_bSecondFigure && m_secondFigure != nullptr) advance(m_secondFigure);
  if (m_bAnten) {
    m_fLight0Intensity = dimmed(m_fLight0Intensity, m_fAntenSpeed, m_fAntenMinimum);
    m_fLight1Intensity = dimmed(m_fLight1Intensity, m_fAntenSpeed, m_fAntenMinimum);
  }
}

void Field::keepHunterInside() {
  if (m_player == nullptr || m_transformer == nullptr) return;
  const float centreX = getPositionX();
  const float x = m_player->getPositionX();
  const float z = m_player->getPositionZ();
  if (!(calcDistanceLength(centreX, 0.0f, x, z) > kBound)) return;
  const Vector3D centre = {centreX, m_player->getPositionY(), 0.0f};
  Vector3D back;
  m_transformer->transformPosition(&centre, headingBetween(centreX, 0.0f, x, z), kBound, &back);
  m_player->setPosition(back.x, kHunterHeight, back.z);
  Weapon* weapon = m_player->getWeapon();
  if (weapon != nullptr) {
    weapon->setPositionX(back.x);
    weapon->setPositionZ(back.z);
  }
}

void Field::keepMonsterInside() {
  if (m_monster == nullptr || m_transformer == nullptr) return;
  const float centreX = getPositionX();
  const float limit = kBound - (m_monster->m_fBodyCenterOffset + m_monster->m_fBodyRadius);
  const Vector3D now = *m_monster->getPosition();
  if (!(calcDistanceLength(now.x, now.z, centreX, 0.0f) > limit)) {
    m_monster->setRegister27Value(0);
    return;
  }
  // Walk from where the monster stood towards where it went, a unit a step,
  // to the first point outside the bound.
  const Vector3D before = m_monster->m_positionCopy != nullptr ? *m_monster->m_positionCopy : now;
  const float move = before.getLength(&now);
  const float way = headingBetween(before.x, before.z, now.x, now.z);
  Vector3D contact = before;
  float walked = 0.0f;
  for (int step = 0; step <= kMaxWalkSteps; ++step) {
    walked = static_cast<float>(step);
    m_transformer->transformPosition(&before, way, walked, &contact);
    if (calcDistanceLength(contact.x, contact.z, centreX, 0.0f) > limit) break;
    if (walked >= move) break;
  }
  // The slide keeps the direction of its first wall contact.
  const float atContact = headingBetween(0.0f, 0.0f, contact.x, contact.z);
  const float atMonster = headingBetween(0.0f, 0.0f, now.x, now.z);
  const float fromCentre = headingBetween(centreX, 0.0f, contact.x, contact.z);
  if (m_monster->getScratch() == 0) m_monster->setScratch(atMonster - atContact >= 0.0f ? 1 : 2);
  const float arc =
      (move - walked) / kPerimeter * (m_monster->getScratch() == 1 ? 360.0f : -360.0f);
  const Vector3D centre = {centreX, now.y, 0.0f};
  Vector3D slid;
  m_transformer->transformPosition(&centre, fromCentre + arc, limit, &slid);
  m_monster->setPosition(slid.x, now.y, slid.z);
  m_monster->setRegister27Value(m_monster->getRegister27Value() + 1);
}

void Field::anten(float speed, float minimum) {
  if (m_bAnten) return;
  setFigureFlag(kFigureFlag4, false);
  if (m_secondFigure != nullptr) m_secondFigure->setFigureFlag(kFigureFlag4, false);
  m_fLight0Intensity = 1.0f;
  m_fLight1Intensity = 1.0f;
  m_fAntenSpeed = speed;
  m_fAntenMinimum = minimum;
  m_bAnten = 1;
}

void Field::endAnten() {
  setFigureFlag(kFigureFlag4, true);
  if (m_secondFigure != nullptr) m_secondFigure->setFigureFlag(kFigureFlag4, true);
  m_bAnten = 0;
}
