#include "components/Guide/GuidePropOut.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GuidePropOutLoader>("GuidePropOut");
}  // namespace
