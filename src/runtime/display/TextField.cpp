/*
 * Keeps text, style and box, and turns them into a texture lazily. Setters just mark the field
 * dirty; the next render or layout query runs update(), which lays out once for however many
 * changes came before. The field owns that texture and disposes it on replacement and on disposal.
 */
#include "runtime/display/TextField.h"

#include <cmath>
#include <sstream>

#include "runtime/core/Log.h"
#include "runtime/render/Painter.h"

namespace rt {

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color)
    : text_(std::move(text)), boxW_(width), boxH_(height) {
  style_.fontName = std::move(fontName);
  style_.fontSize = fontSize;
  style_.color = color & 0xFFFFFF;
}

void TextField::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  dirty_ = true;
}
void TextField::setFontName(std::string name) {
  style_.fontName = std::move(name);
  dirty_ = true;
}
void TextField::setFontSize(double size) {
  style_.fontSize = size;
  dirty_ = true;
}
void TextField::setColor(std::uint32_t rgb) {
  style_.color = rgb & 0xFFFFFF;
  dirty_ = true;
}
void TextField::setHAlign(HAlign a) {
  style_.hAlign = a;
  dirty_ = true;
}
void TextField::setVAlign(VAlign a) {
  style_.vAlign = a;
  dirty_ = true;
}
void TextField::setAutoScale(bool on) {
  style_.autoScale = on;
  dirty_ = true;
}
void TextField::setFilters(std::vector<TextFilter> filters) {
  style_.filters = std::move(filters);
  dirty_ = true;
}
void TextField::setBoxSize(double w, double h) {
  boxW_ = w;
  boxH_ = h;
  dirty_ = true;
}

namespace {
// A box side in whole pixels within [1, kMaxTextSide]; not-a-number is 1.
int boxSide(double v) {
  // Comparisons with not-a-number are false, so the negated test catches it too. The cap is
  // checked before the cast because a huge double does not fit an int; 10.2 becomes 11.
  if (!(v >= 1)) return 1;
  return v >= TextField::kMaxTextSide ? TextField::kMaxTextSide : int(std::ceil(v));
}
}  // namespace

void TextField::update() {
  if (!dirty_ || disposed()) return;
  dirty_ = false;
  int w = boxSide(boxW_), h = boxSide(boxH_);
  if (!(boxW_ >= 0 && boxW_ <= kMaxTextSide && boxH_ >= 0 && boxH_ <= kMaxTextSide) && !boxLogged_) {
    boxLogged_ = true;  // once per field, not on every change of its text
    std::ostringstream line;
    line << "Error: text box " << boxW_ << " x " << boxH_ << " is out of range; drawn at " << w << " x " << h;
    log(line.str());
  }
  layout_ = layoutText(text_, style_, w, h);
  // The old texture's source is released here at once, not when its last shared pointer goes.
  if (texture_) texture_->dispose();
  texture_ = Texture::fromBitmapData(layout_.bitmap);
}

const std::vector<std::string>& TextField::lines() {
  update();
  return layout_.lines;
}

int TextField::renderedFontSize() {
  update();
  return layout_.fontSize;
}

Rectangle TextField::textBounds() {
  update();
  return layout_.textBounds;
}

Rectangle TextField::getBounds(const DisplayObject* target) {
  // Uses the box as set, so it needs no layout and leaves out the filter margin and the range
  // limits.
  return getTransformationMatrix(target).transformRect({0, 0, boxW_, boxH_});
}

void TextField::render(Painter& painter) {
  update();
  if (!texture_) return;
  // The offset is minus the filter margin: with a margin of 7 the bitmap starts at (-7, -7), which
  // puts the box's corner back at the origin.
  painter.pushState(Matrix::translation(layout_.offset, layout_.offset));
  painter.drawTexture(*texture_, true);
  painter.popState();
}

void TextField::onDispose() {
  if (texture_) texture_->dispose();
  texture_.reset();
  layout_ = {};
}

}  // namespace rt
