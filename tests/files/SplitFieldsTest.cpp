#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/StoredText.h"

namespace rc::test {
namespace {

struct SplitCase {
  std::string line;
  std::vector<std::string> fields;  // fields 0.. that must hold text; every later one is empty
};

TEST(SplitFields, FieldsEndAtCommasAndLoseOnlyBlanks) {
  std::string sixteen;
  for (int i = 1; i <= 16; ++i) sixteen += "f" + std::to_string(i) + " , ";
  std::vector<std::string> firstFifteen;
  for (int i = 1; i <= 15; ++i) firstFifteen.push_back("f" + std::to_string(i));

  const SplitCase cases[] = {
      {"Ann , Bo , Cy", {"Ann", "Bo"}},                 // text after the last comma is lost
      {"Ann , Bo , Cy , ", {"Ann", "Bo", "Cy"}},
      {",,", {"", ""}},
      {"no comma at all", {}},
      {"", {}},
      {"  lead and trail  ,", {"lead and trail"}},
      {"\ttab kept\t , x,", {"\ttab kept\t", "x"}},     // only blanks are trimmed
      {" 1  ,  3  ,  0  , 6.123 , ", {"1", "3", "0", "6.123"}},
      {sixteen, firstFifteen},                           // the sixteenth field is dropped
  };
  for (const auto& c : cases) {
    const auto fields = SplitFields(c.line);
    static_assert(std::tuple_size_v<decltype(fields)> == 15);  // never a sixteenth field
    for (size_t i = 0; i < 15; ++i) {
      std::string expected = i < c.fields.size() ? c.fields[i] : "";
      EXPECT_EQ(fields[i], expected) << "line \"" << c.line << "\" field " << i;
    }
  }
}

}  // namespace
}  // namespace rc::test
