#include "components/Social/HeadIcon.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<HeadIconLoader>("HeadIcon");
}  // namespace
