#include "components/Setting/MSettingViewUI.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<MSettingViewUILoader>("MSettingViewUI");
}  // namespace
