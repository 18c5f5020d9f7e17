#include "AppSingletons.h"

#include "AppDelegate.h"
#include "BigFile.h"
#include "ConfigMgr.h"
#include "CoreFunc.h"
#include "GetText.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/IAPAdsMgr.h"
#include "QuorvidAd/MAdChecker.h"
#include "QuorvidAd/MAdUtils.h"
#include "QuorvidFile.h"
#include "QuorvidSdk.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "Tool/QuorvidTool.h"
#include "analytics/ZuvGoogleAnalytics.h"
#include "components/GameUI/DebugWindow.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "core/board/MBubbleMng.h"
#include "core/gamedata/BubbleInfo.h"
#include "core/gamedata/HotAssetsModule.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MLevelData.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/gamedata/UnlimitedLevel.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/EngineConfig.h"
#include "engine/network/HttpClient.h"
#include "gtuser2/GTUser.h"

void resetAppSingletons() {
    engine::EngineConfig::resetForTest();
    BigFile::resetForTest();
    ConfigMgr::resetForTest();
    CoreFunc::resetForTest();
    GetText::resetForTest();
    Sound::resetForTest();
    TQSceneMng::destoryInstance();
    AppDelegate::setIsLevelAllOpen(false);

    ad::AdUtils::resetForTest();
    IAPAdsMgr::resetForTest();
    MAdChecker::resetForTest();
    MAdUtils::resetForTest();
    QuorvidFile::resetForTest();
    QuorvidSdk::resetForTest();
    QuorvidTool::resetForTest();
    gtuser2::GTUser::resetForTest();
    zuvAnalytics::ZuvGoogleAnalytics::resetForTest();
    ScreenRecordController::resetForTest();

    ItemModule::resetForTest();
    MPlayerData::resetForTest();
    MapLevelController::resetForTest();
    GTUserCustomIntDicMgr::resetForTest();

    // The HTTP client before the level-update module: an answer still on its way
    // must not reach a dropped module.
    engine::HttpClient::resetForTest();
    HotAssetsModule::resetForTest();
    MMapData::resetForTest();
    UnlimitedLevel::resetForTest();
    MLevelData::resetForTest();
    BubbleInfo::resetForTest();
    MBubbleMng::resetForTest();
    GameCenterController::resetForTest();
    GameModelController::resetForTest();
    DebugWindow::resetForTest();
}
