/*
 * Moves bytes between disk and memory and converts between PNG bytes and RGBA pictures. The stb
 * implementations are compiled into this translation unit as static functions, so the PNG code is
 * reached through encodePng and decodePng.
 */
#include "pipeline/Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace pipeline {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool writeIfChanged(const std::filesystem::path& path, const std::string& bytes) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    // A file that cannot be opened for comparison counts as changed and is written anew.
    if (in && s.str() == bytes) return false;
  }
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // The bytes go to a neighbouring file first and are renamed over the target at the end, so a
  // failed write leaves the old file untouched.
  const auto temp = path.string() + ".tmp";
  {
    // The inner scope closes the stream before the rename, which some platforms refuse for an open
    // file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + temp);
  }
  std::filesystem::rename(temp, path);
  return true;
}

std::string encodePng(const Image& image) {
  std::string out;
  // stb calls this with successive chunks, so it must append to the string rather than assign.
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  if (image.width <= 0 || image.height <= 0) throw std::runtime_error("cannot encode an empty picture");
  // No row filter: for this flat-coloured art the files come out smaller and
  // decode in about half the time of the encoder's per-row choice.
  stbi_write_force_png_filter = 0;
  if (!stbi_write_png_to_func(append, &out, image.width, image.height, 4, image.rgba.data(), image.width * 4))
    throw std::runtime_error("PNG encoding failed");
  return out;
}

Image decodePng(const std::string& bytes) {
  int w = 0, h = 0, n = 0;
  // The final 4 asks for RGBA whatever channels the file has, so the buffer holds w * h * 4 bytes;
  // n receives the file's own channel count and is not used.
  unsigned char* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &w, &h, &n, 4);
  if (!data) throw std::runtime_error("not a PNG picture");
  Image out(w, h);
  std::copy(data, data + static_cast<std::size_t>(w) * h * 4, out.rgba.begin());
  stbi_image_free(data);
  return out;
}

}  // namespace pipeline
