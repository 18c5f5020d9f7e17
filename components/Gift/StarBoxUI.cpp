#include "components/Gift/StarBoxUI.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<StarBoxUILoder>("StarBoxUI");
}  // namespace
