// The after-level chain's table: each step registered once by its owner and
// listed at its place, the places that only continue left empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/HomeUI/AfterLevelChain.h"
#include "components/HomeUI/MHomeLayer.h"

namespace {

TEST(AfterLevelChainTest, EveryStepIsRegisteredOnceAtItsPlace) {
    EXPECT_EQ(AfterLevelChain::problems(), std::vector<std::string>{});
    std::vector<std::string> expected(MHomeLayer::kChainEnd);
    expected[0] = "MHomeLayer::setTouchable";
    expected[1] = "GiftBoxLayer::levelReward";
    expected[2] = "FreeGoldUI::popup";
    expected[4] = "MHomeLayer::passlevelGroup1";
    expected[6] = "EvaluateModule::showEvaluateTips";
    expected[9] = "ShopBundleTipsModule::isDiffcultLevelTipsPoped";
    expected[10] = "ShopBundleTipsModule::willFirstBundleTipsPopup";
    EXPECT_EQ(AfterLevelChain::places(), expected);
}

}  // namespace
