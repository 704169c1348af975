// The kinds' gallery: each kind's figure drawn as a hunt would show it, at
// the start and after each of its break events (and its weak look), side by
// side in one picture per kind in build/<preset>/monster-kinds/, to judge by
// eye that each break replaces the right part by its broken look. Each place
// of the fixture's models carries one colour; a later look of the same part
// is a smaller, darker piece in front of it.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/MCGraphics3D.h"
#include "platform/mce/mce_frame.h"
#include "tests/monsters/kinds/KindTestSupport.h"

namespace monstertest {
namespace {

constexpr int kWeak = 0;  // the weak look in a sequence

struct Sequence {
  int id;
  const char* name;
  std::vector<int> events;
};
// clang-format off
const Sequence kSequences[] = {
    { 0, "Quillbeak",     {11, kWeak, 11}},
    { 1, "Grubmaw",       {11, 12, 13}},
    { 2, "Shellwarden",   {12, 13, 14}},
    { 3, "Palewyrm",      {11, 14}},
    { 4, "Rockling",      {14}},
    { 5, "QuillbeakAsyu", {kWeak, 11, 11}},
    { 6, "Frostmane",     {11, 13}},
    { 7, "Sorvexa",       {11, 12}},
    { 8, "Quillfang",     {11, 12, 14, kWeak, 11}},
    { 9, "PalewyrmAsyu",  {11, 14}},
    {10, "Shellmarshal",  {12, 12, 13, 13, 14}},
    {11, "Spikehorn",     {11}},
    {12, "SorvexaAsyu",   {11, 12}},
    {13, "Roarclaw",      {11, 14, 15}},
    {14, "Rockmaul",      {14, 14}},
    {15, "Sorvexo",       {11, 12}},
    {16, "Twinhorn",      {11, 11}},
    {17, "SorvexoAsyu",   {11, 12}},
    {18, "Sparkmane",     {11, 12}},
    {19, "Emberqueen",    {11, 12}},
    {20, "RockmaulAsyu",  {14, 14}},
    {21, "Emberking",     {11, 12}},
    {22, "Furyape",       {11, 11, 13}},
    {23, "Abyssmaw",      {11, 11, 12, 12, 14, 15}},
    {24, "SorvexaKisyo",  {11, 12}},
    {25, "SorvexoKisyo",  {11, 12}},
};
// clang-format on

class KindGallery : public KindTest {
 protected:
  // The kind drawn as the hunt draws it, into a panel of half the display.
  void drawPanel(std::vector<uint8_t>* sheet, int panel, int panels) {
    graphics->bindDevice(&camera);
    graphics->drawBegin();
    graphics->setColorRGBA(30, 40, 55, 255);
    graphics->clear();
    kind()->draw();
    int width = 0, height = 0;
    const uint8_t* pixels = mceFrame_pixels(nullptr, &width, &height);
    ASSERT_NE(pixels, nullptr);
    const int pw = width / 2, ph = height / 2;
    sheet->resize(static_cast<size_t>(pw) * panels * ph * 4);
    for (int y = 0; y < ph; ++y) {
      for (int x = 0; x < pw; ++x) {
        const uint8_t* from = pixels + (static_cast<size_t>(2 * y) * width + 2 * x) * 4;
        uint8_t* to = sheet->data() + (static_cast<size_t>(y) * pw * panels + panel * pw + x) * 4;
        for (int c = 0; c < 4; ++c) to[c] = from[c];
        // A thin border between the panels.
        if (x == 0 && panel > 0) to[0] = to[1] = to[2] = 255;
      }
    }
    panelWidth = pw;
    panelHeight = ph;
  }
  int panelWidth = 0, panelHeight = 0;
};

TEST_F(KindGallery, EachKindBeforeAndAfterItsBreakEvents) {
  mceFrame_setRasterEnabled(1);
  const std::string folder = SK_GALLERY_DIR;
  std::filesystem::create_directories(folder);
  for (const Sequence& s : kSequences) {
    SCOPED_TRACE(s.name);
    makeKind(s.id);
    frame();  // the opening hides the later looks
    Camera& view = camera;
    *view.m_eye = Vector3D{{0.0f, 18.0f, 56.0f}};
    *view.m_lookAt = Vector3D{{0.0f, 18.0f, 0.0f}};
    const int panels = 1 + static_cast<int>(s.events.size());
    std::vector<uint8_t> sheet;
    drawPanel(&sheet, 0, panels);
    int panel = 1;
    for (int event : s.events) {
      if (event == kWeak) {
        kind()->m_iHp = 250;  // at or below row 0 column 4
      } else {
        kind()->m_iBreakEvent = event;
      }
      frame();
      drawPanel(&sheet, panel++, panels);
    }
    size_t size = 0;
    uint8_t* png = mceFrame_encodePng(sheet.data(), panelWidth * panels, panelHeight, &size);
    ASSERT_NE(png, nullptr);
    char name[64];
    std::snprintf(name, sizeof name, "/%02d-%s.png", s.id, s.name);
    FILE* file = std::fopen((folder + name).c_str(), "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fwrite(png, 1, size, file), size);
    std::fclose(file);
    std::free(png);
  }
  mceFrame_setRasterEnabled(0);
}

}  // namespace
}  // namespace monstertest
