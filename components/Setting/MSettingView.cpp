#include "components/Setting/MSettingView.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<MSettingViewLoader>("MSettingView");
}  // namespace
