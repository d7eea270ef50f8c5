#pragma once
// One address split once into scheme, user information, host, port, path,
// query and fragment, matched from the first character; the shared state
// uses it to find the program file's host.
#include <map>
#include <optional>
#include <string>

namespace api::utils {

class URL {
 public:
  using Part = std::optional<std::string>;
  struct UserInfo {
    Part user;
    Part pass;
  };
  struct Query {
    Part raw;  // with its "?"
    std::optional<std::map<std::string, Part>> parsed;
  };

  explicit URL(const std::string& text);

  Part url() const { return nonEmpty(whole_); }
  Part scheme() const;
  Part host() const { return nonEmpty(host_); }
  Part path() const { return nonEmpty(path_); }
  Part fragment() const { return nonEmpty(fragment_); }
  int port() const;
  UserInfo userinfo() const;
  Query query() const;

 private:
  static Part nonEmpty(const std::string& s) { return s.empty() ? Part() : Part(s); }

  std::string whole_, scheme_, userinfo_, host_, port_, path_, query_, fragment_;
};

}  // namespace api::utils
