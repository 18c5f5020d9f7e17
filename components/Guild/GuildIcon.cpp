#include "components/Guild/GuildIcon.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GuildIconLoader>("GuildIcon");
}  // namespace
