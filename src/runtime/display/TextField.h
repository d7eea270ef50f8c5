#pragma once
// Text in a box, drawn through SDL_ttf into a bitmap that is made again only
// when something changed. Full Unicode (UTF-8); "\r" breaks lines.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/FontRegistry.h"
#include "runtime/display/TextLayout.h"
#include "runtime/display/Texture.h"

namespace rt {

class TextField : public DisplayObject {
 public:
  // Largest side of the text bitmap; a larger box (or a negative or
  // not-a-number one) is drawn within range, with a logged line.
  static constexpr int kMaxTextSide = 4096;

  TextField(double width, double height, std::string text = "",
            std::string fontName = FontRegistry::kDefaultFont, double fontSize = 12, std::uint32_t color = 0);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const std::string& fontName() const { return style_.fontName; }
  void setFontName(std::string name);
  double fontSize() const { return style_.fontSize; }
  void setFontSize(double size);
  std::uint32_t color() const { return style_.color; }
  void setColor(std::uint32_t rgb);
  HAlign hAlign() const { return style_.hAlign; }
  void setHAlign(HAlign a);
  VAlign vAlign() const { return style_.vAlign; }
  void setVAlign(VAlign a);
  bool autoScale() const { return style_.autoScale; }
  // Shrinks the font size until the text fits the box.
  void setAutoScale(bool on);
  const std::vector<TextFilter>& filters() const { return style_.filters; }
  void setFilters(std::vector<TextFilter> filters);
  // The box.
  double boxWidth() const { return boxW_; }
  double boxHeight() const { return boxH_; }
  void setBoxSize(double w, double h);

  // After layout: the lines shown, the size used and where the text lies.
  const std::vector<std::string>& lines();
  int renderedFontSize();
  Rectangle textBounds();

  Rectangle getBounds(const DisplayObject* target) override;
  void render(Painter& painter) override;

 protected:
  void onDispose() override;

 private:
  void update();

  std::string text_;
  TextStyle style_;
  double boxW_;
  double boxH_;
  bool dirty_ = true;
  bool boxLogged_ = false;
  TextLayoutResult layout_;
  TexturePtr texture_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace rt
