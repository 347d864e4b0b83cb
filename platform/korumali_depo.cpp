#include "platform/korumali_depo.h"

namespace tarvix {

KorumaliDepo::~KorumaliDepo() = default;

} // namespace tarvix
