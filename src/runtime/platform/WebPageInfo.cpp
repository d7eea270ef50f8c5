/*
 * Turns text from a web page into plain values, keeping no state: an address's query becomes a few
 * start parameters, and a host platform name with version numbers becomes an identity. Pairs are
 * decoded one by one, so a malformed pair is dropped while the others still count.
 */
#include "runtime/platform/WebPageInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace rt::web {

namespace {

// Other names in the address are ignored, so a new start parameter has to be listed here.
constexpr std::array<const char*, 3> kStartParameters{"language", "log_type", "log_class"};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Form decoding as a page's query uses it: "+" is a space, %XX a byte.
std::optional<std::string> decode(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      // Both digits must be present: "a%4" is refused, while "a%41" gives "aA".
      if (i + 2 >= text.size()) return std::nullopt;
      int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::map<std::string, std::string> startParametersFromAddress(const std::string& address) {
  std::map<std::string, std::string> out;
  // The fragment is cut first, since a "?" after "#" does not begin a query.
  std::string query = address.substr(0, address.find('#'));
  auto mark = query.find('?');
  if (mark == std::string::npos) return out;
  query = query.substr(mark + 1);
  std::size_t start = 0;
  // After the last pair start is size + 1, which ends the loop; an empty query makes one harmless
  // pass.
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    std::string pair = query.substr(start, end - start);
    start = end + 1;
    auto eq = pair.find('=');
    // Splitting comes before decoding, so an encoded "&" or "=" stays part of its value.
    auto name = decode(pair.substr(0, eq));
    auto value = decode(eq == std::string::npos ? "" : pair.substr(eq + 1));
    if (!name || !value) continue;
    bool wanted = std::find(kStartParameters.begin(), kStartParameters.end(), *name) != kStartParameters.end();
    // The first usable value wins: "language=de&language=fr" gives "de".
    if (wanted && !out.count(*name)) out[*name] = *value;
  }
  return out;
}

Identity identityFor(const std::string& hostPlatform, int major, int minor, int patch) {
  std::string host;
  for (unsigned char c : hostPlatform) host += static_cast<char>(std::tolower(c));
  // The version's first word names the host in three capitals; none of them
  // reads as a mobile system, so a page is always on the "web" branch.
  const char* code = "WEB";
  const char* os = "Web";
  // The first match decides. "Win32" with 1, 2, 3 gives "WIN 1,2,3,0"; an unmatched name keeps
  // "WEB".
  if (host.find("win") != std::string::npos) {
    code = "WIN", os = "Windows";
  } else if (host.find("mac") != std::string::npos) {
    code = "MAC", os = "Mac OS";
  } else if (host.find("linux") != std::string::npos) {
    code = "LNX", os = "Linux";
  }
  Identity id;
  id.version = std::string(code) + " " + std::to_string(major) + "," + std::to_string(minor) + "," +
               std::to_string(patch) + ",0";
  id.os = os;
  id.manufacturer = std::string("Web ") + os;
  return id;
}

}  // namespace rt::web
