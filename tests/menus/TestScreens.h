#pragma once

// Screens made only for the tests of the two bases: they build buttons or
// rows the way the game's screens do and write every hook call into a log,
// so that a test sees in which frame each hook runs.

#include <string>
#include <vector>

#include "engine/graphics/GraphicsMC.h"
#include "menus/base/StateMenuBase.h"
#include "menus/base/StateMenuListBase.h"
#include "ui/MenuButton.h"

namespace menutest {

inline std::vector<std::string>& hookLog() {
  static std::vector<std::string> log;
  return log;
}
inline std::vector<std::string> takeHooks() {
  std::vector<std::string> out;
  out.swap(hookLog());
  return out;
}
inline void logHook(const std::string& what) { hookLog().push_back(what); }

// A menu of `count` common buttons, two a row from (88, 80), 56 apart.
class TestMenuScreen : public StateMenuBase {
 public:
  TestMenuScreen(int selected, int count) : StateMenuBase(selected) {
    m_iButtonNum = count;
    m_sTitle = "Test title";
  }
  int getClassID() override { return 200; }
  void onStateChange(IGameState*) override { logHook("onStateChange"); }
  TestMenuScreen* initialize() override {
    StateMenuBase::initialize();
    initializeButtons(m_iButtonNum);
    for (int i = 0; i < m_iButtonNum; ++i) {
      SetCommonButton1(getMenuButton(i), buttonX(i), buttonY(i),
                       String("Button ") + static_cast<int>(i));
    }
    SetSelectIndex(m_iSelectIndex);
    return this;
  }
  static int buttonX(int i) { return i % 2 == 0 ? 88 : 240; }
  static int buttonY(int i) { return 80 + 56 * (i / 2); }

  void NextTitle(int i) override {
    logHook("NextTitle " + std::to_string(i));
    if (!nextTitle.empty()) SetNextTitle(nextTitle.c_str());
  }
  void NextSubTitle(int i) override { logHook("NextSubTitle " + std::to_string(i)); }
  void NextState(int i) override {
    logHook("NextState " + std::to_string(i));
    if (successor != nullptr) {
      setNextState(successor);
      successor = nullptr;
    }
  }
  void BackState() override { logHook("BackState"); }
  void OptionState() override { logHook("OptionState"); }
  void SwitchL() override { logHook("SwitchL"); }
  void SwitchR() override { logHook("SwitchR"); }
  void InformationSelect(int i) override {
    logHook("InformationSelect " + std::to_string(i));
    SetInformation(String("Information ") + static_cast<int>(i));
  }

  std::string nextTitle;
  IStateBase* successor = nullptr;  // handed over by the first NextState
};

// A list of `rows` rows labelled "Row k".
class TestListScreen : public StateMenuListBase {
 public:
  explicit TestListScreen(int rows, int selected = 0) {
    m_iButtonNum = rows;
    m_iSelectIndex = selected;
    m_sTitle = "Test list";
  }
  int getClassID() override { return 201; }
  void onStateChange(IGameState*) override {}
  TestListScreen* initialize() override {
    StateMenuListBase::initialize();
    initializeButtons(m_iButtonNum);
    for (int i = 0; i < m_iButtonNum; ++i) {
      SetCommonList1(getMenuButton(i), m_iBoxX, m_iBoxY + m_iRowHeight * i,
                     String("Row ") + static_cast<int>(i), 1024);
    }
    if (withDialog) {
      SetDialog("Line one", "Line two", "Line three");
      SetDialogButtom(SimpleDialog::DIALOG_TYPE_YES_NO);
    }
    SetSelectIndex(m_iSelectIndex);
    return this;
  }

  void NextState(int i) override { logHook("NextState " + std::to_string(i)); }
  void BackState() override { logHook("BackState"); }
  void InformationSelect(int i) override { logHook("InformationSelect " + std::to_string(i)); }
  void setItemParam() override { logHook("setItemParam " + std::to_string(m_iSelectIndex)); }
  void setLargrIcon(int i) override { logHook("setLargrIcon " + std::to_string(i)); }
  void StartDialog(int row) override {
    logHook("StartDialog " + std::to_string(row));
    StateMenuListBase::StartDialog(row);
  }
  void SelectDialogItem(SimpleDialog::eDialogButton button) override {
    logHook("SelectDialogItem " + std::to_string(button));
  }
  // The screens that use a dialog move it and draw it themselves, after
  // the panel.
  void run() override {
    StateMenuListBase::run();
    if (m_pDialog != nullptr) m_pDialog->motion();
  }
  void draw() override {
    GraphicsMC* graphics = getGraphicsMC();
    graphics->drawBegin();
    drawBase();
    drawMenuButton();
    drawListParts();
    drawParam();
    if (isDialogShown()) m_pDialog->draw();
    drawMask(0, 0, 0);
    graphics->drawEnd();
  }

  bool withDialog = false;
};

}  // namespace menutest
