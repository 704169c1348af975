// The dialogs as a screen uses them: the eight layouts of the simple dialog
// with their exact rectangles and text places, the owner's open, tap and
// close cycle with its start, normal and end animations, the language
// dialog's buttons by edition and labels by language, and the guild card
// with all fifteen fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "tests/ui/UiTestEnvironment.h"
#include "ui/GuildCardDialog.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"
#include "ui/SelectLanguageDialog.h"
#include "ui/SimpleDialog.h"

namespace {

using uitest::abgr;
using uitest::Drawn;
using uitest::HostText;

// Fixture shared by the tests below. A test builds a dialog, places it, and draws a frame; the
// quads come back in draw order, while the texts of that same frame are read separately through
// texts() or textPlaces(). Both describe the latest frame, so text checks must come after the draw
// they belong to and before the next one.
class Dialogs : public uitest::UiTest {
 protected:
  // A dialog's window as the menus place it.
  template <class Dialog>
  void place(Dialog& dialog, int x = 56, int y = 76, int w = 368, int h = 168) {
    // Setting the graphics is part of placing: the test that skips this call expects an empty
    // frame. The default rectangle is centred on the 480 x 320 screen, (480 - 368) / 2 = 56 and
    // (320 - 168) / 2 = 76, which puts its middle at (240, 160).
    dialog.setGraphics(screen);
    dialog.setDrawRect(x, y, w, h);
  }
  template <class Dialog>
  std::vector<Drawn> drawDialog(Dialog& dialog) {
    // Draws exactly one frame and takes no animation step; steps come from motion(), which the
    // tests call themselves. The result is indexed by draw order, so a glow that appears or moves
    // shifts the indices after it.
    drawFrame([&] { dialog.draw(); });
    return drawn();
  }
  // The texts of the last drawn frame, as "text@x,y".
  std::vector<std::string> textPlaces() const {
    // Keeps the order in which the texts were handed over, so comparing the whole vector checks
    // order and count as well as positions.
    std::vector<std::string> out;
    for (const HostText& t : texts()) {
      out.push_back(t.text + "@" + std::to_string(t.x) + "," + std::to_string(t.y));
    }
    return out;
  }
  // Uses EXPECT, so one wrong rectangle reports all of its differing sides. It does not check that
  // the quad exists: callers index into the frame, which is why most of them assert its size
  // first.
  static void expectRect(const Drawn& d, int x, int y, int w, int h, const char* what) {
    EXPECT_EQ(d.x, x) << what;
    EXPECT_EQ(d.y, y) << what;
    EXPECT_EQ(d.w, w) << what;
    EXPECT_EQ(d.h, h) << what;
  }
  static void expectSource(const Drawn& d, float sx, float sy, float sw, float sh,
                           const char* what) {
    // Exact float comparison works here because the expected source rectangles are whole numbers.
    EXPECT_EQ(d.sx, sx) << what;
    EXPECT_EQ(d.sy, sy) << what;
    EXPECT_EQ(d.sw, sw) << what;
    EXPECT_EQ(d.sh, sh) << what;
  }
  // A tap on the dialog's answer buttons as a menu handles it.
  void tapDialog(SimpleDialog& dialog, int x, int y) {
    // The buttons are tested after the loop that follows the touch, and the release gets a loop of
    // its own, so that two calls in a row count as two separate taps.
    touchBegin(x, y);
    loop();
    for (int i = 0; i < 2; ++i) {
      NormalButton* b = dialog.getDialogButton(static_cast<SimpleDialog::eDialogButton>(i));
      if (touches()->isTouchOnceInRect(b->getTouchX(), b->getTouchY(), b->getTouchW(),
                                       b->getTouchH())) {
        // The next state depends on the current one: a normal button becomes selected and the
        // other one normal, a selected button becomes decided. A dialog that opens with YES
        // selected therefore needs two taps on NO but one on YES.
        dialog.setButtonNextState(i);
        dialog.setButtonNormalAnimation(i);
      }
    }
    touchEnd(x, y);
    loop();
  }
  // The owner's opening: shown, buttons selected and growing in, the window
  // growing and fading in over 5 steps.
  static void open(SimpleDialog& dialog) {
    // The order matters to whoever changes this: the window's two motions are set between
    // resetAnimation and startAnimation, and the buttons are animated by their own call. Nothing
    // moves until the caller runs motion().
    dialog.m_bVisible = true;
    dialog.setDlgAnimation(SimpleDialog::DLG_ANIMATION_START);
    dialog.setButtonSelectState(0);
    dialog.setButtonStartAnimation(0);
    dialog.resetAnimation();
    dialog.setMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
    dialog.setMotionFade(Image::FADE_IN, 1.0f);
    dialog.startAnimation(5);
  }
};

TEST_F(Dialogs, EachLayoutSetsUpItsButtonsAtTheirScreenPlaces) {
  struct Case {
    SimpleDialog::eDialogType type;
    const char* label0;
    int x0;
    const char* label1;
    int x1, y1;
  };
  // A lone button is centred, (480 - 152) / 2 = 164. A pair spans 88 to 392, leaving 88 on either
  // side. The one-button layouts still own a second button, labelled "dummy" and parked at (480,
  // 320), just past the screen's last pixel.
  const Case cases[] = {
      {SimpleDialog::DIALOG_TYPE_OK, "OK", 164, "dummy", 480, 320},
      {SimpleDialog::DIALOG_TYPE_CANCEL, "Cancel", 164, "dummy", 480, 320},
      {SimpleDialog::DIALOG_TYPE_PLAY_DELETE, "Play", 88, "Delete", 240, 180},
      {SimpleDialog::DIALOG_TYPE_YES_NO, "YES", 88, "NO", 240, 180},
      {SimpleDialog::DIALOG_TYPE_YES_NO_COLUMNS, "YES", 88, "NO", 240, 180},
  };
  for (const Case& c : cases) {
    // A fresh dialog for each case, because the selection checked below is the one the constructor
    // leaves.
    SimpleDialog dialog(c.type);
    place(dialog);
    const std::vector<Drawn> d = drawDialog(dialog);
    // The arrows exist in the two-column layout alone; for the others their getters return null,
    // as the else branch checks.
    const size_t arrows = c.type == SimpleDialog::DIALOG_TYPE_YES_NO_COLUMNS ? 2 : 0;
    // The window, button 0 with its glow (it starts selected), button 1, arrows.
    ASSERT_EQ(d.size(), 4u + arrows) << "type " << c.type;
    expectRect(d[0], 56, 76, 368, 168, "window");
    expectSource(d[0], 0, 0, 368, 168, "window");
    EXPECT_EQ(d[0].blendMode, uitest::kBlendAlpha);
    EXPECT_EQ(d[0].textureSerial, serialOf(dialog.m_windowGraphics, 0));
    expectRect(d[1], c.x0, 180, 152, 48, "button 0");
    expectSource(d[1], 0, 216, 152, 48, "button 0");
    EXPECT_EQ(d[1].textureSerial, serialOf(dialog.m_windowGraphics, 1));
    expectRect(d[2], c.x0, 180, 152, 48, "glow of button 0");
    expectSource(d[2], 152, 216, 152, 48, "glow of button 0");
    EXPECT_EQ(d[2].blendMode, uitest::kBlendAdd);
    expectRect(d[3], c.x1, c.y1, 152, 48, "button 1");
    // Labels are anchored at the button's middle: half of 152 is 76 and half of 48 is 24, so YES
    // at (88, 180) has its label at (164, 204). The dummy's label is handed over too, at (556,
    // 344).
    const std::vector<std::string> labels = {
        std::string(c.label0) + "@" + std::to_string(c.x0 + 76) + ",204",
        std::string(c.label1) + "@" + std::to_string(c.x1 + 76) + "," + std::to_string(c.y1 + 24)};
    EXPECT_EQ(textPlaces(), labels) << "type " << c.type;
    EXPECT_TRUE(dialog.getDialogButton(SimpleDialog::DIALOG_BUTTON_ACCEPT)->IsSelectState());
    EXPECT_TRUE(dialog.getDialogButton(SimpleDialog::DIALOG_BUTTON_CANCEL)->IsNormalState());
    if (arrows > 0) {
      expectRect(d[4], 300, 125, 24, 48, "left arrow");
      expectSource(d[4], 400, 168, 24, 48, "left arrow");
      expectRect(d[5], 360, 125, 24, 48, "right arrow");
      expectSource(d[5], 448, 168, 24, 48, "right arrow");
      NormalButton* left = dialog.getDialogButtonL();
      // The touch area is wider than the picture by 5 on both sides: 300 - 5 = 295 and 24 + 2 x 5
      // = 34.
      EXPECT_EQ(left->getTouchX(), 295);
      EXPECT_EQ(left->getTouchW(), 34);
      EXPECT_EQ(dialog.getDialogButtonR()->getTouchX(), 355);
    } else {
      EXPECT_EQ(dialog.getDialogButtonL(), nullptr);
      EXPECT_EQ(dialog.getDialogButtonR(), nullptr);
    }
  }
}

// The notice layouts do own button objects, and the first is even selected, but without graphics
// they add no quad. Code that asks for a button's state therefore works for these layouts as well.
TEST_F(Dialogs, NoticeLayoutsHaveNoButtonsToDrawOrAnimate) {
  for (SimpleDialog::eDialogType type :
       {SimpleDialog::DIALOG_TYPE_NOTICE_ICON, SimpleDialog::DIALOG_TYPE_NOTICE_TITLE,
        SimpleDialog::DIALOG_TYPE_NOTICE_LINES}) {
    SimpleDialog dialog(type);
    place(dialog);
    EXPECT_EQ(drawDialog(dialog).size(), 1u) << "only the window, type " << type;
    EXPECT_EQ(dialog.m_buttons[0]->m_graphics, nullptr);
    EXPECT_TRUE(dialog.getDialogButton(SimpleDialog::DIALOG_BUTTON_ACCEPT)->IsSelectState());
  }
  // Valid button indices are 0 and 1; one past either end gives null, so a caller with a computed
  // index has to check the result.
  SimpleDialog dialog(SimpleDialog::DIALOG_TYPE_OK);
  EXPECT_EQ(dialog.getDialogButton(SimpleDialog::eDialogButton(2)), nullptr);
  EXPECT_EQ(dialog.getDialogButton(SimpleDialog::eDialogButton(-1)), nullptr);
}

TEST_F(Dialogs, CentredLinesStartAndSpaceByTheLinesThatAreThere) {
  // The window's centre is (240, 160); a font size of 18 lowers each line by 6.
  struct Case {
    const char *first, *second, *third;
    std::vector<std::string> places;
  };
  // Measured from the centre, before the 6 is added, the first row starts at -16, -40 or -48,
  // depending on whether the last filled string is the first, second or third. Empty strings take
  // no row: with "One" and "Three" the latter moves up to the second row, 160 - 28 + 6 = 138. Rows
  // are 24 apart when the second string is the last, 20 when the third is.
  const Case cases[] = {
      {"One", "", "", {"One@240,150"}},
      {"One", "Two", "", {"One@240,126", "Two@240,150"}},
      {"One", "", "Three", {"One@240,118", "Three@240,138"}},
      {"One", "Two", "Three", {"One@240,118", "Two@240,138", "Three@240,158"}},
      {"", "Two", "", {"Two@240,126"}},
  };
  for (SimpleDialog::eDialogType type :
       {SimpleDialog::DIALOG_TYPE_OK, SimpleDialog::DIALOG_TYPE_CANCEL,
        SimpleDialog::DIALOG_TYPE_PLAY_DELETE, SimpleDialog::DIALOG_TYPE_YES_NO}) {
    for (const Case& c : cases) {
      SimpleDialog dialog(type);
      place(dialog);
      dialog.setString(c.first, c.second, c.third);
      dialog.setStrColor(250, 240, 200, 255);
      drawFrame([&] { dialog.draw(); });
      std::vector<std::string> lines = textPlaces();
      // Holds for the one-button layouts too, since the dummy button also hands over a label.
      lines.resize(lines.size() - 2);  // the two button labels come after the lines
      EXPECT_EQ(lines, c.places) << "type " << type << " first " << c.first;
      for (size_t i = 0; i < lines.size(); ++i) {
        // What remains in lines is the front part of the same frame's texts, so the same index
        // fits both.
        const HostText& t = texts()[i];
        EXPECT_EQ(t.size, 18);
        EXPECT_EQ(t.red, 250);
        EXPECT_EQ(t.blue, 200);
        EXPECT_TRUE(t.flag);
        EXPECT_EQ(t.horizontal, 0);
        EXPECT_EQ(t.vertical, 0);
      }
    }
  }
}

// The third string is shown to be dropped by the count alone: two columns and two button labels
// make four texts, and a third line would make five.
TEST_F(Dialogs, TheTwoColumnLayoutPlacesItsColumnsByTheTypefaceAndDropsTheThirdLine) {
  SimpleDialog latin(SimpleDialog::DIALOG_TYPE_YES_NO_COLUMNS);
  place(latin);
  latin.setString("Left", "Right", "Never");
  drawFrame([&] { latin.draw(); });
  std::vector<std::string> lines = textPlaces();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Left@190,145");
  EXPECT_EQ(lines[1], "Right@345,145");

  // The language is switched before the second dialog is built, and the first dialog is not
  // reused. Japanese lowers both columns by 5 and moves the right one 2 to the left.
  setLanguage(LANGUAGE_JP);
  SimpleDialog japanese(SimpleDialog::DIALOG_TYPE_YES_NO_COLUMNS);
  place(japanese);
  japanese.setString("Left", "Right", "Never");
  drawFrame([&] { japanese.draw(); });
  lines = textPlaces();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Left@190,150");
  EXPECT_EQ(lines[1], "Right@343,150");
  EXPECT_EQ(lines[2], "はい@164,204");
}

TEST_F(Dialogs, NoticeLayoutsPlaceTheTitleAndTheirLines) {
  // This layout shows its title and ignores the strings: "hidden" must not turn up. The title sits
  // at the centre plus the font's 6, 160 + 6 = 166.
  SimpleDialog titled(SimpleDialog::DIALOG_TYPE_NOTICE_TITLE);
  place(titled);
  titled.setNoticeTitle("Notice");
  titled.setString("hidden", "", "");
  drawFrame([&] { titled.draw(); });
  EXPECT_EQ(textPlaces(), std::vector<std::string>{"Notice@240,166"});

  // Here the title moves up by 40, to 126, and the three lines follow at -8, +16 and +40 from 166,
  // which is 24 apart.
  SimpleDialog lines(SimpleDialog::DIALOG_TYPE_NOTICE_LINES);
  place(lines);
  lines.setNoticeTitle("Notice");
  lines.setString("a", "b", "c");
  drawFrame([&] { lines.draw(); });
  EXPECT_EQ(textPlaces(),
            (std::vector<std::string>{"Notice@240,126", "a@240,158", "b@240,182", "c@240,206"}));

  // With an icon: the title at -48 and each line left-aligned after its icon.
  SimpleDialog icons(SimpleDialog::DIALOG_TYPE_NOTICE_ICON);
  place(icons);
  icons.setNoticeTitle("Notice");
  icons.setString("first", "second", "third");
  // The first argument picks the screen's texture, checked below as serialOf(screen, 1), and icon
  // 2 is cut from x = 24. The one icon is repeated before all three lines, hence four quads with
  // the window.
  icons.setIcon(1, SimpleDialog::eIconID(2));
  const std::vector<Drawn> d = drawDialog(icons);
  ASSERT_EQ(d.size(), 4u);
  // x: trunc(56 + (184 - 80) + 0) - 5 = 155; y: trunc(76 + 84 + (6 + dy)) - 10.
  const int iconY[] = {138, 168, 198};
  // The dy of the three lines is -18, 12 and 42, so the first icon lies at 76 + 84 + (6 - 18) - 10
  // = 138. The text begins 20 after the icon's right edge, 155 + 24 + 20 = 199, and 10 below its
  // top.
  for (int i = 0; i < 3; ++i) {
    expectRect(d[1 + i], 155, iconY[i], 24, 24, "icon");
    expectSource(d[1 + i], 24, 232, 24, 24, "icon");
    EXPECT_EQ(d[1 + i].textureSerial, serialOf(screen, 1));
    EXPECT_EQ(d[1 + i].color, abgr(255, 255, 255, 255));
  }
  EXPECT_EQ(textPlaces(), (std::vector<std::string>{"Notice@240,118", "first@199,148",
                                                    "second@199,178", "third@199,208"}));
  // Index 1 is the first line, as the title comes first. A horizontal value of 1 marks left
  // alignment; the centred texts in the other tests carry 0.
  EXPECT_EQ(texts()[1].horizontal, 1);
  EXPECT_EQ(texts()[1].vertical, 0);
  // Without an icon the lines start at the screen's x = 20.
  icons.setIcon(1, SimpleDialog::ICON_NONE);
  // Removing the icon changes the x of the lines but not their y, which stays 148.
  EXPECT_EQ(drawDialog(icons).size(), 1u);
  EXPECT_EQ(textPlaces()[1], "first@20,148");
}

TEST_F(Dialogs, IconLinesFollowTheWindowsScaleAndSlideWithTruncatedSums) {
  // Scale 17/32 and offset (3, -4), every product exact in binary.
  SimpleDialog icons(SimpleDialog::DIALOG_TYPE_NOTICE_ICON);
  place(icons);
  icons.setNoticeTitle("Notice");
  icons.setString("first", "second", "third");
  icons.setIcon(1, SimpleDialog::eIconID(2));
  icons.setStrColor(255, 255, 255, 300);  // the icon keeps the low byte, 44
  // The scale and slide are written straight to the fields, so no motion() is needed and the frame
  // shows exactly these values.
  icons.m_fScaleX = icons.m_fScaleY = 0.53125f;
  icons.m_iSlideX = 3;
  icons.m_iSlideY = -4;
  const std::vector<Drawn> d = drawDialog(icons);
  ASSERT_EQ(d.size(), 4u);
  // 368 x 0.53125 = 195.5 and 168 x 0.53125 = 89.25: 195 x 89, starting
  // 56 + 3 - (195 - 368) / 2 = 145 and 76 - 4 - (89 - 168) / 2 = 111.
  expectRect(d[0], 145, 111, 195, 89, "window");
  // Icons 24 x 0.53125 = 12.75 -> 12 square; x = trunc(56 + (184 - 42.5) + 0)
  // - 5 + 3 = 195; y = trunc(76 + (84 - 0) + (6 + dy)) - 10 - 4.
  const int iconY[] = {134, 164, 194};
  // The scale shrinks the icons but not the distance between rows, which stays 30. First row: 76 +
  // 84 + (6 - 18) - 10 - 4 = 134.
  for (int i = 0; i < 3; ++i) {
    expectRect(d[1 + i], 195, iconY[i], 12, 12, "icon");
    EXPECT_EQ(d[1 + i].color, abgr(255, 255, 255, 44));
  }
  // Lines start at 195 + 12 + 20; the title is centred at 240 + 3.
  EXPECT_EQ(textPlaces(), (std::vector<std::string>{"Notice@243,114", "first@227,144",
                                                    "second@227,174", "third@227,204"}));
  // The same colour alpha of 300 reaches the texts as 255 while the icons carry 44, so the two
  // paths must be checked separately.
  for (const HostText& t : texts()) {
    EXPECT_EQ(t.size, 9) << t.text;  // trunc(18 x 0.53125)
    EXPECT_EQ(t.alpha, 255) << t.text;
  }
}

// Text is placed from the window's rectangle and slide: x = 10 + 184 + 5 = 199 and y = 20 + 84 -
// 16 + 6 = 94. The buttons have fixed screen places, so YES stays at 88 although the window moved.
TEST_F(Dialogs, TextFollowsTheWindowButTheButtonsStayOnTheScreen) {
  SimpleDialog dialog(SimpleDialog::DIALOG_TYPE_YES_NO);
  place(dialog, 10, 20);
  dialog.setString("Moved", "", "");
  dialog.m_iSlideX = 5;
  const std::vector<Drawn> d = drawDialog(dialog);
  EXPECT_EQ(d[0].x, 15);
  EXPECT_EQ(d[1].x, 88);
  EXPECT_EQ(textPlaces()[0], "Moved@199,94");
}

TEST_F(Dialogs, TheOwnersCycleOpensTapsAndClosesWithTheAnimations) {
  SimpleDialog dialog(SimpleDialog::DIALOG_TYPE_YES_NO);
  place(dialog);
  dialog.setString("Save?", "", "");
  open(dialog);
  dialog.motion();
  // Window and buttons at scale 1/6 and factor 0.2 after the first step.
  std::vector<Drawn> d = drawDialog(dialog);
  ASSERT_EQ(d.size(), 4u);
  // 368 / 6 is cut to 61 and 168 / 6 is 28. The window shrinks about its centre, so it starts (368
  // - 61) / 2 = 153 further right and 70 lower. The alpha is 255 x 0.2 = 51.
  expectRect(d[0], 56 + 153, 76 + 70, 61, 28, "window");
  EXPECT_EQ(d[0].alpha(), 51);
  expectRect(d[1], 88 + 63, 180 + 20, 25, 8, "YES");
  EXPECT_EQ(d[1].alpha(), 51);
  expectRect(d[2], 88 + 63, 180 + 20, 25, 8, "glow of YES");
  EXPECT_EQ(d[2].alpha(), 51);
  expectRect(d[3], 240 + 63, 180 + 20, 25, 8, "NO");
  ASSERT_EQ(texts().size(), 3u);
  // The font shrinks with the window, 18 / 6 = 3, and shares its fade.
  EXPECT_EQ(texts()[0].size, 3);
  EXPECT_EQ(texts()[0].alpha, 51);
  // Makes six motions in all, one more than the 5 given to startAnimation, before the resting size
  // and full alpha are expected.
  for (int frame = 2; frame <= 6; ++frame) dialog.motion();
  d = drawDialog(dialog);
  expectRect(d[0], 56, 76, 368, 168, "window open");
  EXPECT_EQ(d[0].alpha(), 255);
  expectRect(d[1], 88, 180, 152, 48, "YES open");

  // Normal: the selected button's glow pulses, the other stands.
  dialog.setDlgAnimation(SimpleDialog::DLG_ANIMATION_NORMAL);
  EXPECT_TRUE(dialog.IsDlgAnimationNormal());
  // The dialog's phase and the buttons' animation are separate: setDlgAnimation is followed by
  // this call, which starts the pulse of the selected button's glow.
  dialog.setButtonNormalAnimation(0);
  dialog.motion();
  d = drawDialog(dialog);
  EXPECT_EQ(d[2].alpha(), 246);

  // A tap on NO selects it (its glow now pulses), a second decides it.
  tapDialog(dialog, 300, 200);
  // The point (300, 200) lies inside NO, which covers x 240 to 391 and y 180 to 227.
  NormalButton* no = dialog.getDialogButton(SimpleDialog::DIALOG_BUTTON_CANCEL);
  EXPECT_TRUE(no->IsSelectState());
  EXPECT_TRUE(dialog.getDialogButton(SimpleDialog::DIALOG_BUTTON_ACCEPT)->IsNormalState());
  dialog.motion();
  d = drawDialog(dialog);
  ASSERT_EQ(d.size(), 4u);
  // A glow is drawn right after its own button. With NO selected the order becomes window, YES,
  // NO, glow, so the glow moves from index 2 to 3; its source x of 152 tells it from a button
  // face.
  EXPECT_EQ(d[3].sx, 152.0f) << "the glow is NO's now";
  EXPECT_EQ(d[3].alpha(), 246);
  tapDialog(dialog, 300, 200);
  EXPECT_TRUE(no->IsDecideState());

  // End: NO swells by 0.16 and its glow by 1, YES shrinks away, all fade.
  dialog.setDlgAnimation(SimpleDialog::DLG_ANIMATION_END);
  // The index names the decided button, which swells while the other shrinks. The window needs its
  // own fade, set up below with the same reset, set and start order as when opening.
  dialog.setButtonEndAnimation(1);
  dialog.resetAnimation();
  dialog.setMotionFade(Image::FADE_OUT, 1.0f);
  dialog.startAnimation(5);
  dialog.motion();
  d = drawDialog(dialog);
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0].alpha(), 191);
  expectRect(d[1], 88 + 13, 180 + 4, 126, 40, "YES shrinking");  // 0.8333333
  EXPECT_EQ(d[1].alpha(), 191);
  // One sixth of the way: 1 + 0.16 / 6 makes 152 x 48 into 156 x 49, and the glow's 1 + 1 / 6
  // makes it 177 x 56. Halved differences are truncated, so the one extra row of height moves y by
  // 0.
  expectRect(d[2], 240 - 2, 180 - 0, 156, 49, "NO swelling");  // 1.0266666
  expectRect(d[3], 240 - 12, 180 - 4, 177, 56, "NO's glow");
  EXPECT_EQ(d[3].alpha(), 191);
  for (int frame = 2; frame <= 6; ++frame) dialog.motion();
  d = drawDialog(dialog);
  EXPECT_EQ(d[0].alpha(), 0);
  EXPECT_EQ(d[1].w, 0);
  // After the closing animation the quads are still drawn, the window at alpha 0 and YES 0 wide.
  // Clearing the flag is what takes the dialog and its texts out of the frame.
  dialog.m_bVisible = false;
  EXPECT_TRUE(drawDialog(dialog).empty());
  EXPECT_TRUE(texts().empty());
}

TEST_F(Dialogs, ArrowsGrowInLikeTheButtonsAndLeaveInOppositeWays) {
  SimpleDialog dialog(SimpleDialog::DIALOG_TYPE_YES_NO_COLUMNS);
  place(dialog);
  // The buttons' start animation covers the arrows as well. No window animation is started here,
  // so the arrows are seen on their own: 24 / 6 = 4 wide, moved by (24 - 4) / 2 = 10.
  dialog.setButtonStartAnimation(0);
  dialog.motion();
  std::vector<Drawn> d = drawDialog(dialog);
  ASSERT_EQ(d.size(), 6u);
  expectRect(d[4], 300 + 10, 125 + 20, 4, 8, "left arrow");
  expectRect(d[5], 360 + 10, 125 + 20, 4, 8, "right arrow");
  EXPECT_EQ(d[4].alpha(), 51);
  dialog.setButtonEndAnimation(0);
  dialog.motion();
  d = drawDialog(dialog);
  // Left: 0.8333333 of 24 is 20 wide; right grows from nothing to 1/6 again.
  expectRect(d[4], 302, 129, 20, 40, "left arrow leaving");
  expectRect(d[5], 370, 145, 4, 8, "right arrow leaving");
  EXPECT_EQ(d[4].alpha(), 191);
  EXPECT_EQ(d[5].alpha(), 191);
  // A selected arrow shows its select source at full size.
  dialog.getDialogButtonR()->setSelectState();
  d = drawDialog(dialog);
  expectRect(d[5], 360, 125, 24, 48, "right arrow selected");
  expectSource(d[5], 472, 168, 24, 48, "right arrow selected");
}

TEST_F(Dialogs, StateOperationsOfTheSimpleDialog) {
  SimpleDialog dialog(SimpleDialog::DIALOG_TYPE_YES_NO);
  NormalButton* yes = dialog.getDialogButton(SimpleDialog::DIALOG_BUTTON_ACCEPT);
  NormalButton* no = dialog.getDialogButton(SimpleDialog::DIALOG_BUTTON_CANCEL);
  dialog.setButtonNextState(0);
  EXPECT_TRUE(yes->IsDecideState()) << "it starts selected";
  dialog.setButtonNextState(1);
  EXPECT_TRUE(no->IsSelectState());
  EXPECT_TRUE(yes->IsNormalState());
  // An index that matches no button is a way to clear the selection: both buttons go back to
  // normal.
  dialog.setButtonSelectState(5);
  EXPECT_TRUE(yes->IsNormalState());
  EXPECT_TRUE(no->IsNormalState());
  dialog.setButtonSelectState(1);
  EXPECT_TRUE(no->IsSelectState());
  // The start phase is what a new dialog reports; nothing in this test sets it.
  EXPECT_TRUE(dialog.IsDlgAnimationStart());
}

TEST_F(Dialogs, WithoutAContextOrWhenClosedADialogDrawsNothingButStillAnimates) {
  SimpleDialog dialog(SimpleDialog::DIALOG_TYPE_OK);
  // Sets the rectangle directly instead of calling place(), which would also hand over the
  // graphics.
  dialog.setDrawRect(56, 76, 368, 168);
  dialog.setString("Hidden", "", "");
  open(dialog);
  dialog.motion();
  EXPECT_TRUE(drawDialog(dialog).empty());
  EXPECT_TRUE(texts().empty());
  // One motion takes the counter from 5 to 4 although nothing could be drawn, so the animation
  // does not depend on the graphics.
  EXPECT_EQ(dialog.m_iCounter, 4);
  EXPECT_EQ(dialog.m_buttons[1]->m_iCounter, 4) << "the dummy button animates with the first";
  // The dummy button is real but out of every touch's reach.
  for (int x : {0, 240, 479}) {
    NormalButton* dummy = dialog.getDialogButton(SimpleDialog::DIALOG_BUTTON_CANCEL);
    // Row 319 is the screen's last and 479 its last column, so (479, 319) is the closest a touch
    // can come to the dummy at (480, 320).
    touchBegin(x, 319);
    loop();
    EXPECT_FALSE(touches()->isTouchOnceInRect(dummy->getTouchX(), dummy->getTouchY(),
                                              dummy->getTouchW(), dummy->getTouchH()));
    touchEnd(x, 319);
    loop();
  }
}

TEST_F(Dialogs, TheDialogOnTheDoubledDisplay) {
  // The screen is restarted before the dialog is built. Places are still given in 480 x 320 units
  // and the drawn quads come out doubled, 56 to 112 and 368 to 736.
  stop();
  start(960, 640);
  SimpleDialog dialog(SimpleDialog::DIALOG_TYPE_YES_NO);
  place(dialog);
  // With this flag the window replaces what lies beneath it instead of being alpha blended.
  dialog.m_bPlainBlend = true;
  const std::vector<Drawn> d = drawDialog(dialog);
  expectRect(d[0], 112, 152, 736, 336, "window");
  EXPECT_EQ(d[0].blendMode, uitest::kBlendReplace);
  expectRect(d[1], 176, 360, 304, 96, "YES");
}

TEST_F(Dialogs, TheLanguageDialogLaysOutSixButtonsFromTheFourthEditionOn) {
  struct Place {
    int x, y;
  };
  // Buttons are numbered left to right, then down. Rows are 48 apart, the button's height, so they
  // touch; the columns leave 20 to either edge of the window and 24 between them.
  const Place all[] = {{76, 88}, {252, 88}, {76, 136}, {252, 136}, {76, 184}, {252, 184}};
  // Before the fourth edition two buttons share the middle row and the other four are parked off
  // the screen. They still exist and are still drawn, so the quad count is the same for the four
  // editions.
  const Place few[] = {{76, 136}, {252, 136}, {480, 320}, {480, 320}, {480, 320}, {480, 320}};
  for (int edition = 1; edition <= 4; ++edition) {
    // The edition is set before the constructor runs, since a new dialog is built for each value.
    PlayerDataManager::m_iVersion = edition;
    SelectLanguageDialog dialog(0);
    place(dialog);
    const Place* places = edition >= 4 ? all : few;
    const std::vector<Drawn> d = drawDialog(dialog);
    ASSERT_EQ(d.size(), 7u) << "window and six buttons, none selected";
    expectRect(d[0], 56, 76, 368, 168, "window");
    for (int i = 0; i < 6; ++i) {
      expectRect(d[1 + i], places[i].x, places[i].y, 152, 48, "language button");
      NormalButton* b = dialog.getDialogButton(SelectLanguageDialog::eLanguageDialogButton(i));
      EXPECT_EQ(b->getTouchX(), places[i].x) << "edition " << edition;
      EXPECT_TRUE(b->IsNormalState());
    }
  }
}

TEST_F(Dialogs, EachLanguageButtonShowsTheNameOfTheLanguageItSelects) {
  // Language 4 is the traditional set (text 789), 5 the simplified (790).
  const char* const names[] = {"日本語", "English", "Español", "Français", "繁体中文", "簡体中文"};
  // The names must not change with the current language: a player has to recognise their own
  // language whichever one is set.
  for (int language : {LANGUAGE_EN, LANGUAGE_KN, LANGUAGE_HN}) {
    setLanguage(language);
    SelectLanguageDialog dialog(0);
    place(dialog);
    drawFrame([&] { dialog.draw(); });
    ASSERT_EQ(texts().size(), 6u);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(texts()[i].text, names[i]) << "button " << i << " in language " << language;
      // The text ids follow the button order, so button 3 uses 785 + 3 = 788. Indices outside 0 to
      // 5 give -1.
      EXPECT_EQ(SelectLanguageDialog::languageNameTextId(i), 785 + i);
    }
  }
  EXPECT_EQ(SelectLanguageDialog::languageNameTextId(6), -1);
  EXPECT_EQ(SelectLanguageDialog::languageNameTextId(-1), -1);
}

TEST_F(Dialogs, ALanguageIsChosenWithOneTapAndTheButtonsAnimateTogether) {
  SelectLanguageDialog dialog(0);
  place(dialog);
  // Unlike the simple dialog, the index does not single out a button here: all six become
  // selected. That is why one tap is enough, as the next state of a selected button is decided.
  dialog.setButtonSelectState(3);
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(
        dialog.getDialogButton(SelectLanguageDialog::eLanguageDialogButton(i))->IsSelectState());
  }
  // One tap on Français (252, 136) decides it.
  touchBegin(260, 150);
  loop();
  // Starts at -1 so that a touch that hits nothing fails the assertion below before the value is
  // used as an index.
  int tapped = -1;
  for (int i = 0; i < 6; ++i) {
    NormalButton* b = dialog.getDialogButton(SelectLanguageDialog::eLanguageDialogButton(i));
    if (touches()->isTouchOnceInRect(b->getTouchX(), b->getTouchY(), b->getTouchW(),
                                     b->getTouchH())) {
      tapped = i;
    }
  }
  touchEnd(260, 150);
  ASSERT_EQ(tapped, LANGUAGE_FR);
  // Deciding one button returns the other five to normal.
  dialog.setButtonNextState(tapped);
  for (int i = 0; i < 6; ++i) {
    NormalButton* b = dialog.getDialogButton(SelectLanguageDialog::eLanguageDialogButton(i));
    EXPECT_EQ(b->IsDecideState(), i == LANGUAGE_FR);
    EXPECT_EQ(b->IsNormalState(), i != LANGUAGE_FR);
  }
  EXPECT_EQ(dialog.getDialogButton(SelectLanguageDialog::eLanguageDialogButton(6)), nullptr);

  // Start: all six grow in. Normal: all six glows pulse.
  dialog.setButtonSelectState(0);
  dialog.setButtonStartAnimation(0);
  dialog.motion();
  std::vector<Drawn> d = drawDialog(dialog);
  // With all six selected every button brings its glow: 1 + 6 x 2 = 13 quads, button i at 1 + 2i
  // and its glow at 2 + 2i.
  ASSERT_EQ(d.size(), 13u);
  expectRect(d[1], 76 + 63, 88 + 20, 25, 8, "Japanese growing");
  dialog.setButtonNormalAnimation(5);
  dialog.motion();
  d = drawDialog(dialog);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(d[2 + 2 * i].alpha(), 246) << "glow " << i;

  // End on English: it swells, the others shrink with their glows.
  dialog.setButtonEndAnimation(LANGUAGE_EN);
  dialog.motion();
  d = drawDialog(dialog);
  expectRect(d[3], 252 - 2, 88, 156, 49, "English swelling");
  expectRect(d[4], 252 - 12, 88 - 4, 177, 56, "English glow");
  expectRect(d[1], 76 + 13, 88 + 4, 126, 40, "Japanese shrinking");
  expectRect(d[2], 76 + 13, 88 + 4, 126, 40, "Japanese glow shrinking");
  EXPECT_EQ(d[1].alpha(), 191);
  EXPECT_EQ(d[2].alpha(), 191);
  dialog.m_bVisible = false;
  EXPECT_TRUE(drawDialog(dialog).empty());
}

TEST_F(Dialogs, TheGuildCardDrawsItsCardLineAndAllFifteenFields) {
  GuildCardDialog card;
  place(card, 56, 72, 368, 208);
  card.setFontSize(14);
  card.setStrColor(60, 40, 20, 255);
  // Forgets the host calls made so far, so that measured() below lists just the widths these
  // setString calls ask for.
  clearHost();
  card.setString("Name：Aki", GuildCardDialog::STRING_NAME);
  card.setString("1:02:05", GuildCardDialog::STRING_PLAY_TIME);
  card.setString("", GuildCardDialog::STRING_TITLE);
  card.setString("ignored", GuildCardDialog::eStringID(15));
  card.setString("ignored", GuildCardDialog::eStringID(-1));
  // Strings are measured on being set, at 13, one below the font size of 14. The empty string and
  // the two ids outside 0 to 14 cause no measurement.
  EXPECT_EQ(measured(), (std::vector<std::string>{"Name：Aki@13", "1:02:05@13"}));
  // The host counts half the size, 13 / 2 = 6, for a Latin letter and the full 13 for the wide
  // colon: 24 + 13 + 18 = 55.
  EXPECT_EQ(card.m_iStrWidths[0], 4 * 6 + 13 + 3 * 6);
  EXPECT_EQ(card.m_iStrWidths[12], 7 * 6);

  std::vector<Drawn> d = drawDialog(card);
  ASSERT_EQ(d.size(), 2u);
  expectRect(d[0], 56, 72, 368, 208, "card");
  expectSource(d[0], 0, 264, 368, 208, "card");
  EXPECT_EQ(d[0].textureSerial, serialOf(card.m_windowGraphics, 0));
  EXPECT_EQ(d[0].blendMode, uitest::kBlendAlpha);
  // The line: trunc(368 x 0.92) = 338 wide, centred: 56 + 15; 70 below the top.
  expectRect(d[1], 71, 142, 338, 1, "separator");
  EXPECT_FALSE(d[1].textured);
  EXPECT_EQ(d[1].color, abgr(255, 255, 255, 255));

  // All fifteen are handed over although two were filled, so a text's index equals its field id.
  ASSERT_EQ(texts().size(), 15u);
  const int places[15][2] = {{16, 8},   {16, 26},  {16, 44},   {16, 74},  {88, 74},
                             {16, 94},  {88, 94},  {16, 114},  {88, 114}, {16, 134},
                             {88, 134}, {16, 158}, {160, 158}, {16, 178}, {160, 178}};
  for (int id = 0; id < 15; ++id) {
    const HostText& t = texts()[id];
    EXPECT_EQ(t.x, 56 + places[id][0]) << "field " << id;
    // The font size is added to the field's y, so the name at 8 is handed over at 72 + 8 + 14 =
    // 94.
    EXPECT_EQ(t.y, 72 + places[id][1] + 14) << "field " << id;
    EXPECT_EQ(t.size, 14);
    EXPECT_FALSE(t.flag);
    EXPECT_EQ(t.horizontal, 0);
    EXPECT_EQ(t.vertical, 0);
    EXPECT_EQ(t.red, 60);
  }
  EXPECT_EQ(texts()[0].text, "Name：Aki");
  EXPECT_EQ(texts()[12].text, "1:02:05");
  EXPECT_EQ(texts()[2].text, "") << "empty fields are handed over too";

  // Scaled by a half about its centre: the line lies at y + 35, 169 wide.
  card.m_fScaleX = card.m_fScaleY = 0.5f;
  d = drawDialog(card);
  expectRect(d[0], 148, 124, 184, 104, "half card");
  // The line's width and x follow the scaled card: 184 x 0.92 is cut to 169, and 148 + (184 - 169)
  // / 2 = 155. Its y is taken from the unscaled top, 72 + 70 x 0.5 = 107.
  expectRect(d[1], 155, 107, 169, 1, "half separator");
  EXPECT_EQ(texts()[0].size, 7);
  EXPECT_EQ(texts()[0].x, 72) << "the fields keep their places";

  // The log page fades the card in over 5 frames.
  card.m_fScaleX = card.m_fScaleY = 1.0f;
  card.m_bPlainBlend = true;
  // The fade reaches the card, the separator and the texts alike: one step of five gives 255 / 5 =
  // 51 for all three.
  card.setMotionFade(Image::FADE_IN, 1.0f);
  card.startAnimation(5);
  card.motion();
  d = drawDialog(card);
  EXPECT_EQ(d[0].alpha(), 51);
  EXPECT_EQ(d[0].blendMode, uitest::kBlendReplace);
  EXPECT_EQ(d[1].alpha(), 51);
  EXPECT_EQ(texts()[0].alpha, 51);
  card.m_bVisible = false;
  EXPECT_TRUE(drawDialog(card).empty());
  EXPECT_TRUE(texts().empty());
}

}  // namespace
