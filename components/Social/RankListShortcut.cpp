#include "components/Social/RankListShortcut.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RankListShortcutLoader>("RankListShortcut");
}  // namespace
