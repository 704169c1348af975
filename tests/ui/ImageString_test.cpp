// Text lines: what reaches the host's text view (anchor point and codes,
// size, colour and alpha), the ticker's timing, the widths the host
// measures, the font by language, and the two small text helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/UiTestEnvironment.h"
#include "ui/ImageString.h"

namespace {

using uitest::HostText;

class TextLine : public uitest::UiTest {
 protected:
  void prepare(ImageString& line, int x = 100, int y = 60, int w = 152, int h = 48) {
    line.setGraphics(screen);
    line.setTextureNum(0);
    line.setClipRect(0, 216, 152, 48);
    line.setDrawRect(x, y, w, h);
  }
  // The texts the line hands over in one drawn frame.
  std::vector<HostText> drawTexts(ImageString& line) {
    drawFrame([&] { line.draw(); });
    return texts();
  }
  // The x of the one text drawn this frame.
  int drawnX(ImageString& line) {
    const std::vector<HostText> t = drawTexts(line);
    EXPECT_EQ(t.size(), 1u);
    return t.empty() ? -9999 : t[0].x;
  }
};

TEST_F(TextLine, AnchorsAtTheBoxByItsPlacementCodes) {
  struct Case {
    ImageString::eStringPosW w;
    ImageString::eStringPosH h;
    int x, y;
  };
  const Case cases[] = {
      {ImageString::STRING_POS_W_CENTER, ImageString::STRING_POS_H_MIDDLE, 176, 84},
      {ImageString::STRING_POS_W_LEFT, ImageString::STRING_POS_H_TOP, 106, 60},
      {ImageString::STRING_POS_W_RIGHT, ImageString::STRING_POS_H_BOTTOM, 252, 108},
      {ImageString::STRING_POS_W_TICKER, ImageString::STRING_POS_H_MIDDLE, 106, 84},
      {ImageString::eStringPosW(7), ImageString::eStringPosH(9), 176, 84},
  };
  for (const Case& c : cases) {
    ImageString line;
    prepare(line);
    line.setString("Quest");
    line.setStringPosW(c.w);
    line.setStringPosH(c.h);
    const std::vector<HostText> t = drawTexts(line);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "Quest");
    EXPECT_EQ(t[0].size, 18);
    EXPECT_EQ(t[0].x, c.x) << "code " << c.w;
    EXPECT_EQ(t[0].y, c.y) << "code " << c.h;
    EXPECT_EQ(t[0].red, 255);
    EXPECT_EQ(t[0].alpha, 255);
    EXPECT_TRUE(t[0].flag);
    EXPECT_EQ(t[0].horizontal, static_cast<int>(c.w));
    EXPECT_EQ(t[0].vertical, static_cast<int>(c.h));
    EXPECT_EQ(drawn().size(), 1u) << "the sprite is drawn first";
  }
}

TEST_F(TextLine, FollowsTheSlideTheFadeAndTheHorizontalScale) {
  ImageString line;
  prepare(line);
  line.setString("Quest");
  line.setStrColor(10, 20, 30, 200);
  line.setMotionSlide(Image::SLIDE_IN_FROM_PLUS, 8, -4);
  line.setMotionFade(Image::FADE_IN, 1.0f);
  line.setMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
  line.startAnimation(3);
  line.motion();
  // Offset (6, -3), factor 1/3, scale 0.25: size trunc(18 x 0.25) = 4,
  // alpha trunc(200 x 0.33333334) = 66.
  std::vector<HostText> t = drawTexts(line);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].x, 176 + 6);
  EXPECT_EQ(t[0].y, 84 - 3);
  EXPECT_EQ(t[0].size, 4);
  EXPECT_EQ(t[0].alpha, 66);
  EXPECT_EQ(t[0].red, 10);
  EXPECT_EQ(t[0].green, 20);
  EXPECT_EQ(t[0].blue, 30);

  // Only the horizontal scale sizes the text; alpha is held to 0..255.
  line.resetAnimation();
  line.m_fScaleX = 1.5f;
  line.m_fScaleY = 0.5f;
  line.setStrColor(10, 20, 30, 300);
  t = drawTexts(line);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].size, 27);
  EXPECT_EQ(t[0].alpha, 255);
}

TEST_F(TextLine, HiddenOrEmptyLabelsAreNotHandedOverButTheSpriteStillDraws) {
  ImageString line;
  prepare(line);
  line.setString("Quest");
  line.m_bHidden = true;
  EXPECT_TRUE(drawTexts(line).empty());
  EXPECT_EQ(drawn().size(), 1u);
  line.m_bHidden = false;
  line.setString("");
  EXPECT_TRUE(drawTexts(line).empty());
  EXPECT_EQ(drawn().size(), 1u);

  // Without a drawing context nothing at all; drawString alone still speaks.
  ImageString loose;
  loose.setDrawRect(0, 0, 100, 20);
  loose.setString("Loose");
  drawFrame([&] { loose.draw(); });
  EXPECT_TRUE(texts().empty());
  EXPECT_TRUE(drawn().empty());
  drawFrame([&] { loose.drawString(false); });
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].x, 50);
}

TEST_F(TextLine, MeasuresEveryTextThroughTheHost) {
  ImageString line;
  clearHost();
  line.setString("Quest");
  EXPECT_EQ(line.m_iStrWidth, 45);  // five characters, half of 18 each
  line.setFontSize(20);
  EXPECT_EQ(line.m_iStrWidth, 50);
  line.setString("日本語");
  EXPECT_EQ(line.m_iStrWidth, 60);  // wide characters measure the full size
  line.setFont("Anything");
  EXPECT_EQ(line.m_iStrWidth, 60);
  line.setString("");
  EXPECT_EQ(line.m_iStrWidth, 0);
  EXPECT_EQ(line.m_iStrHeight, 0);
  const std::vector<std::string> expected = {"Quest@18", "Quest@20", "日本語@20", "日本語@20",
                                             "@20"};
  EXPECT_EQ(measured(), expected);

  // The measuring step: a size of 0 means the font size for a text, and is
  // passed as it is for an empty one.
  int w = -1, h = -1;
  clearHost();
  line.createString("AB", 1, &w, &h, 0);
  EXPECT_EQ(w, 20);
  EXPECT_EQ(h, 0);
  line.createString("", 1, &w, &h, 0);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(measured(), (std::vector<std::string>{"AB@20", "@0"}));
}

TEST_F(TextLine, ATickerRestsThirtyFramesScrollsTwoAFrameAndReentersFromTheRight) {
  // Ten characters measure 90; a box of 97 (90 + 7) does not hold them.
  ImageString line;
  prepare(line, 100, 60, 97, 48);
  line.setStringPosW(ImageString::STRING_POS_W_TICKER);
  line.setString("ABCDEFGHIJ");
  ASSERT_EQ(line.m_iStrWidth, 90);
  for (int frame = 1; frame <= 30; ++frame) EXPECT_EQ(drawnX(line), 106) << "resting " << frame;
  // Frame 31 still shows the old offset; from then on two units a frame,
  // until the offset passes -10 - 90 at frame 81 and the text re-enters at 480.
  for (int frame = 31; frame <= 81; ++frame) {
    EXPECT_EQ(drawnX(line), 106 - 2 * (frame - 31)) << "scrolling " << frame;
  }
  EXPECT_EQ(drawnX(line), 106 + 480) << "frame 82";
  EXPECT_EQ(drawnX(line), 106 + 478) << "no rest after the wrap";
  // Logic frames do not move it; a new text starts it resting again.
  line.motion();
  EXPECT_EQ(drawnX(line), 106 + 476);
  line.setString("KLMNOPQRST");
  EXPECT_EQ(drawnX(line), 106);
  EXPECT_EQ(line.m_iTickerWait, 1);
}

TEST_F(TextLine, ATickerThatFitsOrIsHiddenStaysStill) {
  ImageString fits;
  prepare(fits, 100, 60, 98, 48);  // 90 + 8: the text fits
  fits.setStringPosW(ImageString::STRING_POS_W_TICKER);
  fits.setString("ABCDEFGHIJ");
  for (int frame = 1; frame <= 100; ++frame) ASSERT_EQ(drawnX(fits), 106) << frame;
  EXPECT_EQ(fits.m_iTickerWait, 0);

  ImageString hidden;
  prepare(hidden, 100, 60, 97, 48);
  hidden.setStringPosW(ImageString::STRING_POS_W_TICKER);
  hidden.setString("ABCDEFGHIJ");
  hidden.m_bHidden = true;
  for (int frame = 1; frame <= 40; ++frame) drawFrame([&] { hidden.draw(); });
  EXPECT_EQ(hidden.m_iTickerWait, 0);
  EXPECT_EQ(hidden.m_iTickerOffset, 0);
  hidden.m_bHidden = false;
  for (int frame = 1; frame <= 30; ++frame) EXPECT_EQ(drawnX(hidden), 106);
  EXPECT_EQ(drawnX(hidden), 106);
  EXPECT_EQ(drawnX(hidden), 104);
}

TEST_F(TextLine, TakesTheFontOfTheLanguageWhenMadeOrAsked) {
  const char* const expected[] = {"HiraKakuProN-W6", "Helvetica-Bold",  "Helvetica-Bold",
                                  "Helvetica-Bold",  "HiraKakuProN-W6", "HiraKakuProN-W6"};
  for (int language = 0; language < 6; ++language) {
    setLanguage(language);
    ImageString line;
    EXPECT_EQ(line.m_sFont, expected[language]) << "language " << language;
    EXPECT_EQ(line.m_iFontSize, 18);
  }
  setLanguage(0);
  ImageString line;
  setLanguage(1);
  EXPECT_EQ(line.m_sFont, "HiraKakuProN-W6") << "a built line keeps its font";
  line.setDefaultFont();
  EXPECT_EQ(line.m_sFont, "Helvetica-Bold");
}

TEST(TextHelpers, BitmapSizesArePowersOfTwoUpTo1024) {
  const int cases[][2] = {{-5, -5},    {0, 0},       {1, 1},       {2, 4},      {3, 4},
                          {4, 8},      {5, 8},       {7, 8},       {8, 16},     {26, 32},
                          {512, 1024}, {1000, 1024}, {1024, 1024}, {5000, 1024}};
  for (const auto& c : cases) EXPECT_EQ(ImageString::getBitmapSize(c[0]), c[1]) << c[0];
}

TEST(TextHelpers, ColourTagsAreFoundAndNamed) {
  struct Case {
    const char* text;
    int from;
    int at;
    Image::eImageSKColor colour;
  };
  const Case cases[] = {
      {"<#R>red", 0, 0, Image::SKCOLOR_RED},  {"a <#W>white", 0, 2, Image::SKCOLOR_WHITE},
      {"<#P>", 0, 0, Image::SKCOLOR_PINK},    {"x<#G>", 0, 1, Image::SKCOLOR_GREEN},
      {"<#Y>", 0, 0, Image::SKCOLOR_YELLOW},  {"<#B><#R>", 1, 4, Image::SKCOLOR_RED},
      {"<#Q>odd", 0, 0, Image::SKCOLOR_GREY},  // found, colour unchanged
      {"<#", 0, 0, Image::SKCOLOR_GREY},      {"plain", 0, -1, Image::SKCOLOR_GREY},
      {"<#B>", 1, -1, Image::SKCOLOR_GREY},
  };
  for (const Case& c : cases) {
    Image::eImageSKColor colour = Image::SKCOLOR_GREY;
    EXPECT_EQ(ImageString::indexOfColorTag(c.text, c.from, &colour), c.at) << c.text;
    EXPECT_EQ(colour, c.colour) << c.text;
  }
}

}  // namespace
