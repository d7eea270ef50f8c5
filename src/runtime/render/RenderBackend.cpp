/*
 * Gives each backend a process-wide number, counting up from 1.
 */
#include "runtime/render/RenderBackend.h"

namespace rt {

namespace {
std::uint64_t nextBackendId = 1;
}

RenderBackend::RenderBackend() : id_(nextBackendId++) {}

}  // namespace rt
