#include "components/Social/LivesGiftItemUI.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<LivesGiftItemUILoader>("LivesGiftItemUI");
}  // namespace
