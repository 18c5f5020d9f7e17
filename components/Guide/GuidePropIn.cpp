#include "components/Guide/GuidePropIn.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GuidePropInLoader>("GuidePropIn");
}  // namespace
