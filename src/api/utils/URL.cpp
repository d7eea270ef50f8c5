#include "api/utils/URL.h"

#include <cctype>

namespace api::utils {

URL::URL(const std::string& text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  // scheme: 1 to 8 of [A-Za-z0-9_+.] then "://", only at the start
  {
    std::size_t j = 0;
    // The run may reach nine characters, so that a ninth one shows here and the length test below
    // refuses the scheme.
    while (j < n && j < 9 && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_' || text[j] == '+' ||
                              text[j] == '.'))
      ++j;
    if (j >= 1 && j <= 8 && text.compare(j, 3, "://") == 0) {
      scheme_ = text.substr(0, j + 3);
      i = j + 3;
    }
  }
  // user information: the longest run of printable ASCII ending in "@"
  {
    std::size_t j = i, lastAt = std::string::npos;
    while (j < n && static_cast<unsigned char>(text[j]) >= 33 && static_cast<unsigned char>(text[j]) <= 126) {
      if (text[j] == '@') lastAt = j;
      ++j;
    }
    if (lastAt != std::string::npos && lastAt > i) {
      userinfo_ = text.substr(i, lastAt - i + 1);
      i = lastAt + 1;
    }
  }
  // host
  {
    std::size_t j = i;
    while (j < n && text[j] != '/' && text[j] != '?' && text[j] != '#' && text[j] != ':') ++j;
    host_ = text.substr(i, j - i);
    i = j;
  }
  if (i < n && text[i] == ':') {
    std::size_t j = i + 1;
    while (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    port_ = text.substr(i, j - i);
    i = j;
  }
  if (i < n && text[i] == '/') {
    std::size_t j = i + 1;
    while (j < n && text[j] != '?' && text[j] != '#') ++j;
    path_ = text.substr(i, j - i);
    i = j;
  }
  if (i < n && text[i] == '?') {
    std::size_t j = i + 1;
    while (j < n && text[j] != '#') ++j;
    query_ = text.substr(i, j - i);
    i = j;
  }
  if (i < n && text[i] == '#') {
    std::size_t j = i;
    while (j < n && text[j] != '\n' && text[j] != '\r') ++j;
    fragment_ = text.substr(i, j - i);
    i = j;
  }
  // Text after the last part matched, such as a line break ending the fragment, stays out of
  // url().
  whole_ = text.substr(0, i);
}

URL::Part URL::scheme() const {
  if (scheme_.empty()) return std::nullopt;
  return scheme_.substr(0, scheme_.size() - 3);
}

// Zero stands alike for no port, a bare ":" and a number too large for int, on which stoi throws.
int URL::port() const {
  if (port_.size() <= 1) return 0;
  try {
    return std::stoi(port_.substr(1));
  } catch (...) {
    return 0;
  }
}

// "me:pw:x@" gives user "me" and pass "pw"; what follows a second colon is dropped.
URL::UserInfo URL::userinfo() const {
  UserInfo out;
  if (userinfo_.empty()) return out;
  std::string body = userinfo_.substr(0, userinfo_.size() - 1);
  auto colon = body.find(':');
  out.user = nonEmpty(body.substr(0, colon));
  if (colon != std::string::npos) {
    std::string rest = body.substr(colon + 1);
    out.pass = nonEmpty(rest.substr(0, rest.find(':')));
  }
  return out;
}

// "?a=1=2&b&a=3" leaves b without a value and a as "3": a second "=" cuts the first a to "1", then
// the later duplicate replaces it. A bare "?" still yields one entry, with an empty name.
URL::Query URL::query() const {
  Query out;
  if (query_.empty()) return out;
  out.raw = query_;
  std::map<std::string, Part> parsed;
  std::string body = query_.substr(1);
  std::size_t start = 0;
  for (;;) {
    auto amp = body.find('&', start);
    std::string piece = body.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
    auto eq = piece.find('=');
    std::string name = piece.substr(0, eq);
    Part value;
    if (eq != std::string::npos) {
      auto eq2 = piece.find('=', eq + 1);
      value = piece.substr(eq + 1, eq2 == std::string::npos ? std::string::npos : eq2 - eq - 1);
    }
    parsed[name] = value;
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  out.parsed = std::move(parsed);
  return out;
}

}  // namespace api::utils
