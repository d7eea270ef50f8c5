/*
 * Builds a particle store from one name, which selects both an embedded XML description and a PNG
 * file in the data folder.
 */
#include "depositary/GameParticleDepositary.h"

#include <filesystem>

#include "EmbeddedData.h"
#include "runtime/core/Runtime.h"

namespace depositary {

namespace {

std::string description(const std::string& name) {
  auto file = embeddedFile("particles/" + name + ".xml");
  // A missing description becomes an empty string, with no error raised here.
  return file ? std::string(*file) : std::string();
}

std::shared_ptr<rt::BitmapData> picture(const std::string& name) {
  auto path = std::filesystem::path(rt::Runtime::instance().dataDir()) / "particles" / (name + ".png");
  std::error_code ec;
  // With the error code, a path that cannot be queried counts as absent instead of throwing, and
  // the picture is null.
  return std::filesystem::exists(path, ec) ? rt::BitmapData::fromFile(path.string()) : nullptr;
}

}  // namespace

GameParticleDepositary::GameParticleDepositary(const std::string& name)
    : ZuvoTandrilGameFrameworkAbstractParticleDepositary(name, description(name), picture(name)) {}

}  // namespace depositary
