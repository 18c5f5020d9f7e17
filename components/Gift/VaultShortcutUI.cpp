#include "components/Gift/VaultShortcutUI.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<VaultShortcutUILoader>("VaultShortcutUI");
}  // namespace
