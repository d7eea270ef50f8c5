/*
 * Draws an SVG document into a Cairo surface through librsvg and converts the pixels to the
 * straight RGBA layout of Image. The native handle, surface and drawing context are held by smart
 * pointers, so a throw at any step releases them. Failures surface as RasterError, prefixed with
 * the caller's description of the source.
 */
#include "pipeline/SvgRaster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace pipeline {

namespace {

struct GObjectUnref {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceDestroy {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDestroy {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Takes ownership of the error, so the text is copied before the error is freed. A null error is
// allowed.
std::string takeError(GError* error) {
  std::string text = error && error->message ? error->message : "unknown error";
  if (error) g_error_free(error);
  return text;
}

}  // namespace

Image rasteriseSvg(const std::string& svgText, double scale, const std::string& what) {
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, GObjectUnref> handle(rsvg_handle_new_from_data(
      reinterpret_cast<const guint8*>(svgText.data()), svgText.size(), &error));
  if (!handle) throw RasterError(what + ": cannot read SVG: " + takeError(error));

  gdouble w = 0, h = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h) || w <= 0 || h <= 0)
    throw RasterError(what + ": SVG needs a width and height in pixels");
  // The small subtraction stops floating-point noise from adding a pixel: 100 * 1.1 comes out just
  // above 110 and would otherwise round up to 111.
  const int pw = static_cast<int>(std::ceil(w * scale - 1e-6));
  const int ph = static_cast<int>(std::ceil(h * scale - 1e-6));
  if (pw <= 0 || ph <= 0 || pw > 16384 || ph > 16384) throw RasterError(what + ": SVG size out of range");

  std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw RasterError(what + ": no surface");
  {
    // The context lives in its own scope so that drawing is finished and released before the
    // pixels are read.
    std::unique_ptr<cairo_t, CairoDestroy> cr(cairo_create(surface.get()));
    // The viewport keeps the unrounded size, so the drawing is not stretched to fill the
    // rounded-up pixel grid.
    RsvgRectangle viewport{0, 0, w * scale, h * scale};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error))
      throw RasterError(what + ": cannot render SVG: " + takeError(error));
  }
  // Cairo requires a flush before its pixel memory is read directly.
  cairo_surface_flush(surface.get());

  // Cairo holds premultiplied native-endian ARGB; convert to straight RGBA.
  Image out(pw, ph);
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < ph; ++y) {
    // Rows are stride bytes apart, which may be more than pw * 4.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < pw; ++x) {
      const std::uint32_t p = row[x];
      const unsigned a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      std::uint8_t* o = out.pixel(x, y);
      // A transparent pixel has no colour to recover, and dividing by its alpha would be a
      // division by zero.
      if (a == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
        continue;
      }
      // Undoes the premultiplication, with a / 2 added to round to nearest: r = 64 at a = 128
      // gives (16320 + 64) / 128 = 128. The minimum guards the byte against a channel larger than
      // its alpha.
      o[0] = static_cast<std::uint8_t>(std::min(255u, (r * 255 + a / 2) / a));
      o[1] = static_cast<std::uint8_t>(std::min(255u, (g * 255 + a / 2) / a));
      o[2] = static_cast<std::uint8_t>(std::min(255u, (b * 255 + a / 2) / a));
      o[3] = static_cast<std::uint8_t>(a);
    }
  }
  return out;
}

}  // namespace pipeline
