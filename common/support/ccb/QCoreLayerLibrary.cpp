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
struct ScreenRegistration {
    const char* className;
    zuvream::NodeLoader* (*makeLoader)();
};

// In registration order.
const ScreenRegistration kScreens[] = {
    {"QCoreLayer", [] { return static_cast<zuvream::NodeLoader*>(QCoreLayerLoader::create()); }},
    {"QCoreBtnScale", [] { return static_cast<zuvream::NodeLoader*>(QCoreBtnScaleLoader::create()); }},
    {"QCoreBtn", [] { return static_cast<zuvream::NodeLoader*>(QCoreBtnLoader::create()); }},
    {"GamePowerLuckCell",
     [] { return static_cast<zuvream::NodeLoader*>(GamePowerLuckCellLoader::create()); }},
    {"MHomeLayer", [] { return static_cast<zuvream::NodeLoader*>(MHomeLayerLoader::create()); }},
    {"MTopbar", [] { return static_cast<zuvream::NodeLoader*>(MTopbarLoader::create()); }},
    {"LifeValueNode", [] { return static_cast<zuvream::NodeLoader*>(LifeValueNodeLoader::create()); }},
    {"MLevelLayer", [] { return static_cast<zuvream::NodeLoader*>(MLevelLayerLoader::create()); }},
    {"ScrapBookLayer", [] { return static_cast<zuvream::NodeLoader*>(ScrapBookLayerLoader::create()); }},
    {"RotaryTableLayer", [] { return static_cast<zuvream::NodeLoader*>(RotaryTableLayerLoader::create()); }},
    {"GiftCrownLayer", [] { return static_cast<zuvream::NodeLoader*>(GiftCrownLayerLoader::create()); }},
    {"GiftStarLayer", [] { return static_cast<zuvream::NodeLoader*>(GiftStarLayerLoader::create()); }},
    {"GoldCoinBarUI", [] { return static_cast<zuvream::NodeLoader*>(GoldCoinBarUILoader::create()); }},
    {"EnergyBottle", [] { return static_cast<zuvream::NodeLoader*>(EnergyBottleLoader::create()); }},
    {"GiftBuffLayer", [] { return static_cast<zuvream::NodeLoader*>(GiftBuffLayerLoader::create()); }},
    {"SkillLevelBtn", [] { return static_cast<zuvream::NodeLoader*>(SkillLevelBtnLoader::create()); }},
    {"MoreStepUI", [] { return static_cast<zuvream::NodeLoader*>(MoreStepUILoader::create()); }},
    {"MoreStepUITips", [] { return static_cast<zuvream::NodeLoader*>(MoreStepUITipsLoader::create()); }},
    {"ShopItemUI_A", [] { return static_cast<zuvream::NodeLoader*>(ShopItemUI_ALoader::create()); }},
    {"ShopItemUI_B", [] { return static_cast<zuvream::NodeLoader*>(ShopItemUI_BLoader::create()); }},
    {"ShopItemUI_C", [] { return static_cast<zuvream::NodeLoader*>(ShopItemUI_CLoader::create()); }},
    {"ShopItemUI_D", [] { return static_cast<zuvream::NodeLoader*>(ShopItemUI_DLoader::create()); }},
    {"ShopItemUI_E", [] { return static_cast<zuvream::NodeLoader*>(ShopItemUI_ELoader::create()); }},
    {"ShopItemUI_F", [] { return static_cast<zuvream::NodeLoader*>(ShopItemUI_FLoader::create()); }},
    {"GuidePropOut", [] { return static_cast<zuvream::NodeLoader*>(GuidePropOutLoader::create()); }},
    {"GuidePropIn", [] { return static_cast<zuvream::NodeLoader*>(GuidePropInLoader::create()); }},
    {"MSettingViewUI", [] { return static_cast<zuvream::NodeLoader*>(MSettingViewUILoader::create()); }},
    {"MSettingView", [] { return static_cast<zuvream::NodeLoader*>(MSettingViewLoader::create()); }},
    {"ExitWarnBlock", [] { return static_cast<zuvream::NodeLoader*>(ExitWarnBlockLoader::create()); }},
    {"StarBoxUI", [] { return static_cast<zuvream::NodeLoader*>(StarBoxUILoder::create()); }},
    {"RewardUI", [] { return static_cast<zuvream::NodeLoader*>(RewardUILoader::create()); }},
    {"MAlertBox", [] { return static_cast<zuvream::NodeLoader*>(MAlertBoxLoader::create()); }},
    {"RewardCardUI", [] { return static_cast<zuvream::NodeLoader*>(RewardCardUILoader::create()); }},
    {"CrownBoxUI", [] { return static_cast<zuvream::NodeLoader*>(CrownBoxUILoder::create()); }},
    {"ShopBuyDisplay", [] { return static_cast<zuvream::NodeLoader*>(ShopBuyDisplayLoader::create()); }},
    {"ShopItems", [] { return static_cast<zuvream::NodeLoader*>(ShopItemsLoader::create()); }},
    {"DailyReward", [] { return static_cast<zuvream::NodeLoader*>(DailyRewardLayerLoader::create()); }},
    {"LeaderboardStarItem",
     [] { return static_cast<zuvream::NodeLoader*>(LeaderboardStarItemLoader::create()); }},
    {"WinComboDisplay", [] { return static_cast<zuvream::NodeLoader*>(WinComboDisplayLoader::create()); }},
    {"FirstChargeShortcotUI",
     [] { return static_cast<zuvream::NodeLoader*>(FirstChargeShortcotUILoader::create()); }},
    {"MaxLifeShortcutUI",
     [] { return static_cast<zuvream::NodeLoader*>(MaxLifeShortcutUILoader::create()); }},
    {"VaultShortcutUI", [] { return static_cast<zuvream::NodeLoader*>(VaultShortcutUILoader::create()); }},
    {"DailyRewardScene", [] { return static_cast<zuvream::NodeLoader*>(DailyRewardSceneLoader::create()); }},
    {"Lt_BestOffer", [] { return static_cast<zuvream::NodeLoader*>(Lt_BestOfferLoader::create()); }},
    {"Lt_BestOfferBtn", [] { return static_cast<zuvream::NodeLoader*>(Lt_BestOfferBtnLoader::create()); }},
    {"MLevelLayerVideo", [] { return static_cast<zuvream::NodeLoader*>(MLevelLayerVideoLoader::create()); }},
    {"UnlimitedLivesTips",
     [] { return static_cast<zuvream::NodeLoader*>(UnlimitedLivesTipsLoader::create()); }},
    {"GamePowerWinCombo",
     [] { return static_cast<zuvream::NodeLoader*>(GamePowerWinComboLoader::create()); }},
    {"RouletteUI", [] { return static_cast<zuvream::NodeLoader*>(RouletteUILoader::create()); }},
    {"RouletteTickTime", [] { return static_cast<zuvream::NodeLoader*>(RouletteTickTimeLoader::create()); }},
    {"RouletteTipsUI", [] { return static_cast<zuvream::NodeLoader*>(RouletteTipsUILoader::create()); }},
    {"PushNotificationTips",
     [] { return static_cast<zuvream::NodeLoader*>(PushNotificationTipsLoader::create()); }},
    {"ChampionsMapEnterBtn",
     [] { return static_cast<zuvream::NodeLoader*>(ChampionsMapEnterBtnLoader::create()); }},
    {"GoldButton", [] { return static_cast<zuvream::NodeLoader*>(GoldButtonLoader::create()); }},
    {"RankListItem", [] { return static_cast<zuvream::NodeLoader*>(RankListItemLoader::create()); }},
    {"HeadIcon", [] { return static_cast<zuvream::NodeLoader*>(HeadIconLoader::create()); }},
    {"RankListShortcut", [] { return static_cast<zuvream::NodeLoader*>(RankListShortcutLoader::create()); }},
    {"GuildListUI", [] { return static_cast<zuvream::NodeLoader*>(GuildListUILoader::create()); }},
    {"GuildListItemUI", [] { return static_cast<zuvream::NodeLoader*>(GuildListItemUILoader::create()); }},
    {"NavgationBar", [] { return static_cast<zuvream::NodeLoader*>(NavgationBarLoader::create()); }},
    {"GuildIcon", [] { return static_cast<zuvream::NodeLoader*>(GuildIconLoader::create()); }},
    {"LivesGiftItemUI", [] { return static_cast<zuvream::NodeLoader*>(LivesGiftItemUILoader::create()); }},
    {"MTipsUI", [] { return static_cast<zuvream::NodeLoader*>(MTipsUILoader::create()); }},
    {"LevelBoxShortcut", [] { return static_cast<zuvream::NodeLoader*>(LevelBoxShortcutLoader::create()); }},
    {"WeekendBoxShortcut",
     [] { return static_cast<zuvream::NodeLoader*>(WeekendBoxShortcutLoader::create()); }},
    {"FreeGoldShortcut", [] { return static_cast<zuvream::NodeLoader*>(FreeGoldShortcutLoader::create()); }},
};
}  // namespace

zuvream::NodeLoaderLibrary* QCoreLayer::getQCoreLayerLibrary() {
    zuvream::NodeLoaderLibrary* library = zuvream::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    if (!library) {
        engine::log("QCoreLayer: the default loader library could not be made");
        library = zuvream::NodeLoaderLibrary::create();
        if (!library) return nullptr;
    }
    for (const ScreenRegistration& screen : kScreens) {
        if (zuvream::NodeLoader* loader = screen.makeLoader())
            library->registerNodeLoader(screen.className, loader);
    }
    return library;
}
