# Script mode: writes OUT, a C++ source holding every file of FILES as bytes.
string(REPLACE "|" ";" FILES "${FILES}")
set(body "")
set(table "")
set(index 0)
foreach(file IN LISTS FILES)
  file(RELATIVE_PATH name ${BASE} ${file})
  file(READ ${file} hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "const unsigned char d${index}[] = {${bytes}0};\n")
  string(APPEND table "    {\"${name}\", std::string_view(reinterpret_cast<const char*>(d${index}), ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUT}.tmp "// Generated from the data files; do not edit.
#include <map>
#include <string>
#include <string_view>

#include \"EmbeddedData.h\"

namespace {
${body}
const std::map<std::string, std::string_view>& files() {
  static const std::map<std::string, std::string_view> table = {
${table}  };
  return table;
}
}  // namespace

std::optional<std::string_view> embeddedFile(const std::string& name) {
  auto it = files().find(name);
  if (it == files().end()) return std::nullopt;
  return it->second;
}
")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
