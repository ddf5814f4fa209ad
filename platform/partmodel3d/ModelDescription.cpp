#include "partmodel3d/ModelDescription.h"

#include <atomic>

namespace model {

namespace {
std::atomic<std::uint64_t> nextSerial{1};
}

ModelDescription::ModelDescription() : m_serial(nextSerial.fetch_add(1)) {}

} // namespace model
