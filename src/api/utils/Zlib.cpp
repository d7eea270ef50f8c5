/*
 * Packs in one call to a buffer of zlib's worst-case size, and unpacks chunk by chunk because the
 * unpacked size is not known beforehand. Failure gives an empty string when packing and none when
 * unpacking.
 */
#include "api/utils/Zlib.h"

#include <zlib.h>

namespace api::utils {

std::string zlibDeflate(const std::string& bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    return {};
  // compress2 has replaced the capacity in size with the length really written.
  out.resize(size);
  return out;
}

std::optional<std::string> zlibInflate(const std::string& bytes, std::size_t maxBytes) {
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) return std::nullopt;
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  zs.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  char chunk[16384];
  int rc = Z_OK;
  while (rc == Z_OK) {
    zs.next_out = reinterpret_cast<Bytef*>(chunk);
    zs.avail_out = sizeof chunk;
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    out.append(chunk, sizeof chunk - zs.avail_out);
    // Tested after each chunk, so the output overshoots the cap by at most one chunk of 16384
    // bytes.
    if (out.size() > maxBytes) {
      rc = Z_MEM_ERROR;
      break;
    }
    // Spare room in the chunk shows that inflate had nothing more to give; a full chunk may have
    // output still waiting, so the loop goes round again.
    if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
      rc = Z_BUF_ERROR;  // the stream ends early: truncated
      break;
    }
  }
  inflateEnd(&zs);
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

}  // namespace api::utils
