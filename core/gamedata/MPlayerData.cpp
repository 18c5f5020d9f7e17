/*
 * Holds the player's profile in memory and writes changes through to storage. getInstance builds
 * the one object and load fills it from the stored settings, the record file, the lives clock and
 * the level progress text. Setters with a field update it first and then write, either one
 * settings key or, through dataSave, the whole record. Where a setter also sends an event, it does
 * so last, after the new value is kept. A finished level enters through saveProgress, which
 * compares it with the kept record and passes it on to the progress object.
 */
#include "core/gamedata/MPlayerData.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ConfigUtils.h"
#include "CoreFunc.h"
#include "GameBridge.h"
#include "GetText.h"
#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "Utf8Text.h"
#include "common/support/AppLifecycleTable.h"
#include "common/support/CustomEvents.h"
#include "components/GamePower/GamePowerLifeLuckLayer.h"
#include "components/PromptBox/PromptBoxController.h"
#include "components/Social/NamesMgr.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"

std::unique_ptr<MPlayerData> MPlayerData::s_instance;

namespace {

// These strings are the names the values are stored under, so changing one makes an existing
// player's value read as its default.
constexpr char kKeyLastEnterLevel[] = "lastEnterIsland";
constexpr char kKeyUserName[] = "UserData_User_Name";
constexpr char kKeyConLoginDays[] = "UserData_ConLoginDays";
constexpr char kKeyGiftCrown[] = "UserData_GiftCrown";
constexpr char kKeyGiftStar[] = "UserData_GiftStar";
constexpr char kKeyLastLevelPlayTimes[] = "UserData_LastLevelPlayTimes";
constexpr char kKeyLastLogin[] = "UserData_LastLogin";
constexpr char kKeyTotalSkill[] = "playdata_totalSkill";
constexpr char kKeyExitAtLevelExp[] = "UserData_ExitAtLevelExp";
constexpr char kKeyPlayerBounce[] = "UserData_IsPlayerBounce";
constexpr char kKeyPlayerExchange[] = "UserData_IsPlayerExchange";
constexpr char kKeyAimline[] = "data_aimline";

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

void dispatch(const char* eventName) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName);
}

// Text that does not start with a number gives 0, trailing characters are ignored ("12x" gives 12)
// and values outside long are clamped by strtol.
long parseDecimal(const std::string& text) {
    return text.empty() ? 0 : std::strtol(text.c_str(), nullptr, 10);
}

const char* levelTipsKey(LevelGameMode mode) {
    switch (mode) {
        case LevelGameMode_Normal:
            return "LevelGameMode_Normal";
        case LevelGameMode_Ghost:
            return "LevelGameMode_Ghost";
        case LevelGameMode_NoBuddy:
            return "LevelGameMode_NoBuddy";
        default:
            return nullptr;
    }
}

}  // namespace

// ---- lifecycle ----------------------------------------------------------------------

MPlayerData* MPlayerData::getInstance() {
    if (!s_instance) {
        // The constructor is private, so std::make_unique could not reach it. The pointer is set
        // before load() runs, so a getInstance() call made during loading gets this object instead
        // of starting another.
        s_instance.reset(new MPlayerData());
        REGISTER_SINGLETON_RESET(MPlayerData);
        s_instance->load();
    }
    return s_instance.get();
}

void MPlayerData::resetForTest() {
    s_instance.reset();
}

MPlayerData::MPlayerData() = default;

MPlayerData::~MPlayerData() = default;

// Fills the fields that have their own key, then the record, then lives and levels through
// getPlayerData(). _userName and _exitAtLevelExp are left out; their getters read them on first
// use.
void MPlayerData::load() {
    auto* settings = store();
    _totalSkill = settings->getIntegerForKey(kKeyTotalSkill, 0);
    _isPlayerBounce = settings->getBoolForKey(kKeyPlayerBounce, false);
    _isPlayerExchange = settings->getBoolForKey(kKeyPlayerExchange, false);
    _conLoginDays = settings->getIntegerForKey(kKeyConLoginDays, 0);
    _giftCrownNum = settings->getIntegerForKey(kKeyGiftCrown, 0);
    _giftStarNum = settings->getIntegerForKey(kKeyGiftStar, 0);
    _lastLevelPlayTimes = settings->getIntegerForKey(kKeyLastLevelPlayTimes, 0);
    _lastLogin = parseDecimal(settings->getStringForKey(kKeyLastLogin, ""));
    _lives.readStored();

    // A damaged file is logged and kept aside by the loader; the fields read before the damage stay.
    CoreFunc::protobufLoad(kSaveFileName, _record);
    _notificationRegistered = _record.notificationregistered();

    // A false result only means there is no readable progress, as for a new player, so it is
    // dropped.
    getPlayerData();
}

void MPlayerData::dataSave() {
    // Level counts and profile choices: the frame does not wait for their disk.
    CoreFunc::protobufSaveLater(kSaveFileName, _record);
}

// ---- profile record ---------------------------------------------------------------------

void MPlayerData::dataResize(int level) {
    while (_record.levels_size() <= level) _record.add_levels();
}

const ProtoCommon::LevelData* MPlayerData::getLevelData(int level) const {
    if (level < 0 || level >= _record.levels_size()) return nullptr;
    return &_record.levels(level);
}

// The per-level setters all come through here. The list grows up to the level, so asking for level
// 4 on an empty list appends five entries, 0 to 4. The caller changes the entry and must call
// dataSave() itself.
ProtoCommon::LevelData* MPlayerData::mutableLevelData(int level) {
    if (level < 0) {
        engine::log("profile: level index %d is negative; nothing recorded", level);
        return nullptr;
    }
    dataResize(level);
    return _record.mutable_levels(level);
}

int MPlayerData::getLevelEnterTimes(int level) const {
    const auto* data = getLevelData(level);
    return data ? data->entertimes() : 0;
}

int MPlayerData::getLevelFailedTimes(int level) const {
    const auto* data = getLevelData(level);
    return data ? data->failedtimes() : 0;
}

int MPlayerData::getLevelWinTimes(int level) const {
    const auto* data = getLevelData(level);
    return data ? data->wintimes() : 0;
}

void MPlayerData::setLevelEnterTimes(int level, int times) {
    if (auto* data = mutableLevelData(level)) {
        data->set_entertimes(times);
        dataSave();
    }
}

void MPlayerData::setLevelFailedTimes(int level, int times) {
    if (auto* data = mutableLevelData(level)) {
        data->set_failedtimes(times);
        dataSave();
    }
}

void MPlayerData::setLevelWinTimes(int level, int times) {
    if (auto* data = mutableLevelData(level)) {
        data->set_wintimes(times);
        dataSave();
    }
}

void MPlayerData::setLevelIsFirstEnterAndWin(int level, bool value) {
    if (auto* data = mutableLevelData(level)) {
        data->set_firstenterandwin(value);
        dataSave();
    }
}

bool MPlayerData::isLevelFirstEnterAndWin(int level) const {
    const auto* data = getLevelData(level);
    return data && data->firstenterandwin();
}

// The level's uses are kept as one text of item-count pairs joined by ';'. It is split into a map,
// changed and joined again: with "3-2" stored, item 3 and count 1 give "3-3".
void MPlayerData::setPropUseDetail(int level, int item, int count) {
    auto* data = mutableLevelData(level);
    if (!data) return;
    std::map<int, int> uses;
    ConfigUtils::split2Map(data->propusedetail(), uses, ';', '-');
    uses[item] += count;
    data->set_propusedetail(ConfigUtils::map2str(uses, ';', '-'));
    dataSave();
}

std::map<int, int> MPlayerData::getPropUseDetail(int level) const {
    std::map<int, int> uses;
    if (const auto* data = getLevelData(level)) ConfigUtils::split2Map(data->propusedetail(), uses, ';', '-');
    return uses;
}

void MPlayerData::setChampionCount(int count) {
    // Clamped before the comparison, so a negative count on a stored 0 changes nothing, and the
    // statistics receive the same number as the record.
    count = std::max(count, 0);
    if (count == _record.championcount()) return;
    _record.set_championcount(count);
    GTUserCustomIntDicMgr::getInstance()->setChampionsCount(count);
    dataSave();
}

void MPlayerData::setGender(UGender gender) {
    // An unchanged value stops here, so neither a file save nor an event follows.
    if (gender == _record.gender()) return;
    _record.set_gender(gender);
    dataSave();
    dispatch(CustomEvents::kUserIconUpdated);
}

void MPlayerData::setProfileIcon(int icon) {
    if (icon == _record.profileicon()) return;
    _record.set_profileicon(icon);
    dataSave();
    dispatch(CustomEvents::kUserIconUpdated);
}

void MPlayerData::setColorBlindnessMode(bool on) {
    if (on == _record.colorblindnessmode()) return;
    _record.set_colorblindnessmode(on);
    dataSave();
    dispatch(CustomEvents::kColorBlindnessModeChanged);
}

// The flag is held twice: isRegisteredNotification() reads the field, while the record carries it
// to the next load(). Both have to change together.
void MPlayerData::registeredNotification() {
    _notificationRegistered = true;
    _record.set_notificationregistered(true);
    dataSave();
}

// ---- name and single stored values ----------------------------------------------------------

std::string MPlayerData::getUserName() {
    if (_userName.empty()) {
        // A name stored by an older version may not be valid UTF-8.
        _userName = Utf8Text::clean(store()->getStringForKey(kKeyUserName, ""));
        if (_userName.empty()) {
            // The gender drawn here only picks the kind of name; the profile's gender stays as it
            // is.
            const UGender gender = (rand() % 2 == 1) ? UGender_Female : UGender_Male;
            setUserName(NamesMgr::getInstance()->randomName(gender));
        }
    }
    return _userName;
}

void MPlayerData::setUserName(const std::string& name) {
    std::string cleaned = Utf8Text::clean(name);
    if (cleaned != name) {
        engine::log("profile: user name of %zu bytes is not valid UTF-8; stored cleaned", name.size());
    }
    // Compared after cleaning, since the cleaned text is what is kept. Until getUserName() or a
    // first rename fills _userName it is empty, so an empty name is then ignored.
    if (cleaned == _userName) return;
    _userName = std::move(cleaned);
    store()->setStringForKey(kKeyUserName, _userName);
    dispatch(CustomEvents::kUserNameRenamed);
}

void MPlayerData::setConLoginDays(int days) {
    _conLoginDays = days;
    store()->setIntegerForKey(kKeyConLoginDays, _conLoginDays);
}

void MPlayerData::addConLoginDays() {
    setConLoginDays(_conLoginDays + 1);
}

void MPlayerData::setGiftCrownNum(int num) {
    _giftCrownNum = num;
    store()->setIntegerForKey(kKeyGiftCrown, _giftCrownNum);
}

void MPlayerData::addGiftCrownNum(int num) {
    setGiftCrownNum(_giftCrownNum + num);
}

void MPlayerData::setGiftStarNum(int num) {
    _giftStarNum = num;
    store()->setIntegerForKey(kKeyGiftStar, _giftStarNum);
}

void MPlayerData::addGiftStarNum(int num) {
    setGiftStarNum(_giftStarNum + num);
}

void MPlayerData::setLastLevelPlayTimes(int times) {
    _lastLevelPlayTimes = times;
    store()->setIntegerForKey(kKeyLastLevelPlayTimes, _lastLevelPlayTimes);
}

int MPlayerData::getLastEnterLevel() const {
    // -1 marks a missing value here; it is turned into 0, so callers cannot tell it from a stored
    // level 0.
    const int level = store()->getIntegerForKey(kKeyLastEnterLevel, -1);
    return level == -1 ? 0 : level;
}

void MPlayerData::setLastEnterLevel(int level) {
    store()->setIntegerForKey(kKeyLastEnterLevel, level);
    store()->flush();
}

void MPlayerData::setLastLogin(long login) {
    _lastLogin = login;
    // A long goes in as decimal text, which parseDecimal() turns back in load().
    store()->setStringForKey(kKeyLastLogin, std::to_string(login));
}

void MPlayerData::addTotalSkill() {
    setTotalSkill(_totalSkill + 1);
}

void MPlayerData::setTotalSkill(int total) {
    _totalSkill = total;
    store()->setIntegerForKey(kKeyTotalSkill, _totalSkill);
    store()->flush();
}

bool MPlayerData::isExitAtLevelExp() {
    // A separate flag is needed because false is also a valid stored value and cannot mean "not
    // read yet".
    if (!_exitAtLevelExpRead) {
        _exitAtLevelExpRead = true;
        _exitAtLevelExp = store()->getBoolForKey(kKeyExitAtLevelExp, false);
    }
    return _exitAtLevelExp;
}

void MPlayerData::setExitAtLevelExp(bool exit) {
    if (exit == _exitAtLevelExp) return;
    _exitAtLevelExp = exit;
    store()->setBoolForKey(kKeyExitAtLevelExp, exit);
}

void MPlayerData::setIsPlayerBounce(bool bounce) {
    if (bounce == _isPlayerBounce) return;
    _isPlayerBounce = bounce;
    store()->setBoolForKey(kKeyPlayerBounce, bounce);
}

void MPlayerData::setIsPlayerExchange(bool exchange) {
    if (exchange == _isPlayerExchange) return;
    _isPlayerExchange = exchange;
    store()->setBoolForKey(kKeyPlayerExchange, exchange);
}

int MPlayerData::getLevelTipsCount(LevelGameMode mode) const {
    const char* key = levelTipsKey(mode);
    return key ? store()->getIntegerForKey(key, 0) : 0;
}

void MPlayerData::setLevelTipsCount(LevelGameMode mode, int count) {
    if (const char* key = levelTipsKey(mode)) store()->setIntegerForKey(key, count);
}

void MPlayerData::reset() {
    _run.startLevel(store()->getBoolForKey(kKeyAimline, false));
}

// ---- level progress -------------------------------------------------------------------------

bool MPlayerData::getPlayerData() {
    // compatibleOldUsers() may write the progress text that _progress.load() reads next, so an old
    // player's levels would be missed if the load came first. The result is that of the progress
    // alone.
    _lives.restore();
    compatibleOldUsers();
    return _progress.load();
}

void MPlayerData::saveProgress() {
    GameModelController* model = GameModelController::getInstance();
    const int level = model->getGameLevel();
    const int stars = model->getGameStars();
    const int score = model->getGameScore();
    const int last = getLastLevel();
    // For a level without a kept record this is a new autoreleased one with 0 stars; it is kept
    // only if one of the saves below takes it.
    MPlayerLevel* record = getUserLevel(level);

    bool starsImproved = false;
    if (stars > record->getStars()) {
        // Must come before setStars(), as the gain is measured against the old best: 3 stars over
        // a best of 1 gives 2.
        setGainStars(stars - record->getStars());
        record->setStars(stars);
        if (model->getGameModel()) model->getGameModel()->setStarRd(stars);
        starsImproved = true;
    }
    if (record->getHighScore() < score) record->setHighScore(score);

    // The index equal to the count is the newest open level. It is written even without more
    // stars, so that the count grows and the next level opens: winning level 7 with a count of 7
    // makes it 8.
    if (level == last) {
        record->setIsLock(false);
        savePlayerData(last, record);
    } else if (starsImproved) {
        updatePlayerData(level, record);
    }
    // A better score without more stars reaches the text with the next write of its record.
}

void MPlayerData::saveLevelData(int level, MPlayerLevel* record) {
    // True means the level extended the progress, and the play count starts again from 0. A
    // rewrite of an earlier level leaves it.
    if (_progress.saveLevelData(level, record)) setLastLevelPlayTimes(0);
}

void MPlayerData::unLockLevel(int count, int stars) {
    // Stops here because storeUnlocked() drops the held records whatever the count.
    if (count <= 0) return;
    _progress.storeUnlocked(count, stars);
    // storeUnlocked() leaves the records dropped and the level count old; this reload brings both
    // in line with the new text.
    getPlayerData();
    // The home screen's level map is not built yet; it reads the progress when it is.
}

// ---- lives ----------------------------------------------------------------------------------

int MPlayerData::getLife() const {
    // While unlimited lives run, the held number is only hidden, not changed: with 2 lives held
    // this gives 5.
    return isInfinitLifeExpired() ? _lives.lives() : getMaxLife();
}

void MPlayerData::addLifeLayer() {
    if (!IsNetwork()) {
        PromptBoxController::getController()->openWarnLayer(GetText::shared()->getStr("1112").c_str());
        return;
    }
    // The scene is checked before the popup is created, so no popup is left without a parent.
    engine::Scene* scene = TQSceneMng::getInstance()->getCurrentScene();
    if (!scene) {
        engine::log("lives: no game or home scene for the lucky-life popup");
        return;
    }
    GamePowerLifeLuckLayer* popup = GamePowerLifeLuckLayer::Layer();
    if (!popup) return;
    popup->onOkClick();
    scene->addChild(popup, 50);
}

namespace {

// The unlimited-lives timer is recomputed from the stored settings on the way back.
void onForeground(AppLifecycle&) {
    MPlayerData::getInstance()->initInfinityLifeTime();
}

// The initialiser does the work: it enters the handler in the table during static initialisation,
// and the bool only gives that call a place.
const bool kLifecycle = AppLifecycleTable::add(
    {{AppLifecycleEvent::Foreground, "MPlayerData::initInfinityLifeTime", &onForeground}});

}  // namespace
