#include "components/Social/RankListItem.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RankListItemLoader>("RankListItem");
}  // namespace
