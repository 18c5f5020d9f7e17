#pragma once
// Every custom event of the game, by its name on the event dispatcher. Use
// these names, never a copy of the text; the texts stay exactly as written
// (the screens, the modules and the UI files agree on them).
namespace CustomEvents {

// Level play.
inline constexpr const char* kAddScore = "CustomEvent_AddScore";
inline constexpr const char* kSumOfBubble = "CustomEvent_SumOfBubble";
inline constexpr const char* kPopBubbleStepNum = "CustomEvent_PopBubbleStepNum";
inline constexpr const char* kUpdateStepNum = "CustomEvent_updateStepNum";
inline constexpr const char* kGameReset = "CustomEvent_GameReset";
inline constexpr const char* kGhostLine = "CustomEvent_ghostLine";
inline constexpr const char* kMirrorChange = "CustomEvent_MirrorChange";
inline constexpr const char* kShoot = "CustomEvent_Shoot";
inline constexpr const char* kShootFailed = "CustomEvent_ShootFailed";
inline constexpr const char* kShootSuccessed = "CustomEvent_ShootSuccessed";
inline constexpr const char* kShootTouchAction = "CustomEvent_ShootTouchAction";
inline constexpr const char* kPropFlash = "CustomEvent_PropFlash";
inline constexpr const char* kColorBlindnessModeChanged = "CustomEvent_ColorBlindnessModeChanged";
inline constexpr const char* kGameOverSaveProgressBefore = "CustomEvent_GameOver_SaveProgress_Before";
inline constexpr const char* kGameOverSaveProgressAfter = "CustomEvent_GameOver_SaveProgress_After";

// Home, profile and shop.
inline constexpr const char* kPassLevellogic = "CustomEvent_PassLevellogic";
inline constexpr const char* kTopbarInfoUpdate = "TOPBAR_INFO_UPDATE";
inline constexpr const char* kLifeShopTimeUpdate = "life_shop_time_update";
inline constexpr const char* kChampionBtnClick = "CustomEvent_ChampionBtnClick";
inline constexpr const char* kUserIconUpdated = "CustomEvent_UserIconUpdated";
inline constexpr const char* kUserNameRenamed = "CustomEvent_UserNameRenamed";
inline constexpr const char* kGoldUpdated = "CustomEvent_GoldUpdated";
inline constexpr const char* kItemUpdated = "CustomEvent_ItemUpdated";
inline constexpr const char* kPurchaseSuccess = "CustomEvent_PurchaseSuccess";
inline constexpr const char* kShopShowPurchasedGoldEnd = "CustomEvent_ShopShowPurchasedGoldEnd";
inline constexpr const char* kShopBuyDisplayClosed = "CustomEvent_ShopBuyDisplayClosed";
inline constexpr const char* kOnVideoAdSwitchChanged = "CustomEvent_OnVideoAdSwitchChanged";
inline constexpr const char* kUIPopCommand = "CustomEvent_UIPopCommand";

// App, records and videos.
inline constexpr const char* kServerTimeStatusChanged = "CustomEvent_ServerTimeStatusChanged";
inline constexpr const char* kVideoMessage = "CustomEvent_VideoMessage";
inline constexpr const char* kNextVideo = "CustomEvent_NextVideo";

// UI files and effects.
inline constexpr const char* kAnimationCallbackChannel =
    "ZUVAnimationManager_ActionForCallbackChannel_ZuvWiseEvent";
inline constexpr const char* kRendererRecreated = "event_renderer_recreated";

// Team, profile and rank requests.
inline constexpr const char* kWebProtoEnd = "CustomEvent_WebProtoEnd";
inline constexpr const char* kGiftLifeUsed = "CustomEvent_GiftLifeUsed";
inline constexpr const char* kRankListUpdated = "CustomEvent_RankListUpdated";
inline constexpr const char* kUserInfoUpdated = "CustomEvent_UserInfoUpdated";
inline constexpr const char* kVaultGoldcoinsChanged = "CustomEvent_VaultGoldcoinsChanged";

// Retention tracker, sent by the platform side.
inline constexpr const char* kNetworkOnChange = "NetworkOnChange";
inline constexpr const char* kResetSendDay = "resetSendDay";
inline constexpr const char* kHandSendRequest = "handSendRequest";
inline constexpr const char* kResetSendDayAndHandSendRequest = "resetSendDayAndhandSendRequest";

// Gift boxes.
inline constexpr const char* kDailyLoginOut = "CustomEvent_DailyLoginOut";

}  // namespace CustomEvents
