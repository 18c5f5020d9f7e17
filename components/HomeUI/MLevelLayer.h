#pragma once
// The level-start popup with the pre-level powers: the level number, three
// power buttons, Start (or Retry after a game over), a rewarded-video gift and
// the win-streak block. Three variants by the level's difficulty, each one
// instance read from its UI file on first request and kept for the process;
// each opening refills it. It stands on the prompt layer of the current scene
// and leaves it when its close timeline ends or when it starts the level.
#include <functional>
#include <string>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/SkillsModule/SkillType.h"
#include "engine/base/WeakRef.h"

class SkillLevelBtn;

enum LevelLayerType : int32_t {
    LevelLayerType_Start = 0,
    LevelLayerType_Retry = 1,
};

class MLevelLayer : public QCoreLayer {
public:
    static constexpr const char* kHomeKey = "level_layer";
    static constexpr const char* kWinComboGuideKey = "UserData_MLevelWinCombo";
    static constexpr const char* kLevelGuideKey = "UserData_LevelGuide";
    static constexpr int kGuideLockTag = 1022;
    static constexpr int kVariants = 3;
    // Levels up to this index get no recommendation.
    static constexpr int kLastLevelWithoutRecommendation = 28;

    // The variant of the level's difficulty (variant 0 for a difficulty outside
    // 0-2), opened with the arguments.
    static void show(int level, LevelLayerType type, bool reselect, bool stayOpen,
                     const std::function<void()>& onClose, bool championPlay);
    // The instance of variant 0, 1 or 2, read on first request; none for other
    // variants or when its file does not read (logged).
    static MLevelLayer* getInstance(int variant);
    // The instance for the difficulty of the level model's current level.
    static MLevelLayer* getInstance();
    // The UI file of a variant.
    static const char* fileOf(int variant);
    // The variant of a level: its difficulty, 0 when that is outside 0-2.
    static int variantOf(int level);
    static int variantOfDifficulty(int difficulty);
    static void preloadVideo();
    static void resetForTest();

    void open(int level, LevelLayerType type, bool reselect, bool stayOpen, const std::function<void()>& onClose,
              bool championPlay);
    // Starts the level; nothing without lives or when the level cannot be entered.
    void openGame(int level);
    // A bought power (-1) or booster (0-3) changes nothing; the power tags 5-7
    // refresh and tap their button.
    void apply(SkillType power);
    // The values handed to apply since the last reset (tests and the developer console).
    static const std::vector<int>& getAppliedTypes() { return s_applied; }
    // The close timeline without leaving (another popup covers it); restore opens it again.
    void hide();
    void restore();
    void close(bool animate = true);
    void playCloseAnim(bool animate = true);
    void setBtnStartBtnVisble();
    void showGuideFingerLayer() {}
    static bool checkIsopen(int level);

    int getLevel() const { return _level; }
    LevelLayerType getLevelLayerType() const { return _type; }
    bool isClosing() const { return _closing; }
    bool isChampionPlay() const { return _championPlay; }
    bool isVideoAvailable() const { return _videoAvailable; }
    bool isVideoGiftTaken() const { return _videoGiftTaken; }
    bool isWinBlockShown() const { return _winBlockShown; }
    bool hasCrown() const { return _crown; }
    const std::string& getOpenTimeline() const { return _openTimeline; }
    const std::string& getCloseTimeline() const { return _closeTimeline; }
    // prop1, prop2 or prop3 (1 to 3); none when the file has no such button.
    SkillLevelBtn* getPropButton(int index) const;

    // Selectors.
    void onCloseClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onStartClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onRetryClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onLastStartClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onNextStartClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onCrownInfoClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onWatchVideoClick();
    void skillTipsClose();

    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onEnter() override;
    void onExit() override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

private:
    void setContent(int level);
    void recommend();
    void addGuide();
    void showLevelComboGuide();
    void onSkillsBtnClick(SkillLevelBtn* button);
    void startWith(engine::Ref* sender);
    void playRecordedLevel(int request, engine::Ref* sender);
    QCoreLayer* winBlock() const;

    int _level = 0;
    LevelLayerType _type = LevelLayerType_Start;
    bool _stayOpen = true;
    bool _championPlay = false;
    bool _videoAvailable = false;
    bool _videoGiftTaken = false;
    bool _closing = false;
    bool _winBlockShown = false;
    bool _crown = false;
    std::string _openTimeline = "open";
    std::string _closeTimeline = "close";
    std::function<void()> _onClose;
    int _guideBits = 0;
    engine::WeakRef<engine::Node> _blank;
    engine::WeakRef<QCoreLayer> _tips;
    static inline std::vector<int> s_applied;
};

QCORE_SCREEN_LOADER(MLevelLayerLoader, MLevelLayer);
