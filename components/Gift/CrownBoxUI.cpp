#include "components/Gift/CrownBoxUI.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<CrownBoxUILoder>("CrownBoxUI");
}  // namespace
