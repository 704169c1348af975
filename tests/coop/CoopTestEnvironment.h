#pragma once

// The match screens' tests: the menu tests' running engine, with an
// application that hands every state made afterwards the test's scripted
// session (states copy it when they are constructed), and the match
// background among the textures.

#include <string>
#include <vector>

#include "coop/AdHocMatchDataManager.h"
#include "tests/coop/FakeSession.h"
#include "tests/menus/MenuTestEnvironment.h"

namespace cooptest {

// The session the next states see; none gives the shipped game's case.
FakeSession*& session();

class CoopApplication : public menutest::MenuTestApplication {
 public:
  IAdHocNetworkManager* getAdHocNetworkManager() override { return session(); }
};

template <class Base>
class CoopScreenTestT : public Base {
 protected:
  void SetUp() override {
    addTexture("skarnh/Texture/Bg-02");
    session() = &fake;
    Base::SetUp();
    AdHocMatchDataManager::initialize();
  }
  void TearDown() override {
    Base::TearDown();
    AdHocMatchDataManager::initialize();
    session() = nullptr;
  }
  static void addTexture(const char* name) {
    const std::string path = menutest::sharedResourceFolder() + name + ".mct";
    const MctTexture texture = menutest::plainTexture(0xff405060u);
    writeResourceFile(path, writeMct(texture));
  }
  // Makes the screen the running one: the first is pushed; a later one
  // replaces the current screen (whose own pending successor, never to run,
  // is deleted) and the switch is made by one more loop.
  template <class Screen>
  Screen* show(Screen* screen) {
    if (this->current() == nullptr) {
      this->push(screen);
      return screen;
    }
    auto* running = static_cast<IStateBase*>(this->current());
    IGameState* pending = running->getNextState();
    if (pending != running) delete pending;
    this->replaceWith(screen);
    RunningLoop();
    return screen;
  }
  // The class id of the state the current one hands over to (its own when
  // none).
  int nextClass() {
    IGameState* next = static_cast<IStateBase*>(this->current())->getNextState();
    auto* state = dynamic_cast<IStateBase*>(next);
    return state != nullptr ? state->getClassID() : -1;
  }
  std::vector<std::string> sessionLog() { return fake.take(); }
  // A tap on the dialog's single button (164, 180, 152 x 48).
  void tapDialogButton() { this->tapFrame(240, 204); }

  FakeSession fake;
};

using CoopScreenTest = CoopScreenTestT<menutest::MenuTest>;
using CoopScreenTestDoubled = CoopScreenTestT<menutest::MenuTestDoubled>;

}  // namespace cooptest
