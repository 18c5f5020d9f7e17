/*
 * Builds the console overlay once, fills its readouts and turns typed lines into actions.
 * getInstance loads the window from its UI file, or makes a bare one, and onNodeLoaded then sets
 * the first texts, the info line, the input and the key listener. A typed line goes from
 * editBoxReturn to onCMD, which looks it up in the table that the command files fill, or treats
 * digits as a level. The setters write to labels found by name, while update renews the info line
 * about once a second. The input and info line are held weakly and may be absent, so their users
 * test them first.
 */
#include "components/GameUI/DebugWindow.h"

#include <cstdio>
#include <new>
#include <regex>

#include "CoreFunc.h"
#include "GameBridge.h"
#include "MMainUsedScene.h"
#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "TimeModule.h"
#include "components/Activity/JackPot/RouletteModule.h"
#include "components/GameUI/DebugCommands.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/HomeUI/MLevelUI.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/gamedata/HotAssetsModule.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"

namespace {
// A static inside a function exists from its first use, whatever the order in which other globals
// are initialised. Returning a reference lets getInstance and resetForTest change the same
// pointer.
DebugWindow*& instanceSlot() {
    static DebugWindow* instance = nullptr;
    return instance;
}

// Asked afresh on every call, so the readouts follow a change of recorder mode at once.
bool replaying() {
    return ScreenRecordController::getInstance()->isPlay();
}

// One overload for each argument type, because %f must be given a double and %d an int. The format
// must hold exactly one such conversion; text beyond 127 bytes is cut off.
std::string formatted(const char* format, double value) {
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string formatted(const char* format, int value) {
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

constexpr const char* kPlayTitle = "屏幕播放模式";
constexpr const char* kRecordTitle = "屏幕录制模式";
}  // namespace

DebugWindow* DebugWindow::getInstance() {
    DebugWindow*& slot = instanceSlot();
    if (!slot) {
        // Without its UI file (a data folder not yet set) the console is a bare screen.
        DebugWindow* window =
            dynamic_cast<DebugWindow*>(readScreenWith(kFileName, {{kFileName, DebugWindowLoader::create()}}));
        // The cast gives null both when nothing was read and when the object read is of another
        // type.
        if (!window) {
            window = new (std::nothrow) DebugWindow();
            // The nothrow form gives null instead of an exception. After a failed init the object
            // has no other owner yet and is deleted directly; the slot stays empty, so the next
            // call tries again.
            if (!window || !window->init()) {
                delete window;
                return nullptr;
            }
            // Hands the creation reference to the pool. The retain below is what keeps the window
            // alive after the pool drains.
            window->autorelease();
            window->setVisible(false);
        }
        window->retain();  // the singleton's own reference
        slot = window;
        REGISTER_SINGLETON_RESET(DebugWindow);
    }
    return slot;
}

void DebugWindow::resetForTest() {
    DebugWindow*& slot = instanceSlot();
    // Detaching comes first, while the singleton's reference still keeps the window alive; that
    // reference is then given up.
    if (slot) slot->removeFromParentAndCleanup(true);
    engine::safeRelease(slot);
}

// ---- set-up ---------------------------------------------------------------------------------

void DebugWindow::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // Hides only the panel of readouts. The whole window has its own visibility, switched off at
    // the end of this method.
    if (engine::Node* root = getCcbVarByName<engine::Node>("root")) root->setVisible(false);
    setLabel("lbl_ab_test_group", formatted("user group: %d", CoreFunc::getUserGroup()));
    // Goes through the setter, so getColorLucky is right from the start. The other three figures
    // stay 0 until their setters are called.
    setColorLucky(GameCenterController::getInstance()->getColorLuckyValue());
    // The version shown is the second line of the packaged version.txt; "-" without one.
    const std::vector<std::string> lines =
        CoreFunc::split(engine::FileUtils::getInstance()->getStringFromFile("version.txt"), "\n");
    setLabel("version", "version:" + (lines.size() >= 2 ? lines[1] : std::string("-")));
    setJackpotLucky();
    // The title names the current mode, not the one a press would lead to; onRecordClick keeps to
    // the same rule.
    if (auto* button = getCcbVarByName<engine::ControlButton>("btn"))
        button->setTitleForState(replaying() ? kPlayTitle : kRecordTitle, engine::Control::State::NORMAL);
    buildInfoLineAndInput();
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](engine::EventKeyboard::KeyCode key, engine::Event*) {
        if (key == engine::EventKeyboard::KeyCode::KEY_UP_ARROW) recallLastLine();
        // Enter takes the same path as the input's own return. Should both arrive for one press,
        // the second finds the text already cleared and stops at the empty line.
        if (key == engine::EventKeyboard::KeyCode::KEY_ENTER)
            if (engine::EditBox* input = _input.get()) editBoxReturn(input);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    // Lowers the panel by the height of the top safe area. The info line and input sit at the
    // bottom edge and are not moved.
    if (isIphoneX())
        if (engine::Node* root = getCcbVarByName<engine::Node>("root"))
            root->setPositionY(root->getPositionY() - getTopSafeArea());
    setVisible(false);
}

void DebugWindow::buildInfoLineAndInput() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Label* info = engine::Label::create();
    // Anchored at its lower right corner, the line grows to the left and keeps its 2-point margin
    // however long the text gets.
    info->setAnchorPoint(engine::Vec2(1.f, 0.f));
    info->setPosition(engine::Vec2(window.width - 2.f, 0.f));
    info->setAlignment(engine::TextHAlignment::RIGHT, engine::TextVAlignment::BOTTOM);
    // A placeholder: the countdown starts at 0, so the first update replaces it.
    info->setString("00-00-00");
    addChild(info);
    _infoLine = info;
    engine::EditBox* input = engine::EditBox::create(engine::Size(200.f, 40.f), "share_ui_0000.png");
    // The info line is already in place by now and works without the input; _input then stays
    // empty.
    if (!input) return;
    input->setAnchorPoint(engine::Vec2(0.f, 0.f));
    input->setPosition(engine::Vec2(0.f, 0.f));
    input->setFontColor(engine::Color3B(255, 255, 255));
    input->setPlaceHolder("输入调试命令");
    input->setMaxLength(kInputMaxLength);
    input->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    input->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_WORD);
    input->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    input->setDelegate(this);
    addChild(input);
    // The window owns the input as its child, so this reference only watches it.
    _input = input;
}

// Binds buttons by the names stored in the UI file. The strings are compared at run time, so
// renaming a method here does not rename its binding. Any other target or name goes to the base
// class.
zuvream::ControlHandler DebugWindow::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "onBtnRefreshClick")
        return static_cast<zuvream::ControlHandler>(&DebugWindow::onBtnRefreshClick);
    if (target == this && name == "onRecordClick")
        return static_cast<zuvream::ControlHandler>(&DebugWindow::onRecordClick);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

// The update runs only while the window is in a scene. A move to a new scene passes through onExit
// and onEnter, so the two must stay paired.
void DebugWindow::onEnter() {
    QCoreLayer::onEnter();
    scheduleUpdate();
}

void DebugWindow::onExit() {
    unscheduleUpdate();
    QCoreLayer::onExit();
}

// ---- readouts -------------------------------------------------------------------------------

void DebugWindow::setLabel(const char* member, const std::string& text) {
    // A label that is not found is skipped, which lets every setter run on a bare window too.
    if (auto* label = getCcbVarByName<engine::Label>(member)) label->setString(text);
}

// The value is stored even during a replay, so the getter stays current while the label keeps the
// recorded figure written by setText. The next call outside a replay renews the label.
void DebugWindow::setGlobalLucky(float value) {
    _globalLucky = value;
    if (!replaying()) setLabel("lbl_lucky", formatted("lucky: %f", static_cast<double>(value)));
}

void DebugWindow::setComboSucess(int count) {
    _comboSuccess = count;
    if (!replaying()) setLabel("lbl_combo_success", formatted("combo-sucess: %d", count));
}

void DebugWindow::setAdditionPropCnt(int count) {
    _additionPropCnt = count;
    if (!replaying()) setLabel("lbl_prop_cnt", formatted("add-prop-cnt: %d", count));
}

// Needs no replay test, because setText does not write this label.
void DebugWindow::setColorLucky(float value) {
    _colorLucky = value;
    setLabel("lbl_colorlucky", formatted("小球最大连通数: %f", static_cast<double>(value)));
}

// Reads the chance from the module at the time of the call and keeps no copy. The refresh button
// does not renew it.
void DebugWindow::setJackpotLucky() {
    setLabel("lbl_jackPot",
             formatted("头奖概率: %f", static_cast<double>(RouletteModule::getInstance()->probabilityOfJackPot())));
}

void DebugWindow::setColorModifyNum(int blocks, int max) {
    char text[128];
    std::snprintf(text, sizeof text, "修改了%d个连通块,最大连通数:%d", blocks, max);
    setLabel("lbl_modify", text);
}

// Writes the labels directly, since the setters hold their text back during a replay. The stored
// figures are left untouched.
void DebugWindow::setText(const RecordLuckMsg& luck) {
    // Dividing by 100.0 keeps the fraction: a recorded 125 shows as 1.250000.
    setLabel("lbl_lucky", formatted("lucky: %f", luck.globalLucky / 100.0));
    setLabel("lbl_combo_success", formatted("combo-sucess: %d", luck.continuousSuccess));
    setLabel("lbl_prop_cnt", formatted("add-prop-cnt: %d", luck.additionalSteps));
    setLabel("lbl_ab_test_group", formatted("user group: %d", luck.userGroup));
}

bool DebugWindow::saveLogToLocal(const std::string& line) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = files->getWritablePath() + kLogFolder;
    // The folder is created only when the first test finds none, and the method gives up only if
    // that creation fails too.
    if (!files->isDirectoryExist(folder) && !files->createDirectory(folder)) {
        engine::log("console: the log folder %s could not be made", folder.c_str());
        return false;
    }
    const std::string path = folder + kLogFile;
    // Appends by reading the whole log and writing it back with the new line, so each call costs
    // more as the log grows.
    if (!files->writeStringToFile(files->getStringFromFile(path) + line + "\n", path)) {
        engine::log("console: the log %s could not be written", path.c_str());
        return false;
    }
    return true;
}

// Pulls the current figures through the setters. During a replay, therefore, the first three
// change only the stored values, while the colour label changes as well.
void DebugWindow::onBtnRefreshClick(engine::Ref*, engine::Control::EventType) {
    GameCenterController* flow = GameCenterController::getInstance();
    setGlobalLucky(flow->getGlobalLucky());
    setComboSucess(flow->getContinuousSuccessCnt());
    setAdditionPropCnt(GameModelController::getInstance()->getAdditionalShootBubNumForLucky());
    setColorLucky(flow->getColorLuckyValue());
}

void DebugWindow::onRecordClick(engine::Ref* sender, engine::Control::EventType) {
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    // Read before the state is changed, because both the new state and the new title depend on the
    // old one. Whatever isPlay does not count as replaying switches to play.
    const bool wasReplaying = recorder->isPlay();
    recorder->setScreenRecordState(wasReplaying ? ScreenRecordState_Record : ScreenRecordState_Play);
    // The cast gives null for a null sender or one that is no button; the mode has still changed.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender))
        button->setTitleForState(wasReplaying ? kRecordTitle : kPlayTitle, engine::Control::State::NORMAL);
}

// ---- the info line ----------------------------------------------------------------------------

void DebugWindow::update(float delta) {
    _infoCountdown -= delta;
    if (_infoCountdown > 0.f) return;
    // Set to a full second, with no carry of the overshoot: a frame of 3 seconds causes one
    // refresh, not three.
    _infoCountdown = 1.f;
    refreshInfoLine();
}

void DebugWindow::refreshInfoLine() {
    engine::Label* info = _infoLine.get();
    if (!info) return;
    TimeModule* time = TimeModule::getInstance();
    TimeModule::Date date;
    time->getServerTime(&date);
    char text[256];
    // "ug" shows the map's level type, then the parallel group. "[D] " before the date marks time
    // debugging.
    std::snprintf(text, sizeof text, "lv-ver:%d ug:%d/%d font-scale:%d %s%d-%02d-%02d week:%d %02d:%02d:%02d",
                  HotAssetsModule::getInstance()->getLevelVersion(),
                  MapLevelController::getInstance()->getGameLevelType(), CoreFunc::parallelGroupGet(),
                  getSystemFontScale(), time->isDebugMode() ? "[D] " : "", date.year, date.month, date.day,
                  date.weekday, date.hour, date.minute, date.second);
    info->setString(text);
    // White when the server time is good, red when it is not.
    info->setColor(time->isServerTimeOK() ? engine::Color3B(255, 255, 255) : engine::Color3B(255, 0, 0));
}

// ---- the command line -------------------------------------------------------------------------

void DebugWindow::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    // Writes only when the texts differ, so a change notice set off by setText itself would end
    // here.
    if (box && box->getText() != text) box->setText(text);
}

void DebugWindow::editBoxReturn(engine::EditBox* box) {
    if (!box) return;
    const std::string line = box->getText();
    if (line.empty()) return;
    std::string name;
    std::vector<std::string> arguments;
    if (!DebugCommands::splitLine(line, &name, &arguments)) return;  // spaces only: kept in the input
    onCMD(name, arguments);
    // Kept even when the command was unknown or short of arguments, so a mistyped line can be
    // recalled and corrected. The line was copied before the run, so a command that alters the
    // input does not affect it.
    _history.push_back(line);
    box->setText("");
    // Keeps the input active so that the next command can be typed straight away.
    box->attachWithIME();
}

// Each press goes one line further back: after "fps" and "wt", the first gives "wt", the second
// "fps", and a third leaves "fps" standing. A recalled line returns to the history only when it is
// run again.
void DebugWindow::recallLastLine() {
    engine::EditBox* input = _input.get();
    if (!input || _history.empty()) return;
    input->setText(_history.back());
    _history.pop_back();
}

void DebugWindow::onCMD(const std::string& command, const std::vector<std::string>& arguments) {
    // The table is asked first, and a known name with too few arguments ends here without running
    // or being tried as a level.
    if (const DebugCommand* found = DebugCommands::find(command)) {
        if (arguments.size() >= found->minArguments) found->run(*this, arguments);
        return;
    }
    // Built once, as compiling a pattern is costly. The whole word must be digits: "12" passes,
    // "12a" and "-3" do not.
    static const std::regex kLevelNumber("\\d+");
    if (!std::regex_match(command, kLevelNumber)) return;
    MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene();
    MHomeLayer* page = home ? home->getMHomeLayer() : nullptr;
    if (!page) return;
    const int level = DebugCommands::toInt(command);
    page->toLevelLocation(level, false, 0.f);
    // The map takes the number as typed and the popup takes one less: "12" moves the map to 12 and
    // shows the popup with 11.
    if (MLevelUI* popup = MLevelUI::popup()) popup->show(LevelUIMode_Start, level - 1, nullptr);
}
