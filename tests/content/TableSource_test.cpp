// The table sources' formulas and their compilation into the fixture
// writer's description.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tools/skcontent/Expression.h"
#include "tools/skcontent/TableSource.h"

namespace {

using content::Scope;

// The formulas are tested from the inside out: first whole-number expressions over a scope of
// names and lists, then text cells with expressions in braces, then whole table sources compiled
// against a schema in a temporary folder. The later tests lean on the earlier ones, since row
// cells such as boost[i]*k are expressions of the same kind.
TEST(ContentExpression, EvaluatesTheFormulasTablesUse) {
  Scope scope;
  // With r = 30 the sum of comparisons gives 1 + 1 + 0 = 2, as 30 reaches 27 but not 54. With i =
  // 3, element_of[i] is 7 because lists count from 0.
  scope.values = {{"r", 30}, {"i", 3}, {"m", 7}};
  scope.lists["element_of"] = {1, 8, 3, 7};
  struct Case {
    const char* text;
    long long value;
    const char* why;
  };
  const Case cases[] = {
      {"480+12*i", 516, "products bind before sums"},
      {"(480+12)*i", 1476, "parentheses first"},
      {"-5+r", 25, "unary minus"},
      {"m/4", 1, "division truncates"},
      {"-7/2", -3, "toward zero"},
      {"m%3", 1, "remainder"},
      {"element_of[i]", 7, "a list by index"},
      {"if(element_of[0]==1,0,120)", 0, "if takes its second argument when true"},
      {"1+(r>=27)+(r>=54)", 2, "comparisons give 1 or 0"},
      {"r<12||m>=0", 1, "or"},
      {"r<12&&m>=0", 0, "and"},
      {"min(i,m)+max(i,m)", 10, "min and max"},
  };
  for (const Case& c : cases) {
    long long value = 0;
    std::string error;
    ASSERT_TRUE(content::evaluate(c.text, scope, &value, &error)) << c.text << ": " << error;
    EXPECT_EQ(value, c.value) << c.text << " (" << c.why << ")";
  }
}

// The list has two entries, so l[2] is the first index past its end and l[-1] the first before it.
// "3 4" is a whole expression with text left over, which must be refused, not cut short.
TEST(ContentExpression, RefusesWhatItCannotWorkOut) {
  Scope scope;
  scope.values["i"] = 2;
  scope.lists["l"] = {1, 2};
  for (const char* text : {"i/0", "i%0", "j+1", "l[2]", "l[-1]", "unknown[0]", "(i", "i+", "3 4"}) {
    long long value = 0;
    std::string error;
    EXPECT_FALSE(content::evaluate(text, scope, &value, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(ContentExpression, InterpolatesTextCells) {
  Scope scope;
  scope.values = {{"r", 3}, {"m", 14}};
  std::string out, error;
  // The part after the colon is a width with leading zeros: 3 becomes 03. Without it the number
  // stands plain, as 14 % 3 = 2 does below.
  ASSERT_TRUE(content::interpolate("pl_t{r:02}", scope, &out, &error));
  EXPECT_EQ(out, "pl_t03");
  ASSERT_TRUE(content::interpolate("claymore01_{m%3}", scope, &out, &error));
  EXPECT_EQ(out, "claymore01_2");
  EXPECT_FALSE(content::interpolate("x{r", scope, &out, &error));
}

class TableSourceTest : public ::testing::Test {
 protected:
  // Of the three columns only power has a default in the schema; a row must get its id and name
  // from the source.
  void SetUp() override {
    m_dir =
        (std::filesystem::temp_directory_path() / ("sk-tbl-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(m_dir + "/schema");
    write("schema/kind.schema",
          "table skarnh/test/kind.dat\n"
          "column id    s1  0..9\n"
          "column power s2  any   =7\n"
          "column name  t8  word\n");
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(m_dir + "/" + name) << text;
  }
  // Each call overwrites t.tbl, so a test can compile several sources in turn. The folder passed
  // first is where the schema is looked up by its name.
  bool compile(const std::string& source, content::CompiledTable* out, std::string* error) {
    write("t.tbl", source);
    return content::compileTableSource(m_dir, m_dir + "/t.tbl", out, error);
  }
  std::string m_dir;
};

// In a row range r is the row's number, while i counts from 0 within the range: row 3 has r = 3, i
// = 2 and k = 3, so power is 30 * 3 = 90. The default for name is worked out for each row anew,
// which is why the names differ.
TEST_F(TableSourceTest, RangesDefaultsAndLetsMakeTheRows) {
  content::CompiledTable table;
  std::string error;
  ASSERT_TRUE(
      compile("schema kind\n"
              "list boost 10 20 30\n"
              "defaults name=\"n{r}\"\n"
              "row 0 id=r\n"
              "row 1..3 let k=i+1 id=k power=boost[i]*k\n",
              &table, &error))
      << error;
  EXPECT_EQ(table.table, "skarnh/test/kind.dat");
  // The first line lists the column types in schema order; each row follows with numbers bare and
  // texts in quotes.
  EXPECT_EQ(table.description,
            "columns s1 s2 t8\n"
            "0 7 \"n0\"\n"     // power from the schema's default
            "1 10 \"n1\"\n"    // k = 1, boost[0] * 1
            "2 40 \"n2\"\n"    // k = 2, boost[1] * 2
            "3 90 \"n3\"\n");  // k = 3, boost[2] * 3
}

TEST_F(TableSourceTest, NumberedColumnsAndVariantTablesShareOneSchema) {
  write("schema/grid.schema",
        "table   skarnh/test/grid.dat\n"
        "variant skarnh/test/grid_b.dat\n"
        "column  id  s1 any\n"
        "columns c 0..2 s4 any =0\n");
  // The row sets c1 only, so c0 and c2 fall back to the 0 that the schema gives the whole numbered
  // group.
  content::CompiledTable table;
  std::string error;
  ASSERT_TRUE(compile("schema grid skarnh/test/grid_b.dat\nrow 0 id=9 c1=5\n", &table, &error))
      << error;
  EXPECT_EQ(table.table, "skarnh/test/grid_b.dat") << "the variant names the table";
  EXPECT_EQ(table.description, "columns s1 s4 s4 s4\n9 0 5 0\n") << "c0 to c2 after id";
  EXPECT_FALSE(compile("schema grid skarnh/test/other.dat\nrow 0 id=9\n", &table, &error))
      << "a table that is no variant of the schema";
}

// Each source breaks one rule and is otherwise complete. That is why the other rows carry a name:
// left out, it would get them refused for the wrong reason. The missing power does no harm, as its
// default is 7.
TEST_F(TableSourceTest, RefusesGapsRepeatsAndUnknownColumns) {
  struct Case {
    const char* source;
    const char* why;
  };
  const Case cases[] = {
      {"schema kind\nrow 0 id=0 name=a\nrow 2 id=2 name=b\n", "row 1 is missing"},
      {"schema kind\nrow 0..1 id=r name=a\nrow 1 id=1 name=b\n", "row 1 twice"},
      {"schema kind\nrow 0 id=0 colour=3 name=a\n", "no such column"},
      {"schema kind\nrow 0 id=0\n", "name has no value and no default"},
      {"schema kind\nrow 0 id=1/0 name=a\n", "a division by zero"},
      {"schema other\nrow 0 id=0 name=a\n", "no such schema"},
  };
  for (const Case& c : cases) {
    // A fresh error for each case, so a message left by the case before cannot satisfy the check
    // that one was given.
    content::CompiledTable table;
    std::string error;
    EXPECT_FALSE(compile(c.source, &table, &error)) << c.why;
    EXPECT_FALSE(error.empty()) << c.why;
  }
}

}  // namespace
