// Texture recipes: the cells and size the engine sees, and the paletted
// form with its exact transparent key.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/content/ContentTestFolder.h"
#include "tools/skcontent/EnglishTexts.h"
#include "tools/skcontent/FontText.h"
#include "tools/skcontent/TextureRecipe.h"

namespace {

using contenttest::environment;
using contenttest::writeText;

// Each test writes a recipe as text, paints it through paint() and looks at the pixels, the
// palette or the refusal. The English texts are loaded once per test from the source tree, because
// text layers may name their words by id. The recipe file stays in the temporary folder until
// TearDown(), so a test can paint or write the same recipe again in another language.
class TextureRecipeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir =
        (std::filesystem::temp_directory_path() / ("sk-tex-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(m_dir);
    std::string error;
    ASSERT_TRUE(m_texts.load(environment("SK_SOURCE_DIR") + "/data/text/en.txt", &error)) << error;
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  bool paint(const std::string& recipeText, content::TextureRecipe* recipe, MctTexture* texture,
             std::string* error) {
    writeText(m_dir + "/t.tex", recipeText);
    // The context holds only pointers to the texts and fonts, so the library is a local that lives
    // until paintRecipe returns.
    content::FontLibrary fonts(environment("SK_CONTENT_FONT_DIR"));
    // No language is given here, which paints the recipe's plain English form.
    content::PaintContext context{&m_texts, &fonts};
    return content::paintRecipe(m_dir + "/t.tex", context, recipe, texture, error);
  }
  std::string m_dir;
  content::EnglishTexts m_texts;
};

TEST_F(TextureRecipeTest, APalettedSheetKeepsItsKeyExactAndAlone) {
  content::TextureRecipe recipe;
  MctTexture texture;
  std::string error;
  // Half the sheet is painted pure green: that colour must not share the key's entry.
  ASSERT_TRUE(
      paint("texture skarnh/Texture/test\nsize 32 16\nstored 16 8\nformat paletted\n"
            "key 0 255 0\n"
            "cell a 0 0 8 8\n  fill #00ff00\n"
            "cell b 8 0 4 8\n  fill #c9a24e\n",
            &recipe, &texture, &error))
      << error;
  // In the paletted form the pixels are indexes into the palette, not colours.
  EXPECT_EQ(texture.pixelFormat, 7);
  EXPECT_EQ(texture.width, 32);
  // The pixels follow the stored size of 16 by 8, not the size of 32 by 16 the engine sees. A
  // cell's unit is two of the engine's pixels, hence one stored pixel here.
  EXPECT_EQ(texture.storedWidth, 16);
  ASSERT_FALSE(texture.palette.empty());
  EXPECT_EQ(texture.palette[0], 0xFF00FF00u) << "entry 0 is exactly the key (0, 255, 0)";
  // The mask leaves the alpha out, so an entry with the key's colour at another opacity counts as
  // a repeat too.
  for (std::size_t e = 1; e < texture.palette.size(); ++e) {
    EXPECT_NE(texture.palette[e] & 0xFFFFFFu, 0x00FF00u) << "entry " << e << " is the key too";
  }
  // Stored 16 x 8 at 1 pixel a unit: cell a covers columns 0-7, b 8-11, 12-15 stay empty.
  EXPECT_NE(texture.pixels[0], 0u) << "the painted green is an entry of its own";
  // Red sits in the lowest byte and blue in the third: #c9a24e is stored as 4E A2 C9 under a full
  // alpha. Pixel 8 is the first of cell b in the top row.
  EXPECT_EQ(texture.palette[texture.pixels[8]], 0xFF4EA2C9u);
  EXPECT_EQ(texture.pixels[12], 0u) << "an unpainted pixel takes the key entry";
}

TEST_F(TextureRecipeTest, WordsComeFromTheEnglishTexts) {
  content::TextureRecipe recipe;
  MctTexture texture;
  std::string error;
  ASSERT_TRUE(paint("texture t\nsize 64 64\ncell c 0 0 32 32\n  text 0 0 32 32 size=10 id=805\n",
                    &recipe, &texture, &error))
      << error;
  int inked = 0;
  // This recipe has no palette, so each pixel is a colour with its alpha in the top byte; any
  // alpha above 0 counts as ink.
  for (uint32_t p : texture.pixels) inked += (p >> 24) != 0;
  // The bound is low on purpose of shape: the test asks for visible words, not for the exact
  // outlines of a font.
  EXPECT_GT(inked, 20) << "the text of id 805 leaves ink";
  EXPECT_FALSE(paint("texture t\nsize 64 64\ncell c 0 0 32 32\n  text 0 0 32 32 id=1586\n", &recipe,
                     &texture, &error))
      << "an empty text is refused";
  ASSERT_NE(recipe.cell("c"), nullptr);
}

TEST_F(TextureRecipeTest, AJapaneseVariantSaysItsOwnWordsInTheSameCells) {
  const std::string recipeText =
      "texture skarnh/Texture/t\nsize 64 64\n"
      "cell word 0 0 32 16\n  text 0 0 32 16 size=12 jp=メニュー \"MENU\"\n"
      "cell plate 0 16 32 16\n  fill #c9a24e\n";
  content::TextureRecipe recipe;
  MctTexture english, japanese;
  std::string error;
  ASSERT_TRUE(paint(recipeText, &recipe, &english, &error)) << error;
  ASSERT_EQ(recipe.languages, std::vector<std::string>{"JP"}) << "a jp= word makes a variant";
  EXPECT_EQ(content::textureFile(recipe, "JP"), "skarnh/Texture/t_JP.mct");
  // The checks above need no Japanese glyphs and run everywhere; those below paint them and are
  // skipped without the font.
  if (!std::filesystem::exists(content::cjkFontFile())) GTEST_SKIP() << "no CJK font";

  content::FontLibrary fonts(environment("SK_CONTENT_FONT_DIR"));
  content::PaintContext context{&m_texts, &fonts, "JP"};
  // Paints the t.tex that paint() left behind, so both textures come from one and the same recipe.
  ASSERT_TRUE(content::paintRecipe(m_dir + "/t.tex", context, &recipe, &japanese, &error)) << error;
  // The loop below indexes both textures with one counter, so the sizes must agree before it runs.
  ASSERT_EQ(english.pixels.size(), japanese.pixels.size());
  // Stored 64 x 64, a unit two pixels: the word's cell is rows 0-31 of
  // columns 0-63, the plate's rows 32-63.
  int wordDiffers = 0, plateDiffers = 0;
  // i / 64 is the pixel's row: 2047 is still row 31 and the word's, 2048 is row 32 and the
  // plate's. Both cells span the full width, so the row alone decides.
  for (std::size_t i = 0; i < english.pixels.size(); ++i) {
    const bool differs = english.pixels[i] != japanese.pixels[i];
    (i / 64 < 32 ? wordDiffers : plateDiffers) += differs;
  }
  EXPECT_GT(wordDiffers, 20) << "the word's cell says other words";
  EXPECT_EQ(plateDiffers, 0) << "every other cell is painted alike";

  // Both files are written, side by side.
  std::string name, note;
  content::PaintContext englishContext{&m_texts, &fonts};
  // One call with the English context writes the plain file and every variant the recipe has; the
  // name it gives back is the plain one's.
  ASSERT_TRUE(content::makeTexture(m_dir + "/t.tex", englishContext, m_dir + "/plain", &name, &note,
                                   &error))
      << error;
  EXPECT_EQ(name, "skarnh/Texture/t.mct");
  EXPECT_TRUE(note.empty()) << note;
  EXPECT_TRUE(std::filesystem::exists(m_dir + "/plain/skarnh/Texture/t.mct"));
  EXPECT_TRUE(std::filesystem::exists(m_dir + "/plain/skarnh/Texture/t_JP.mct"));
}

// Each recipe has a single flaw, and paint() has to return false for it. The rect, for one, gives
// three numbers before its colour where a place and a size take four.
TEST_F(TextureRecipeTest, RefusesWhatItCannotPaint) {
  const char* const broken[] = {
      "size 64 64\ncell c 0 0 8 8\n",                                // no name
      "texture t\ncell c 0 0 8 8\n",                                 // no size
      "texture t\nsize 64 64\nkey 0 255 0\ncell c 0 0 8 8\n",        // a key without a palette
      "texture t\nsize 64 64\ncell c 0 0 8 8\n  blur 3\n",           // an unknown layer
      "texture t\nsize 64 64\ncell c 0 0 8 8\n  rect 0 0 4 #fff\n",  // too few numbers
      "texture t\nsize 64 64\ncell c 0 0 8 8\ncell c 8 0 8 8\n",     // a cell twice
  };
  for (const char* text : broken) {
    content::TextureRecipe recipe;
    MctTexture texture;
    std::string error;
    EXPECT_FALSE(paint(text, &recipe, &texture, &error)) << text;
  }
}

}  // namespace
