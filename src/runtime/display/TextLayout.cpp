/*
 * Turns a string and a style into a finished bitmap. The text is split at line breaks, wrapped and
 * measured, at ever smaller sizes when auto-scale asks for it; then each line is rendered by
 * SDL_ttf and blended into a transparent bitmap, and the filters are applied to the whole. The
 * bitmap is the box plus a margin, so glyph positions are computed in box coordinates and shifted
 * by that margin when written.
 */
#include "runtime/display/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/display/FontRegistry.h"

namespace rt {

HAlign hAlignFromName(const std::string& name) {
  if (name == "left") return HAlign::Left;
  if (name == "right") return HAlign::Right;
  return HAlign::Center;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      // Skips the second half of a "\r\n" pair, which would otherwise add an empty line.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

namespace {

int textWidth(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Breaks one line at spaces so that no part is wider than the box (a single
// word wider than the box stays whole).
void wrapLine(TTF_Font* font, const std::string& line, int boxWidth, std::vector<std::string>& out) {
  if (textWidth(font, line) <= boxWidth) {
    out.push_back(line);
    return;
  }
  std::string current;
  std::size_t i = 0;
  // The bound includes line.size() so that an empty word after a trailing space is still handled;
  // the step past the end then stops the loop. If "aa bb" fits but "aa bb cc" does not, the output
  // is "aa bb" and "cc".
  while (i <= line.size()) {
    std::size_t sp = line.find(' ', i);
    if (sp == std::string::npos) sp = line.size();
    std::string word = line.substr(i, sp - i);
    std::string candidate = current.empty() ? word : current + " " + word;
    if (!current.empty() && textWidth(font, candidate) > boxWidth) {
      out.push_back(current);
      current = word;
    } else {
      current = candidate;
    }
    i = sp + 1;
  }
  out.push_back(current);
}

struct Layout {
  std::vector<std::string> lines;
  std::vector<int> widths;
  int lineHeight = 0;
  int maxWidth = 0;
  int totalHeight() const { return lineHeight * static_cast<int>(lines.size()); }
};

Layout lay(TTF_Font* font, const std::string& text, int boxWidth) {
  Layout l;
  // Each line yields at least one entry, even when empty, so blank lines keep their height.
  for (auto& line : splitLines(text)) wrapLine(font, line, boxWidth, l.lines);
  l.lineHeight = TTF_FontLineSkip(font);
  for (auto& s : l.lines) {
    l.widths.push_back(textWidth(font, s));
    l.maxWidth = std::max(l.maxWidth, l.widths.back());
  }
  return l;
}

// Puts src over dst, both ARGB with colours not multiplied by alpha, which is why the weighted sum
// is divided by the resulting alpha. Red with alpha 128 over opaque black gives alpha 255 and red
// 128, that is 0xFF800000.
std::uint32_t over(std::uint32_t dst, std::uint32_t src) {
  double sa = (src >> 24) / 255.0, da = (dst >> 24) / 255.0;
  double oa = sa + da * (1 - sa);
  // Two fully transparent pixels would divide by zero below.
  if (oa <= 0) return 0;
  auto ch = [&](int shift) {
    double s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    return static_cast<std::uint32_t>(std::lround((s * sa + d * da * (1 - sa)) / oa)) & 0xFF;
  };
  return (static_cast<std::uint32_t>(std::lround(oa * 255)) << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

// One pass of a box blur of radius r along x (horizontal) or y.
void boxBlur(std::vector<float>& a, int w, int h, int r, bool horizontal) {
  if (r <= 0) return;
  std::vector<float> out(a.size());
  int n = horizontal ? w : h, lanes = horizontal ? h : w;
  for (int lane = 0; lane < lanes; ++lane) {
    auto at = [&](int i) -> float& { return horizontal ? a[lane * w + i] : a[i * w + lane]; };
    auto put = [&](int i) -> float& { return horizontal ? out[lane * w + i] : out[i * w + lane]; };
    double sum = 0;
    // A running sum over 2r + 1 samples, so the cost per pixel does not grow with r. Samples
    // outside count as 0, which fades the edges. With r = 1 the row 0 0 1 0 0 becomes 0 1/3 1/3
    // 1/3 0.
    for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < n) ? at(i) : 0;
    for (int i = 0; i < n; ++i) {
      put(i) = float(sum / (2 * r + 1));
      int add = i + r + 1, drop = i - r;
      if (add < n) sum += at(add);
      if (drop >= 0) sum -= at(drop);
    }
  }
  a.swap(out);
}

// Draws a filter's shadow or glow of `img` under it (outer) and returns the result.
void applyFilter(BitmapData& img, const TextFilter& f) {
  int w = img.width(), h = img.height();
  std::vector<float> alpha(static_cast<std::size_t>(w) * h);
  for (int i = 0; i < w * h; ++i) alpha[i] = (img.data()[i] >> 24) / 255.0f;
  // The blur values are full widths and boxBlur takes a radius: 4 gives 2, and anything below 2
  // gives 0, which leaves that axis unblurred.
  int rx = int(f.blurX / 2), ry = int(f.blurY / 2);
  for (int q = 0; q < std::max(1, f.quality); ++q) {
    boxBlur(alpha, w, h, rx, true);
    boxBlur(alpha, w, h, ry, false);
  }
  int dx = 0, dy = 0;
  if (f.kind == TextFilter::Kind::DropShadow) {
    double rad = f.angle * std::numbers::pi / 180;
    // y grows downwards, so the default distance 4 at 45 degrees gives 2.83 on both axes, rounded
    // to 3 right and 3 down.
    dx = int(std::lround(f.distance * std::cos(rad)));
    dy = int(std::lround(f.distance * std::sin(rad)));
  }
  bool hide = f.knockout || (f.kind == TextFilter::Kind::DropShadow && f.hideObject);
  std::vector<std::uint32_t> result(static_cast<std::size_t>(w) * h, 0);
  std::uint32_t rgb = f.color & 0xFFFFFF;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Looks back from the target pixel to the one that casts on it; sources outside the bitmap
      // cast nothing.
      int sx = x - dx, sy = y - dy;
      float a = (sx >= 0 && sy >= 0 && sx < w && sy < h) ? alpha[sy * w + sx] : 0.0f;
      // Strength multiplies before the clamp and can saturate the blurred edge; the filter's alpha
      // comes after it and still limits the result.
      double v = std::clamp(a * f.strength, 0.0, 1.0) * f.alpha;
      std::uint32_t shadow = (static_cast<std::uint32_t>(std::lround(v * 255)) << 24) | rgb;
      std::uint32_t self = img.data()[y * w + x];
      result[y * w + x] = hide ? shadow : over(shadow, self);
    }
  }
  std::copy(result.begin(), result.end(), img.data());
}

// Margins add up because each filter works on the result of the one before. A default drop shadow
// needs 2 for blur, 4 for distance and 1 spare, so 7; a default glow needs 3 + 1 = 4; both
// together need 11.
int filterPadding(const std::vector<TextFilter>& filters) {
  int pad = 0;
  for (auto& f : filters)
    pad += int(std::ceil(std::max(f.blurX, f.blurY) / 2 * std::max(1, f.quality))) +
           (f.kind == TextFilter::Kind::DropShadow ? int(std::ceil(std::abs(f.distance))) : 0) + 1;
  return pad;
}

}  // namespace

TextLayoutResult layoutText(const std::string& text, const TextStyle& style, int boxWidth, int boxHeight) {
  TextLayoutResult result;
  boxWidth = std::max(boxWidth, 1);
  boxHeight = std::max(boxHeight, 1);
  int size = std::max(1, int(std::lround(style.fontSize)));
  TTF_Font* font = FontRegistry::instance().font(style.fontName, size);
  if (!font) {
    // Without a font the caller still gets a transparent bitmap of the box size; the lines are
    // split but not wrapped, and fontSize stays 0.
    result.bitmap = std::make_shared<BitmapData>(boxWidth, boxHeight, true, 0);
    result.lines = splitLines(text);
    return result;
  }
  Layout l = lay(font, text, boxWidth);
  // Every step wraps again, since a smaller font can fit more words on a line. Size 1 is kept even
  // if the text still does not fit.
  while (style.autoScale && size > 1 && (l.maxWidth > boxWidth || l.totalHeight() > boxHeight)) {
    --size;
    font = FontRegistry::instance().font(style.fontName, size);
    if (!font) break;
    l = lay(font, text, boxWidth);
  }
  result.fontSize = size;
  result.lines = l.lines;

  int pad = filterPadding(style.filters);
  auto bitmap = std::make_shared<BitmapData>(boxWidth + 2 * pad, boxHeight + 2 * pad, true, 0);
  int total = l.totalHeight();
  // Text taller than the box gives a negative start unless aligned to the top: 30 in a box of 20
  // starts at -5 when centred.
  int y0 = style.vAlign == VAlign::Top ? 0 : style.vAlign == VAlign::Bottom ? boxHeight - total : (boxHeight - total) / 2;
  SDL_Color color{Uint8((style.color >> 16) & 0xFF), Uint8((style.color >> 8) & 0xFF), Uint8(style.color & 0xFF), 255};
  // Starts inverted so that the first line sets both. Lines without width leave right no greater
  // than left, which gives empty bounds at the end.
  double left = boxWidth, right = 0;
  for (std::size_t i = 0; i < l.lines.size(); ++i) {
    int w = l.widths[i];
    int x0 = style.hAlign == HAlign::Left ? 0 : style.hAlign == HAlign::Right ? boxWidth - w : (boxWidth - w) / 2;
    left = std::min(left, double(x0));
    right = std::max(right, double(x0 + w));
    if (l.lines[i].empty()) continue;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, l.lines[i].c_str(), color);
    if (!s) continue;
    auto glyphs = BitmapData::fromSurface(s);
    SDL_FreeSurface(s);
    if (!glyphs) continue;
    int ly = y0 + int(i) * l.lineHeight;
    for (int y = 0; y < glyphs->height(); ++y)
      for (int x = 0; x < glyphs->width(); ++x) {
        std::uint32_t p = glyphs->getPixel32(x, y);
        // Blends instead of overwriting, because glyphs of neighbouring lines can overlap; fully
        // transparent pixels change nothing and are skipped.
        if (p >> 24) bitmap->setPixel32(pad + x0 + x, pad + ly + y, over(bitmap->getPixel32(pad + x0 + x, pad + ly + y), p));
      }
  }
  // Runs after all lines are drawn, since a filter builds its shadow from the alpha of the whole
  // bitmap.
  for (auto& f : style.filters)
    if (!f.inner) applyFilter(*bitmap, f);
  result.bitmap = bitmap;
  result.offset = -pad;
  result.textBounds = right > left ? Rectangle{left, double(y0), right - left, double(total)} : Rectangle{};
  return result;
}

}  // namespace rt
