#include "components/Guild/GuildListItemUI.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GuildListItemUILoader>("GuildListItemUI");
}  // namespace
