#pragma once
// One Facebook user: the fields of a Graph answer or a page record, and scores
// per pack and level held in memory. Made by both Facebook modules; the social
// server client reads its id, name and email.
#include <map>
#include <memory>
#include <string>

#include "runtime/core/Record.h"

namespace tandril::extensions::structure {

class ZuvoTandrilFaceBookUser {
 public:
  ZuvoTandrilFaceBookUser() : _json(rt::Record::object()) {}
  // A record becomes the user's fields; a text is parsed as JSON first (an
  // unreadable text leaves the fields empty, with a debug line).
  explicit ZuvoTandrilFaceBookUser(const rt::Record& value);

  const rt::Record& json() const { return _json; }
  // The field's text; empty when absent (a numeric id is given as its digits).
  std::string id() const { return field("id"); }
  std::string name() const { return field("name"); }
  std::string email() const { return field("email"); }
  std::string link() const { return field("link"); }

  // The Graph address of the user's picture; the height comes first in the query.
  std::string getPicture(double width = 100, double height = 100) const;
  double getScore(const std::string& packId, const std::string& levelId) const;
  void setScore(const std::string& packId, const std::string& levelId, double score);

  // The Graph API endpoint (a setting), without a "/" at its end.
  static std::string graphAddress();

 private:
  std::string field(const char* key) const;

  rt::Record _json;
  std::map<std::string, std::map<std::string, double>> _scores;
};

using FaceBookUserPtr = std::shared_ptr<ZuvoTandrilFaceBookUser>;

}  // namespace tandril::extensions::structure
