// The monster's world: resources written with the fixture tool and the
// stand-in's writers, the hunt's services and the hand-over driver.
#include "tests/monsters/MonsterWorld.h"

#include <cstdlib>
#include <sstream>

namespace monstertest {

namespace {

// A box of the given size on each bone of the list, as one mesh part.
McmPart boxPart(McmModel& model, int userId, std::initializer_list<int> bones, uint32_t colour,
                float size) {
  McmPart part;
  part.userId = userId;
  part.ambient = colour;
  part.diffuse = colour;
  part.textureIndex = -1;
  for (int bone : bones) addMcmBox(model, part, {0, 0, 0}, {size, size, size}, bone);
  return part;
}

// The test kind's figure: its bones under the root at their places, and four
// mesh parts (user ids 0 body, 1 head, 2 tail, 3 legs).
McmModel monsterModel(int bones) {
  // Bone 0 is the root with parent -1 and every other bone hangs directly from it, so the places
  // in kBones serve unchanged as rest translations. With deeper nesting the offsets would add up
  // along the chain. The parts below name bones up to 20, so a figure needs at least 21 of them,
  // and kBones limits it to 45.
  McmModel model;
  model.userId = 45;
  model.name = "em_045";
  for (int j = 0; j < bones; ++j) {
    McmBone bone;
    bone.userId = 100 + j;
    bone.parent = j == 0 ? -1 : 0;
    bone.rest.translation = McmVec3{kBones[j].x, kBones[j].y, kBones[j].z};
    model.bones.push_back(bone);
  }
  model.parts.push_back(boxPart(model, 0, {1, 2, 3, 4}, 0xFF3C6E96u, 6.0f));
  model.parts.push_back(boxPart(model, 1, {5, 6, 7, 8}, 0xFF2850B4u, 4.0f));
  model.parts.push_back(boxPart(model, 2, {9, 10, 11, 12}, 0xFF325A82u, 3.0f));
  model.parts.push_back(boxPart(model, 3, {13, 14, 15, 16, 17, 18, 19, 20}, 0xFF284664u, 2.5f));
  return model;
}

// A one-bone figure with one box: the hit effects, the ground marker and
// the effect lists' models.
McmModel smallModel(uint32_t colour, float size = 1.0f) {
  McmModel model;
  model.userId = 7;
  model.name = "small";
  McmBone bone;
  bone.userId = 1;
  model.bones.push_back(bone);
  model.parts.push_back(boxPart(model, 0, {0}, colour, size));
  return model;
}

// A 3 x 5 pixel font of the ten digits, a row of bits a line.
// clang-format off
constexpr uint8_t kDigitFont[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};
// clang-format on

// The HUD sheet's digit cells: ten cells of 20 x 32 texels from (672, 128),
// white glyphs with a dark rim on a clear ground.
MctTexture hudSheet() {
  MctTexture sheet;
  sheet.width = sheet.storedWidth = 1024;
  sheet.height = sheet.storedHeight = 256;
  sheet.pixels.assign(static_cast<size_t>(1024) * 256, 0u);
  for (int d = 0; d < 10; ++d) {
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 20; ++x) {
        // Each font pixel covers 6 x 6 texels, starting one texel in: x 1 to 6 gives column 0, 7
        // to 12 column 1, 13 to 18 column 2. Integer division also turns x = 0 into column 0,
        // hence the separate test for x >= 1 below.
        const int fx = (x - 1) / 6;
        const int fy = (y - 1) / 6;
        // The range tests must stay ahead of the font lookup: y = 31 gives fy = 5, past the five
        // rows. Bit 2 is the left column, so the row value 6 (binary 110) lights the left and
        // middle pixels.
        const bool on = x >= 1 && y >= 1 && fx < 3 && fy < 5 && (kDigitFont[d][fy] >> (2 - fx) & 1);
        // The last cell ends at column 672 + 180 + 19 = 871 and row 159, inside the 1024 x 256
        // sheet.
        sheet.pixels[static_cast<size_t>(128 + y) * 1024 + 672 + 20 * d + x] =
            on ? 0xFFFFFFFFu : 0x00000000u;
      }
    }
  }
  return sheet;
}

MctTexture plainTexture(uint32_t colour) {
  MctTexture texture;
  texture.width = texture.storedWidth = 8;
  texture.height = texture.storedHeight = 8;
  texture.pixels.assign(64, colour);
  return texture;
}

}  // namespace

int RecordingSound::playSE3D(int slot, int value, Vector3D* position) {
  // With recording off the position is passed on unread; with it on, the position must not be
  // null. The listener is kept as a pointer and read at this moment, so the line shows where it
  // stands when the sound plays, not where it stood when it was set.
  if (!recording) return Sound::playSE3D(slot, value, position);
  std::ostringstream line;
  line << "play " << slot << " " << value << " (" << position->x << ", " << position->z << ")";
  if (m_heard != nullptr) line << " listener (" << m_heard->x << ", " << m_heard->z << ")";
  lines.push_back(line.str());
  return Sound::playSE3D(slot, value, position);
}

// The order matters: the hunters are given the graphics context, the effect pool needs the lights
// and hunter 0, and placing a hunter needs it to exist. No monster is made here, so a test can
// still change the tables and write them again before it calls makeMonster().
void MonsterWorld::setUpWorld() {
  huntlog::clear();
  // These values are static and outlive a world, so they are set here and put back in
  // tearDownWorld() to keep one test's choices out of the next.
  PlayerDataManager::m_iBattlePlayerID = 0;
  PlayerDataManager::m_iBattleMonsterID = kMonsterId;
  PlayerDataManager::m_bExtraMode = false;
  PlayerDataManager::m_bTutorialFlag = false;
  for (int d = 0; d < PlayerDataManager::kDrinkCount; ++d)
    PlayerDataManager::setEquipDrink(d, false);
  PlayerDataManager::m_iXSlashFinishCount = 0;
  PlayerDataManager::m_iFSlashFinishCount = 0;

  graphics = new GraphicsMC();
  graphics->initFigures(294);
  graphics->initActionTables(274);
  graphics->initTextures(281);
  ambient = Light::createInstance(Light::eLightTypeAmbient);
  directional = Light::createInstance(Light::eLightTypeDirection);

  resetCamera();
  cues.setManager(&sound);

  makeHunters();
  makeEffects();
  placeHunter(0, 0.0f, -60.0f);

  writeTables();
  writeModels();
  writeLists();
}

void MonsterWorld::tearDownWorld() {
  // The monster goes first because it holds pointers to the hunters, the effect pool, the graphics
  // context and the lights, all deleted below.
  dropMonsters();
  for (Player*& hunter : hunters) {
    delete hunter;
    hunter = nullptr;
  }
  for (Sphere* sphere : spheres) delete sphere;
  spheres.clear();
  delete effects;
  effects = nullptr;
  delete graphics;
  graphics = nullptr;
  delete ambient;
  delete directional;
  // The counterpart of openMonsterSTDB() in the test kind's initialize().
  DataBaseManager::closeMonsterSTDB();
  PlayerDataManager::m_iBattleMonsterID = 0;
  PlayerDataManager::m_bExtraMode = false;
  PlayerDataManager::m_bTutorialFlag = false;
  for (int d = 0; d < PlayerDataManager::kDrinkCount; ++d)
    PlayerDataManager::setEquipDrink(d, false);
  huntlog::clear();
}

void MonsterWorld::writeTable(const std::string& name, const std::string& description) {
  std::vector<uint8_t> plain;
  std::string error;
  // A bad description ends the whole process before anything is written, so a mistake in a table
  // cannot pass for a fault in the monster.
  if (!buildDatTable(description, &plain, &error)) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
    std::abort();  // the fixture's own description is wrong
  }
  writeResource(name, plain);
}

// Takes status, behaviour and scripts as they stand at the call. A monster reads its tables while
// it is initialised, so after an edit call this again and then remakeMonster(); a monster already
// made keeps what it read.
void MonsterWorld::writeTables() {
  writeTable(kStatusFile, status.describe());
  writeTable(kBehaviourFile, behaviour);
  writeTable(kScriptFile, scriptTable(scripts));
  writeTable(kCameraFile, defaultCameraTable());
}

void MonsterWorld::writeModels() {
  // File names are written with their endings, while the reading calls pass the bare name:
  // kMotionName is read as such but stored with "_00.mca" added.
  writeResource(std::string(kFigureName) + ".mcm", writeMcm(monsterModel(figureBones)));
  McaAction still;
  still.maxFrame = 100.0f;
  writeResource(std::string(kMotionName) + "_00.mca", writeMca(still));
  writeResource(std::string(kTextureName) + ".mct", writeMct(plainTexture(0xFF808080u)));
  writeResource("skarnh/ef/ef_111.mcm", writeMcm(smallModel(0xFF00FF00u)));
  // The hit effects are drawn at scales of 10 to 50: small sparks.
  writeResource("skarnh/ef/hitbox.mcm", writeMcm(smallModel(0xFFFFFFFFu, 0.08f)));
  writeResource("skarnh/ef/ef_spark.mcm", writeMcm(smallModel(0xFF40C0FFu, 0.08f)));
  writeResource("skarnh/ef/ef_break.mcm", writeMcm(smallModel(0xFF00FFFFu)));
  writeResource("skarnh/ef/ef_kind.mcm", writeMcm(smallModel(0xFFFF00FFu)));
  writeResource("skarnh/ef/ef_break_a_00.mca", writeMca(still));
  writeResource("skarnh/ef/ef_hit_a_00.mca", writeMca(still));
  writeResource("skarnh/ef/ef_tex.mct", writeMct(plainTexture(0xFFFFFFFFu)));
  writeResource("skarnh/Texture/UI-01.mct", writeMct(hudSheet()));
  // The hunt's shared hit-effect figures (figure 34 stays empty), their
  // action tables, and the textures of the hit effects and of the HUD sheet,
  // in the slots the hunt's loader gives them.
  for (int slot : {30, 33, 62, 63, 64, 65, 66, 67, 68, 69}) {
    graphics->readFigure(slot, String("skarnh/ef/hitbox"), files());
  }
  for (int slot = 74; slot <= 91; ++slot) {
    graphics->readFigure(slot, String("skarnh/ef/ef_spark"), files());
  }
  // warmEffects() asks for an effect with 62, 52 and 26, which are a figure, an action and a
  // texture slot filled here; keep them loaded if these lists change.
  for (int slot : {26, 29, 52, 53, 54, 55, 56, 57, 59, 65, 66, 67, 68, 69, 70, 71, 72}) {
    graphics->readAction(slot, String("skarnh/ef/ef_hit_a"), files());
  }
  graphics->readTexture(26, String("skarnh/ef/ef_tex"), files());
  graphics->readTexture(34, String("skarnh/Texture/UI-01"), files());
}

void MonsterWorld::writeLists() {
  // The lists use separate id ranges (100s, 200s and 300s for sounds), so an id or name in a
  // test's result tells which list it came from.
  writeTable("skarnh/sound_list/sound_info.dat",
             soundList({{100, "se_global_a"}, {101, "se_global_b"}}));
  writeTable("skarnh/sound_list/sound_info_monster.dat", soundList({{200, "se_monster"}}));
  writeTable(kKindSoundFile, soundList({{300, "se_kind_a"}, {301, "se_kind_b"}}));
  writeTable("skarnh/effect_list/effect_info.dat",
             effectList({{574, "ef_break", "ef_break_a", "ef_tex", "ef_scr_574", 0, 100, 6, 0},
                         {200, "ef_break", "NULL", "ef_tex", "ef_scr_200", 2, 80, 50, 0}}));
  // The break effect's own frame script: script 37, which every effect starts
  // with, runs for 30 frames.
  writeTable("skarnh/script/effect/ef_scr_574.dat", signedColumns(6) + "37 30 0 0 1 0\n");
  // Of the frame scripts named in the two effect lists, this world writes only the one for effect
  // 574.
  writeTable(kKindEffectFile,
             effectList({{900, "ef_kind", "ef_break_a", "ef_tex", "ef_scr_900", 3, 50, 200, 1},
                         {901, "ef_kind", "ef_other", "ef_new", "ef_scr_901", 4, 100, 100, 0},
                         {902, "ef_kind", "NULL", "ef_tex", "ef_scr_902", 9, 100, 100, 0}}));
}

void MonsterWorld::resetCamera() {
  // The view as a Camera (the hunt camera keeps a height of its own).
  Camera& view = camera;
  *view.m_eye = Vector3D{{0.0f, 30.0f, -100.0f}};
  *view.m_lookAt = Vector3D{{0.0f, 10.0f, 0.0f}};
  view.m_fNear = 1.0f;
  view.m_fFar = 2000.0f;
  view.m_fFieldOfView = 45.0f;
  // The size comes from the world's display fields, so a fixture that picks another display must
  // do so before setUpWorld().
  view.m_fWidth = static_cast<float>(displayWidth);
  view.m_fHeight = static_cast<float>(displayHeight);
  view.m_bPerspective = true;

  camera.setMotionType(SKCamera::eCameraMotionType_Follow);
}

// Overwrites the hunter pointers without deleting, so the old hunters must be gone already. The
// effect pool is not wired here; makeEffects() hands it to the hunters and has to follow.
void MonsterWorld::makeHunters() {
  const eWeaponType kinds[4] = {WEAPON_TYPE_CLAYMORE, WEAPON_TYPE_SWORD, WEAPON_TYPE_HAMMER,
                                WEAPON_TYPE_BOW};
  for (int i = 0; i < 4; ++i) {
    hunters[i] = new Player(kinds[i]);
    hunters[i]->setNumber(i);
    hunters[i]->setRandom(&random);
    hunters[i]->setCamera(&camera);
    hunters[i]->setSoundManager(&cues);
    hunters[i]->setUI(&ui);
    hunters[i]->setGraphics(graphics);
    // The HUD survives freshWorld(), so it has to be given each new hunter in place of the deleted
    // one.
    ui.setPlayer(hunters[i], i);
  }
}

void MonsterWorld::freshWorld() {
  // The graphics context, lights, written resources, HUD and recorded sound lines are kept; only
  // what is deleted or reset below starts anew.
  dropMonsters();
  delete effects;
  effects = nullptr;
  for (Player*& hunter : hunters) {
    delete hunter;
    hunter = nullptr;
  }
  for (Sphere* sphere : spheres) delete sphere;
  spheres.clear();
  random = Random(kSeed);
  // Reset together with the generator: drawsSoFar() subtracts this count from a position in the
  // seed's sequence, and a stale count would make its result too low.
  m_iChecks = 0;
  resetCamera();
  makeHunters();
  makeEffects();
  placeHunter(0, 0.0f, -60.0f);
}

// May be called with neither monster made, and repeatedly, since deleting null does nothing. The
// two pointers never name the same object, because wireAndSetUp() sets driven only for a monster
// other than the test kind.
void MonsterWorld::dropMonsters() {
  delete driven;
  driven = nullptr;
  delete monster;
  monster = nullptr;
}

// Replaces the pointer without deleting the old pool, which is the caller's task. Hunter 0 must
// exist for the pool's player; the pool's monster is filled in later by wireAndSetUp().
void MonsterWorld::makeEffects() {
  effects = new EffectManager();
  effects->setGraphics(graphics);
  effects->setCamera(&camera);
  effects->setSoundManager(&cues);
  effects->setAmbLight(ambient);
  effects->setDirLight(directional);
  effects->setUI(&ui);
  effects->initialize();
  effects->m_player = hunters[0];
  for (Player* hunter : hunters) {
    if (hunter != nullptr) hunter->setEffectManager(effects);
  }
}

// The hunters and the generator carry on as they are; wireAndSetUp() then points the hunters at
// the new monster. The effects pointer is not cleared because makeEffects() assigns it at once.
void MonsterWorld::remakeMonster(bool withTail) {
  delete effects;
  dropMonsters();
  makeEffects();
  makeMonster(withTail);
}

void MonsterWorld::makeMonster(bool withTail) {
  // Stored in the member before wiring, so that wireAndSetUp() recognises the test kind and leaves
  // driven alone. The tail flag is also set first, because initialize() reads it. An earlier
  // monster must have been dropped.
  monster = new FixtureMonster();
  monster->withTail = withTail;
  wireAndSetUp(monster);
}

void MonsterWorld::wireAndSetUp(Monster* subject) {
  // A monster passed in here is deleted by dropMonsters(), so the caller must not delete it. Drop
  // an earlier one before wiring another, as the pointer is simply replaced.
  if (subject != monster) driven = subject;
  subject->setGraphics(graphics);
  subject->m_light0 = ambient;
  subject->m_light1 = directional;
  subject->m_fLight0Intensity = 1.0f;
  subject->m_fLight1Intensity = 1.0f;
  subject->m_random = &random;
  subject->m_soundManager = &cues;
  subject->m_camera = &camera;
  subject->setEffectManager(effects);
  subject->m_actionUI = &ui;
  for (int i = 0; i < 4; ++i) {
    subject->setPlayer(hunters[i], i);
    hunters[i]->setTarget(subject);
  }
  effects->m_monster = subject;
  camera.setPlayer(hunters[0]);
  camera.setTarget(subject);
  // Initialised only once all the pointers above are set; the effect and sound lists follow, each
  // loading the kind's own table before running the base's part.
  subject->initialize();
  subject->initializeEffectList();
  subject->initializeSoundList();
}

void MonsterWorld::handOverBeforeHunters() {
  Monster* current = subject();
  if (current->m_bRetarget) current->setTeamActionEnd(0, true);
  // Tested after the idle flag is answered and not as its alternative, so an action queued by that
  // answer starts in the same frame. This method clears the idle flag only when an action starts.
  if (current->m_bNextAction) {
    current->setScript(current->m_iNextAction, true);
    current->m_bNextAction = 0;
    current->m_bRetarget = 0;
    current->setTeamActionEnd(0, false);
  }
}

void MonsterWorld::handOverBeforeMonster() {
  Monster* current = subject();
  current->m_bDefeatAllowed = 1;
  // The applied values are overwritten with the pending ones, not added to them, so running this
  // twice without a change gives the same result.
  current->m_iAppliedDamage = current->m_iPendingDamage;
  current->m_iAppliedPoison = current->m_iPendingPoison;
  current->m_iAppliedParalysis = current->m_iPendingParalysis;
  for (int k = 0; k < Monster::kPartRecords; ++k) {
    current->m_iPartDamage[k] = current->getPartDestroy(k);
  }
}

// The copies are made after the hunters move, so what their motion adds to the pending values
// reaches the monster in the same frame. With huntersMove false the hunters stand still but both
// hand-overs still run.
void MonsterWorld::frame(bool huntersMove) {
  handOverBeforeHunters();
  if (huntersMove) {
    for (Player* hunter : hunters) hunter->motion();
  }
  handOverBeforeMonster();
  subject()->motion();
  effects->motion();
}

void MonsterWorld::warmEffects() {
  // Far below the view, and hidden as well. The loop ends when createEffect() returns null, with
  // the pool used up; the motion() call after it must wait until then, or freed effects would be
  // handed out again.
  Vector3D away = {{0.0f, -500.0f, 0.0f}};
  while (Effect* effect = effects->createEffect(&away, 62, 52, 26)) effect->setVisible(false);
  effects->motion();
}

void MonsterWorld::frames(int count, bool huntersMove) {
  for (int i = 0; i < count; ++i) frame(huntersMove);
}

void MonsterWorld::placeHunter(int i, float x, float z, float radius) {
  Player* hunter = hunters[i];
  hunter->setPosition(x, 0.0f, z);
  hunter->setVisible(true);
  hunter->setState(PLAYER_STATE_STOP);
  // The body sphere is set by hand because frames leave the hunters unmoved by default, so a test
  // can hit a hunter without running its motion. With radius 3 the sphere spans heights 2 to 8.
  Sphere* body = hunter->getSphere(0);
  body->m_fRadius = radius;
  *body->m_center = Vector3D{{x, 5.0f, z}};
}

Sphere* MonsterWorld::weaponSphere(float x, float y, float z, float radius) {
  Sphere* sphere = new Sphere(radius);
  *sphere->m_center = Vector3D{{x, y, z}};
  // The world owns the sphere; freshWorld() and tearDownWorld() delete it, and the returned
  // pointer is dead after either.
  spheres.push_back(sphere);
  return sphere;
}

int MonsterWorld::animationsStarted(int slot) const {
  int started = 0;
  for (const auto& layer : ui.m_animationInstance) {
    for (const SKActionUI::AnimationInstance& instance : layer) {
      if (instance.active && instance.slot == slot) ++started;
    }
  }
  return started;
}

bool MonsterWorld::hudEffectAt(int kind, int x, int y) const {
  for (const SKActionUI::UIEffect& effect : ui.m_effects) {
    if (effect.active && effect.kind == kind && effect.x == x && effect.y == y) return true;
  }
  return false;
}

// Finds the count by drawing one number and searching for it in a second generator with the same
// seed. After 3 draws it takes the fourth number, at position 3, and returns 3. After 2 more it
// takes the seventh, at position 6, and returns 6 - 1 = 5. Each call thus shifts what the monster
// draws next.
int MonsterWorld::drawsSoFar() {
  const int32_t next = random.nextS32();
  Random reference(kSeed);
  for (int position = 0; position < 100000; ++position) {
    if (reference.nextS32() == next) return position - m_iChecks++;
  }
  // Not found within 100000 numbers; the check is then not counted, although it did draw a number.
  return -1;
}

// Counts from 1, while positions count from 0: the number at positionOfDraw(drawn, 0) is
// drawNumber() of that position plus 1. For n = 0 the result is 0, with nothing drawn.
int32_t MonsterWorld::drawNumber(int n) {
  Random reference(kSeed);
  int32_t value = 0;
  for (int i = 0; i < n; ++i) value = reference.nextS32();
  return value;
}

}  // namespace monstertest
