/*
 * Passes score, stars, steps and result on to the current attempt, and keeps the combo, drop and
 * statistics counters itself. The setters that write to the attempt skip that write while there is
 * none, so newGameModel has to come first, then setLevel, and only then the calls that look up
 * level data by the level number. A small delegate at the end answers the level number while a
 * game scene exists.
 */
#include "core/kvGameCenterController/GameModelController.h"

#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "common/support/CustomEvents.h"
#include "components/GameUI/ConsoleReadouts.h"
#include "core/board/BubbleCore.h"
#include "core/gamedata/MMapData.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"

namespace {
std::unique_ptr<GameModelController>& instanceSlot() {
    static std::unique_ptr<GameModelController> instance;
    return instance;
}
}  // namespace

// The slot owns the object; s_instance is a plain copy of its pointer that lets the inline
// getInstance skip this call.
GameModelController* GameModelController::createInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<GameModelController>();
        REGISTER_SINGLETON_RESET(GameModelController);
    }
    s_instance = slot.get();
    return s_instance;
}

void GameModelController::resetForTest() {
    // Cleared before the object is destroyed, so getInstance cannot hand out the old pointer and
    // builds a new object next time.
    s_instance = nullptr;
    instanceSlot().reset();
}

GameModelController::~GameModelController() {
    engine::safeRelease(_model);
}

void GameModelController::newGameModel() {
    engine::safeRelease(_model);
    _model = GameModel::create();
    // create answers an autoreleased object, so this retain keeps the attempt alive; the
    // safeRelease calls in this class balance it. The new attempt is at level 0, and getGameLevel
    // reads the attempt before _level, so the level must be set again afterwards.
    _model->retain();
    _combo = 0;
    _bubbleMissComboNum = 0;
}

void GameModelController::deleteGameModel() {
    engine::safeRelease(_model);
}

// Leaves the attempt and _level alone; newGameModel replaces the attempt.
void GameModelController::reset() {
    _combo = 0;
    _bubbleMissComboNum = 0;
    _additionalShootBubNum = 0;
    _failedTimes = 0;
    _levelsColor = 0;
    _levelsColorCount = 0;
    _normalBubbleContinueShootCount = 0;
    _warn = WarningFlags();
    _comboBreakLevel20 = 0;
    _comboBreakLevel11 = 0;
    _rocketBuddyCount = 0;
    _dropNumStatistics = 0.f;
    _eliminateNumStatistics = 0.f;
    _levelDropNum = 0.f;
    _levelEliminateNum = 0.f;
}

void GameModelController::setLevel(int level) {
    _level = level;
    if (_model) _model->setLevel(level);
}

void GameModelController::setGameStar(int stars) {
    if (_model) _model->setStars(stars);
}

void GameModelController::addScore(int points) {
    if (_model) _model->addScore(points);
}

void GameModelController::setGameWin(bool won) {
    if (_model) _model->setGameWin(won);
}

void GameModelController::setGameResult(GameResult result) {
    if (_model) _model->setGameResult(result);
}

int GameModelController::getGameIsland() const {
    const int island = _model ? _model->getGameIsland() : 0;
    // Covers both the 0 used without an attempt and the -1 of an attempt whose island was never
    // set.
    return island <= 0 ? 1 : island;
}

void GameModelController::setGameIsLand(int island) {
    if (_model) _model->setGameIsland(island);
}

void GameModelController::setBubbleNum(int num) {
    if (_model) _model->setBubbleNum(num);
}

void GameModelController::setBuddyNum(int num) {
    if (_model) _model->setBuddyNum(num);
}

int GameModelController::initLevelBubbleSum() {
    const int steps = MMapData::getInstance()->getStepsNum(getGameLevel());
    if (_model) _model->setStepNum(steps);
    // Reads the count back instead of returning steps, so a negative count answers 0, and so does
    // a call without an attempt.
    return getStepNum();
}

void GameModelController::setGameScoreStandard() {
    if (!_model) return;
    const std::vector<int> targets = MMapData::getInstance()->getTargetScores(getGameLevel());
    // A level with fewer than three targets leaves the remaining standards as they were, -1 in a
    // new attempt.
    if (targets.size() > 0) _model->setOneStarStandard(targets[0]);
    if (targets.size() > 1) _model->setTwoStarStandard(targets[1]);
    if (targets.size() > 2) _model->setThreeStarStandard(targets[2]);
}

// Reaching a threshold exactly counts. With targets 100, 200, 300 a score of 200 gives 2 stars and
// 99 gives 0; an empty list gives 0.
int GameModelController::starsForScore(const std::vector<int>& targets, int score) {
    int stars = 0;
    for (int threshold : targets) {
        if (score < threshold) break;
        ++stars;
    }
    return stars;
}

void GameModelController::setStepNum(int steps, bool notify) {
    if (_model) _model->setStepNum(steps);
    if (notify) updateStepNum(steps);
}

void GameModelController::updateStepNum(int steps) {
    // Listeners get the address of this local, so they must read the count during the dispatch and
    // not keep the pointer.
    int count = steps;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(CustomEvents::kUpdateStepNum,
                                                                               &count);
}

int GameModelController::stepNum2Star(int steps) {
    if (steps > 9) return 4;
    if (steps > 5) return 3;
    if (steps > 2) return 2;
    if (steps > 0) return 1;
    return 0;
}

void GameModelController::gainCombo(const engine::Vec2&, int count, float) {
    if (count == 0) return;
    // The combo sound step is silent, so there is nothing to schedule for it.
    _combo += count;
    if (_model) _model->setHighCombo(_combo);
}

// The combo is the index into the table: 1 gives 1, 5 gives 3, 17 gives 7, and larger combos stay
// at 7. kLast follows the table's size, but the 7 below is written out and must match its last
// entry.
int GameModelController::getComboMultiple() const {
    static const int kMultiples[] = {1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7};
    constexpr int kLast = static_cast<int>(sizeof(kMultiples) / sizeof(kMultiples[0])) - 1;
    if (_combo < 0) return kMultiples[0];
    return _combo > kLast ? 7 : kMultiples[_combo];
}

int GameModelController::getComboScore() const {
    static const int kScores[] = {0, 0, 0, 150, 200, 300, 400, 600, 900, 1200, 1600, 2200, 3200, 4200};
    if (_combo < 0) return 0;
    // Past the table each further combo adds 2000 to its last score: 14 gives 1 * 2000 + 4200 =
    // 6200. The 13 and 4200 must change with the table.
    if (_combo > 13) return (_combo - 13) * 2000 + 4200;
    return kScores[_combo];
}

// Counts drops in a row until missDrop; a new attempt does not clear the count, so its first high
// drop can include earlier ones.
void GameModelController::gainDrop() {
    ++_dropCombo;
    if (_model) _model->setHighDrop(_dropCombo);
}

void GameModelController::setAdditionalShootBubNumForLucky(int n) {
    _additionalShootBubNum = n;
    ConsoleReadouts::additionPropCnt(n);
}

void GameModelController::setLevelsColor(int colors) {
    _levelsColor = colors;
    _levelsColorCount = BubbleCore::getColorCount(colors);
}

namespace {
std::unique_ptr<GameDelegateForSDK>& delegateSlot() {
    static std::unique_ptr<GameDelegateForSDK> instance;
    return instance;
}
}  // namespace

GameDelegateForSDK* GameDelegateForSDK::getInstance() {
    auto& slot = delegateSlot();
    if (!slot) {
        slot = std::make_unique<GameDelegateForSDK>();
        REGISTER_SINGLETON_RESET(GameDelegateForSDK);
    }
    return slot.get();
}

void GameDelegateForSDK::resetForTest() {
    delegateSlot().reset();
}

int GameDelegateForSDK::getGameLevel() const {
    // The scene is asked first, because the controller still answers the last level played after
    // the scene is gone.
    if (!TQSceneMng::getInstance()->getGameScene()) return -1;
    return GameModelController::getInstance()->getGameLevel();
}
