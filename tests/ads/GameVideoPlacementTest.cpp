// The game's video placements reach the rewarded-video manager by their page
// names in the sample configuration, and the caller's reward runs only from
// the reward event, once a show, even when Java reports it twice.
#include "AdMediationSupport.h"
#include "QuorvidAd/MAdUtils.h"
#include "support/ScriptedVideoAds.h"

namespace {

class GameVideoPlacementTest : public AdMediationFixture {};

TEST_F(GameVideoPlacementTest, EachPlacementShowsItsPageAndIsRewardedOnceAShow) {
    const AdVideo placements[] = {AdVideo_LevelStartReward, AdVideo_AddLife,          AdVideo_Shop,
                                  AdVideo_LevelInAddBalls,  AdVideo_LevelFailRevival, AdVideo_MapAddCoins};
    QuorvidFile::getInstance()->setMaxLevel(10);  // "AddLife" asks for level 3
    for (const AdVideo placement : placements) {
        const std::string page = MAdUtils::getAdVideoName(placement);
        SCOPED_TRACE(page);
        scripted_video_ads::setReady(false);
        EXPECT_FALSE(MAdUtils::hasVideo(placement));
        scripted_video_ads::setReady(true);
        ASSERT_TRUE(MAdUtils::hasVideo(placement));
        scripted_video_ads::scriptShow(true, 2);
        java().clearCalls();
        int rewards = 0, closes = 0;
        MAdUtils::showVideo(
            placement, [&] { ++rewards; }, [&] { ++closes; });
        EXPECT_EQ(videos()->getCurrentShowingPageName(), page);
        const std::vector<std::string> shown = javaCalls("show");
        ASSERT_EQ(shown.size(), 1u);
        const std::vector<std::string>& units = videos()->getPage(page)->getPoolItemKeys();
        EXPECT_NE(std::find(units.begin(), units.end(), shown[0]), units.end()) << shown[0];
        step(0.25);
        EXPECT_EQ(rewards, 1) << "reported twice, granted once";
        EXPECT_EQ(closes, 1);

        // Closed without its reward: the close only.
        scripted_video_ads::scriptShow(false);
        rewards = closes = 0;
        MAdUtils::showVideo(
            placement, [&] { ++rewards; }, [&] { ++closes; });
        step(0.25);
        EXPECT_EQ(rewards, 0);
        EXPECT_EQ(closes, 1);
    }
    EXPECT_TRUE(MAdUtils::getAdVideoName(static_cast<AdVideo>(9)).empty());
    int closes = 0;
    MAdUtils::showVideo(static_cast<AdVideo>(9), nullptr, [&] { ++closes; });
    EXPECT_EQ(closes, 1) << "no page of that name: closed at once, nothing left showing";
    EXPECT_FALSE(videos()->isShowing());
}

}  // namespace
