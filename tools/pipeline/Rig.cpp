/*
 * Animates one SVG by writing keyframed transforms and opacities into its elements.
 * renderRigFrames checks the rig, reads each track through readKeys and parses the SVG once. For
 * each frame it then copies that document, asks poseAt for every track's pose and serialises the
 * changed copy. Bad values and ids absent from the SVG raise RigError before the first frame is
 * made.
 */
#include "pipeline/Rig.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <sstream>

namespace pipeline {

namespace {

// The defaults are the neutral pose: no movement or turn, full size and full opacity.
struct Pose {
  double tx = 0, ty = 0, rotate = 0, sx = 1, sy = 1, opacity = 1;
};

struct Key {
  int frame = 1;
  Pose pose;
};

double number(const nlohmann::json& j, const char* what) {
  if (!j.is_number()) throw RigError(std::string("rig: '") + what + "' must be a number");
  return j.get<double>();
}

std::pair<double, double> pair(const nlohmann::json& j, const char* what) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    throw RigError(std::string("rig: '") + what + "' must be [x, y]");
  return {j[0].get<double>(), j[1].get<double>()};
}

std::vector<Key> readKeys(const nlohmann::json& track) {
  if (!track.contains("keys") || !track["keys"].is_array() || track["keys"].empty())
    throw RigError("rig: a track needs keys");
  std::vector<Key> keys;
  // Properties a key leaves out keep their value from the key before. If frame 1 sets rotate to 10
  // and frame 5 sets only opacity, the pose at frame 5 still has rotate 10.
  Pose carried;
  for (const auto& k : track["keys"]) {
    Key key;
    if (!k.contains("frame")) throw RigError("rig: a key needs a frame");
    key.frame = static_cast<int>(number(k["frame"], "frame"));
    // The comparison uses whole frames, after the cast has cut off fractions, so 2.2 and 2.8 count
    // as the same frame and are rejected. Rising frames also keep the division in poseAt away from
    // zero.
    if (!keys.empty() && key.frame <= keys.back().frame) throw RigError("rig: keys must be in rising frame order");
    for (const auto& [name, value] : k.items()) {
      if (name == "frame") continue;
      if (name == "translate") std::tie(carried.tx, carried.ty) = pair(value, "translate");
      else if (name == "rotate") carried.rotate = number(value, "rotate");
      else if (name == "scale") std::tie(carried.sx, carried.sy) = pair(value, "scale");
      else if (name == "opacity") carried.opacity = number(value, "opacity");
      else throw RigError("rig: unknown key property '" + name + "'");
    }
    key.pose = carried;
    keys.push_back(key);
  }
  return keys;
}

// Needs at least one key, which readKeys ensures. Frames before the first key or after the last
// hold that key's pose.
Pose poseAt(const std::vector<Key>& keys, int frame, bool easeInOut) {
  if (frame <= keys.front().frame) return keys.front().pose;
  if (frame >= keys.back().frame) return keys.back().pose;
  // Finds the first key after the frame. The loop ends because the frame lies before the last key
  // at this point.
  std::size_t i = 1;
  while (keys[i].frame <= frame) ++i;
  const Key& a = keys[i - 1];
  const Key& b = keys[i];
  double t = static_cast<double>(frame - a.frame) / (b.frame - a.frame);
  // Smoothstep, which starts and ends slowly. Between keys at frames 1 and 5, frame 2 has t =
  // 0.25, eased to 0.15625, so a turn from 0 to 40 stands at 6.25 instead of 10.
  if (easeInOut) t = t * t * (3 - 2 * t);
  auto mix = [t](double x, double y) { return x + (y - x) * t; };
  return {mix(a.pose.tx, b.pose.tx), mix(a.pose.ty, b.pose.ty), mix(a.pose.rotate, b.pose.rotate),
          mix(a.pose.sx, b.pose.sx),   mix(a.pose.sy, b.pose.sy), mix(a.pose.opacity, b.pose.opacity)};
}

std::string fmt(double v) {
  // Turns negative zero and tiny rounding leftovers into plain zero, so a pivot of 0 is not
  // written as "-0.00000" when negated.
  if (std::fabs(v) < 1e-9) v = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.5f", v);
  return buf;
}

}  // namespace

std::string frameName(const std::string& prefix, int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d", n);
  return prefix + buf;
}

std::vector<std::string> renderRigFrames(const nlohmann::json& rig, const std::string& svgText) {
  if (!rig.is_object()) throw RigError("rig: not an object");
  // The upper limit keeps frame numbers within the four digits that frameName writes and
  // sequenceOf strips.
  if (!rig.contains("frames") || !rig["frames"].is_number_integer() || rig["frames"].get<int>() < 1 ||
      rig["frames"].get<int>() > 9999)
    throw RigError("rig: 'frames' must be a whole number from 1 to 9999");
  const int frames = rig["frames"].get<int>();

  struct Track {
    std::string id;
    double px = 0, py = 0;
    bool ease = false;
    std::vector<Key> keys;
  };
  std::vector<Track> tracks;
  for (const auto& t : rig.value("tracks", nlohmann::json::array())) {
    Track track;
    if (!t.contains("id") || !t["id"].is_string()) throw RigError("rig: a track needs an id");
    track.id = t["id"].get<std::string>();
    if (t.contains("pivot")) std::tie(track.px, track.py) = pair(t["pivot"], "pivot");
    const auto ease = t.value("ease", std::string("linear"));
    if (ease != "linear" && ease != "inOut") throw RigError("rig: ease must be \"linear\" or \"inOut\"");
    track.ease = ease == "inOut";
    track.keys = readKeys(t);
    tracks.push_back(std::move(track));
  }

  // The declaration and doctype are not kept by default, so they are asked for to carry them into
  // the frames.
  pugi::xml_document base;
  if (!base.load_string(svgText.c_str(), pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype))
    throw RigError("rig: the SVG is not well-formed XML");
  // Checking the ids once here means the lookup in the frame loop finds a node each time.
  for (const auto& track : tracks)
    if (!base.find_node([&](pugi::xml_node n) { return track.id == n.attribute("id").value(); }))
      throw RigError("rig: the SVG has no element with id '" + track.id + "'");

  std::vector<std::string> out;
  for (int f = 1; f <= frames; ++f) {
    pugi::xml_document doc;
    // Each frame starts from the untouched document; reusing doc would pile one frame's transforms
    // on the next.
    doc.reset(base);
    for (const auto& track : tracks) {
      auto node = doc.find_node([&](pugi::xml_node n) { return track.id == n.attribute("id").value(); });
      const Pose p = poseAt(track.keys, f, track.ease);
      // SVG applies the list from right to left: pivot to the origin, scale, rotate, back to the
      // pivot, then move. With pivot (10, 0) and rotate 90, the point (20, 0) ends at (10, 10).
      std::string transform = "translate(" + fmt(p.tx) + " " + fmt(p.ty) + ") translate(" + fmt(track.px) + " " +
                              fmt(track.py) + ") rotate(" + fmt(p.rotate) + ") scale(" + fmt(p.sx) + " " +
                              fmt(p.sy) + ") translate(" + fmt(-track.px) + " " + fmt(-track.py) + ")";
      auto attr = node.attribute("transform");
      // The element's existing transform goes last and so applies first, which puts the pivot in
      // the parent's coordinates. A second track for the same id wraps the first one's transform
      // in the same way.
      if (attr) transform += std::string(" ") + attr.value();
      else attr = node.append_attribute("transform");
      attr.set_value(transform.c_str());
      if (p.opacity != 1) {
        auto op = node.attribute("opacity");
        // The pose multiplies the element's own opacity: 0.5 in the SVG and 0.5 in the pose give
        // 0.25. A pose opacity of exactly 1 leaves the attribute alone.
        const double own = op ? op.as_double(1) : 1;
        if (!op) op = node.append_attribute("opacity");
        op.set_value(fmt(own * p.opacity).c_str());
      }
    }
    std::ostringstream s;
    doc.save(s, "", pugi::format_raw);
    out.push_back(s.str());
  }
  return out;
}

}  // namespace pipeline
