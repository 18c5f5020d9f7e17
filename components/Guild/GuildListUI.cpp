#include "components/Guild/GuildListUI.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GuildListUILoader>("GuildListUI");
}  // namespace
