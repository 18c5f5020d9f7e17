// The screen loader registry: every screen class of the game under its name.
#include "ccb/QCoreBtn.h"
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreLayerLoader.h"
#include "components/Activity/FirstChargeShortcotUI.h"
#include "components/Activity/FreeGoldShortcut.h"
#include "components/Activity/JackPot/RouletteTickTime.h"
#include "components/Activity/JackPot/RouletteTipsUI.h"
#include "components/Activity/JackPot/RouletteUI.h"
#include "components/Activity/LevelBoxShortcut.h"
#include "components/Activity/Lt_BestOffer.h"
#include "components/Activity/Lt_BestOfferBtn.h"
#include "components/Activity/MaxLifeShortcutUI.h"
#include "components/Activity/WeekendBoxShortcut.h"
#include "components/GamePower/GamePowerLuckCell.h"
#include "components/GamePower/GamePowerWinCombo.h"
#include "components/GamePower/SkillLevelBtn.h"
#include "components/GameUI/DailyReward.h"
#include "components/GameUI/DailyRewardScene.h"
#include "components/GameUI/MoreStepUI.h"
#include "components/GameUI/MoreStepUITips.h"
#include "components/GameUI/RewardCardUI.h"
#include "components/Gift/CrownBoxUI.h"
#include "components/Gift/GiftBuffLayer.h"
#include "components/Gift/GiftCrownLayer.h"
#include "components/Gift/GiftStarLayer.h"
#include "components/Gift/RewardUI.h"
#include "components/Gift/ScrapBookLayer.h"
#include "components/Gift/StarBoxUI.h"
#include "components/Gift/VaultShortcutUI.h"
#include "components/Guide/GuidePropIn.h"
#include "components/Guide/GuidePropOut.h"
#include "components/Guild/GuildIcon.h"
#include "components/Guild/GuildListItemUI.h"
#include "components/Guild/GuildListUI.h"
#include "components/HomeUI/ChampionsMapEnterBtn.h"
#include "components/HomeUI/LifeValueNode.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/HomeUI/MLevelLayer.h"
#include "components/HomeUI/MLevelLayerVideo.h"
#include "components/HomeUI/MTopbar.h"
#include "components/HomeUI/NavgationBar.h"
#include "components/HomeUI/PushNotificationTips.h"
#include "components/HomeUI/RotaryTableLayer.h"
#include "components/HomeUI/UnlimitedLivesTips.h"
#include "components/HomeUI/WinComboDisplay.h"
#include "components/PromptBox/ExitWarnBlock.h"
#include "components/PromptBox/MAlertBox.h"
#include "components/Setting/MSettingView.h"
#include "components/Setting/MSettingViewUI.h"
#include "components/Shop/GoldButton.h"
#include "components/Shop/GoldCoinBarUI.h"
#include "components/Shop/ShopBuyDisplay.h"
#include "components/Shop/ShopItemUI_A.h"
#include "components/Shop/ShopItemUI_B.h"
#include "components/Shop/ShopItemUI_C.h"
#include "components/Shop/ShopItemUI_D.h"
#include "components/Shop/ShopItemUI_E.h"
#include "components/Shop/ShopItemUI_F.h"
#include "components/Shop/ShopItems.h"
#include "components/SkillsModule/EnergyBottle.h"
#include "components/Social/HeadIcon.h"
#include "components/Social/LeaderboardStarItem.h"
#include "components/Social/LivesGiftItemUI.h"
#include "components/Social/RankListItem.h"
#include "components/Social/RankListShortcut.h"
#include "engine/base/Log.h"
#include "extesions/MTipsUI.h"
#include "uifile/NodeLoaderLibrary.h"

namespace {
template <class Loader>
zuvream::NodeLoader* createLoader() {
    return Loader::create();
}

// In registration order.
const zuvream::NodeLoaderMakers::Entry kScreens[] = {
    {"QCoreLayer", &createLoader<QCoreLayerLoader>},
    {"QCoreBtnScale", &createLoader<QCoreBtnScaleLoader>},
    {"QCoreBtn", &createLoader<QCoreBtnLoader>},
    {"GamePowerLuckCell", &createLoader<GamePowerLuckCellLoader>},
    {"MHomeLayer", &createLoader<MHomeLayerLoader>},
    {"MTopbar", &createLoader<MTopbarLoader>},
    {"LifeValueNode", &createLoader<LifeValueNodeLoader>},
    {"MLevelLayer", &createLoader<MLevelLayerLoader>},
    {"ScrapBookLayer", &createLoader<ScrapBookLayerLoader>},
    {"RotaryTableLayer", &createLoader<RotaryTableLayerLoader>},
    {"GiftCrownLayer", &createLoader<GiftCrownLayerLoader>},
    {"GiftStarLayer", &createLoader<GiftStarLayerLoader>},
    {"GoldCoinBarUI", &createLoader<GoldCoinBarUILoader>},
    {"EnergyBottle", &createLoader<EnergyBottleLoader>},
    {"GiftBuffLayer", &createLoader<GiftBuffLayerLoader>},
    {"SkillLevelBtn", &createLoader<SkillLevelBtnLoader>},
    {"MoreStepUI", &createLoader<MoreStepUILoader>},
    {"MoreStepUITips", &createLoader<MoreStepUITipsLoader>},
    {"ShopItemUI_A", &createLoader<ShopItemUI_ALoader>},
    {"ShopItemUI_B", &createLoader<ShopItemUI_BLoader>},
    {"ShopItemUI_C", &createLoader<ShopItemUI_CLoader>},
    {"ShopItemUI_D", &createLoader<ShopItemUI_DLoader>},
    {"ShopItemUI_E", &createLoader<ShopItemUI_ELoader>},
    {"ShopItemUI_F", &createLoader<ShopItemUI_FLoader>},
    {"GuidePropOut", &createLoader<GuidePropOutLoader>},
    {"GuidePropIn", &createLoader<GuidePropInLoader>},
    {"MSettingViewUI", &createLoader<MSettingViewUILoader>},
    {"MSettingView", &createLoader<MSettingViewLoader>},
    {"ExitWarnBlock", &createLoader<ExitWarnBlockLoader>},
    {"StarBoxUI", &createLoader<StarBoxUILoder>},
    {"RewardUI", &createLoader<RewardUILoader>},
    {"MAlertBox", &createLoader<MAlertBoxLoader>},
    {"RewardCardUI", &createLoader<RewardCardUILoader>},
    {"CrownBoxUI", &createLoader<CrownBoxUILoder>},
    {"ShopBuyDisplay", &createLoader<ShopBuyDisplayLoader>},
    {"ShopItems", &createLoader<ShopItemsLoader>},
    {"DailyReward", &createLoader<DailyRewardLayerLoader>},
    {"LeaderboardStarItem", &createLoader<LeaderboardStarItemLoader>},
    {"WinComboDisplay", &createLoader<WinComboDisplayLoader>},
    {"FirstChargeShortcotUI", &createLoader<FirstChargeShortcotUILoader>},
    {"MaxLifeShortcutUI", &createLoader<MaxLifeShortcutUILoader>},
    {"VaultShortcutUI", &createLoader<VaultShortcutUILoader>},
    {"DailyRewardScene", &createLoader<DailyRewardSceneLoader>},
    {"Lt_BestOffer", &createLoader<Lt_BestOfferLoader>},
    {"Lt_BestOfferBtn", &createLoader<Lt_BestOfferBtnLoader>},
    {"MLevelLayerVideo", &createLoader<MLevelLayerVideoLoader>},
    {"UnlimitedLivesTips", &createLoader<UnlimitedLivesTipsLoader>},
    {"GamePowerWinCombo", &createLoader<GamePowerWinComboLoader>},
    {"RouletteUI", &createLoader<RouletteUILoader>},
    {"RouletteTickTime", &createLoader<RouletteTickTimeLoader>},
    {"RouletteTipsUI", &createLoader<RouletteTipsUILoader>},
    {"PushNotificationTips", &createLoader<PushNotificationTipsLoader>},
    {"ChampionsMapEnterBtn", &createLoader<ChampionsMapEnterBtnLoader>},
    {"GoldButton", &createLoader<GoldButtonLoader>},
    {"RankListItem", &createLoader<RankListItemLoader>},
    {"HeadIcon", &createLoader<HeadIconLoader>},
    {"RankListShortcut", &createLoader<RankListShortcutLoader>},
    {"GuildListUI", &createLoader<GuildListUILoader>},
    {"GuildListItemUI", &createLoader<GuildListItemUILoader>},
    {"NavgationBar", &createLoader<NavgationBarLoader>},
    {"GuildIcon", &createLoader<GuildIconLoader>},
    {"LivesGiftItemUI", &createLoader<LivesGiftItemUILoader>},
    {"MTipsUI", &createLoader<MTipsUILoader>},
    {"LevelBoxShortcut", &createLoader<LevelBoxShortcutLoader>},
    {"WeekendBoxShortcut", &createLoader<WeekendBoxShortcutLoader>},
    {"FreeGoldShortcut", &createLoader<FreeGoldShortcutLoader>},
};
}  // namespace

zuvream::NodeLoaderLibrary* QCoreLayer::getQCoreLayerLibrary() {
    zuvream::NodeLoaderLibrary* library = zuvream::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    if (!library) {
        engine::log("QCoreLayer: the default loader library could not be made");
        library = zuvream::NodeLoaderLibrary::create();
        if (!library) return nullptr;
    }
    static const zuvream::NodeLoaderMakers screens(kScreens, sizeof(kScreens) / sizeof(kScreens[0]));
    library->registerNodeLoaderMakers(screens);
    return library;
}
