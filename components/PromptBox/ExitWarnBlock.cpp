#include "components/PromptBox/ExitWarnBlock.h"

#include "ccb/ScreenLoaderRegistry.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<ExitWarnBlockLoader>("ExitWarnBlock");
}  // namespace
