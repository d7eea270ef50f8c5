/*
 * Turns named pictures into packed atlas pages and their XML description. buildAtlas sorts the
 * textures by name, trims their transparent borders and groups them into frame sequences. It hands
 * whole groups to pages by area, then has packPage place each page's members and blits them there.
 * atlasXml later writes one finished page as text, using the frame that trim recorded. The page
 * order and region order depend only on the input names and sizes, so equal input gives equal
 * output.
 */
#include "pipeline/Atlas.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "pipeline/Packer.h"

namespace pipeline {

namespace {

struct Trimmed {
  std::string name;
  Image pixels;
  bool trimmed = false;
  Rect frame;
};

// Takes over the texture's pixels. A picture visible in a 40 x 30 area at (10, 5) of a 100 x 80
// frame becomes a 40 x 30 crop with frame {-10, -5, 100, 80}. One that is visible up to all four
// edges is moved through uncropped and its frame stays unset.
Trimmed trim(Texture&& t) {
  Trimmed out;
  out.name = std::move(t.name);
  Rect bounds = visibleBounds(t.image);
  const Rect full{0, 0, t.image.width, t.image.height};
  if (bounds == full) {
    out.pixels = std::move(t.image);
    return out;
  }
  // Without this a fully transparent picture would have no area, and packPage refuses sizes of
  // zero.
  if (bounds.empty()) bounds = {0, 0, 1, 1};  // keep a 1 x 1 transparent region
  out.pixels = crop(t.image, bounds);
  out.trimmed = true;
  out.frame = {-bounds.x, -bounds.y, t.image.width, t.image.height};
  return out;
}

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Both callers put the result inside double-quoted attributes, so the apostrophe can stay as it
// is.
std::string escapeXml(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

// "run0001" gives "run", while "0001" stays whole because stripping it would leave an empty key.
// With more digits just the last four go, so "run00012" gives "run0".
std::string sequenceOf(const std::string& name) {
  if (name.size() > 4 &&
      std::all_of(name.end() - 4, name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return name.substr(0, name.size() - 4);
  return name;
}

bool textureNameLess(const std::string& a, const std::string& b) {
  // The exact text breaks ties between names that differ in case alone, so their order is fixed
  // and only identical names compare equal.
  const std::string la = lower(a), lb = lower(b);
  if (la != lb) return la < lb;
  return a < b;
}

std::vector<Page> buildAtlas(std::vector<Texture> textures, const AtlasConfig& config) {
  if (config.pages < 1) throw AtlasError("an atlas needs at least one page");
  std::sort(textures.begin(), textures.end(),
            [](const Texture& a, const Texture& b) { return textureNameLess(a.name, b.name); });
  // After sorting, identical names are neighbours, so comparing each name with the one before
  // finds every duplicate.
  for (std::size_t i = 1; i < textures.size(); ++i)
    if (textures[i].name == textures[i - 1].name) throw AtlasError("texture '" + textures[i].name + "' given twice");

  // Group by sequence, so a sequence never spans two pages.
  std::map<std::string, std::vector<Trimmed>> groups;
  for (auto& t : textures) {
    const auto key = sequenceOf(t.name);
    groups[key].push_back(trim(std::move(t)));
  }
  struct Group {
    std::string key;
    long long area = 0;
    // Points into the groups map, whose elements stay in place while the pointers are in use.
    std::vector<Trimmed>* members = nullptr;
  };
  std::vector<Group> order;
  for (auto& [key, members] : groups) {
    Group g{key, 0, &members};
    // The area is counted after trimming and includes the padding, so it matches the space that
    // packPage will need.
    for (const auto& m : members)
      g.area += static_cast<long long>(m.pixels.width + config.padding) * (m.pixels.height + config.padding);
    order.push_back(g);
  }
  // Largest groups go first so the small ones can even out the pages. The stable sort keeps groups
  // of equal area in key order.
  std::stable_sort(order.begin(), order.end(), [](const Group& a, const Group& b) { return a.area > b.area; });

  std::vector<long long> pageArea(static_cast<std::size_t>(config.pages), 0);
  std::vector<std::vector<Trimmed>> pageMembers(static_cast<std::size_t>(config.pages));
  for (auto& g : order) {
    // Each group goes to the page with the least area so far, the first one on a tie. With two
    // pages, areas 50, 30, 20 and 10 go to pages 0, 1, 1 and 0, ending at 60 and 50.
    const auto target = static_cast<std::size_t>(std::min_element(pageArea.begin(), pageArea.end()) - pageArea.begin());
    pageArea[target] += g.area;
    for (auto& m : *g.members) pageMembers[target].push_back(std::move(m));
  }

  std::vector<Page> pages;
  for (std::size_t p = 0; p < pageMembers.size(); ++p) {
    auto& members = pageMembers[p];
    // Members arrived group by group in order of area, so name order has to be restored before the
    // regions are written.
    std::sort(members.begin(), members.end(),
              [](const Trimmed& a, const Trimmed& b) { return textureNameLess(a.name, b.name); });
    std::vector<Size> sizes;
    for (const auto& m : members) sizes.push_back({m.pixels.width, m.pixels.height});
    // Places come back in the order of sizes, so index i means the same texture in members and
    // places. A page without members gets a 1 x 1 picture.
    auto packed = packPage(sizes, config.padding, config.maxSize);
    if (!packed)
      throw AtlasError("page " + std::to_string(p) + " cannot hold its " + std::to_string(members.size()) +
                       " textures within " + std::to_string(config.maxSize) + " x " +
                       std::to_string(config.maxSize) + " pixels");
    Page page;
    page.image = Image(packed->width, packed->height);
    for (std::size_t i = 0; i < members.size(); ++i) {
      blit(page.image, members[i].pixels, packed->places[i].x, packed->places[i].y);
      page.regions.push_back({members[i].name, packed->places[i], members[i].trimmed, members[i].frame});
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

std::string atlasXml(const Page& page, const std::string& imagePath) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out << "<TextureAtlas imagePath=\"" << escapeXml(imagePath) << "\">\n";
  for (const auto& r : page.regions) {
    out << "  <SubTexture name=\"" << escapeXml(r.name) << "\" x=\"" << r.rect.x << "\" y=\"" << r.rect.y
        << "\" width=\"" << r.rect.width << "\" height=\"" << r.rect.height << "\"";
    if (r.trimmed)
      out << " frameX=\"" << r.frame.x << "\" frameY=\"" << r.frame.y << "\" frameWidth=\"" << r.frame.width
          << "\" frameHeight=\"" << r.frame.height << "\"";
    out << "/>\n";
  }
  out << "</TextureAtlas>\n";
  return out.str();
}

}  // namespace pipeline
