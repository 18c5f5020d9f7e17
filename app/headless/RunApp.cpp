#include "RunApp.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "AppDelegate.h"
#include "AppFrames.h"
#include "AppSingletons.h"
#include "CoreFunc.h"
#include "LevelListing.h"
#include "LevelPlayer.h"
#include "LoopbackStatisticsServer.h"
#include "LoopbackTimeService.h"
#include "MapRoad.h"
#include "NetAct.h"
#include "QuorvidFile.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/MAdUtils.h"
#include "QuorvidAd/layer/AdPlatformUtils.h"
#include "QuorvidAd/worth/AdWorthHosts.h"
#include "SceneRoad.h"
#include "adsource/AdSourcePlatformUtils.h"
#include "analytics/ConversionHosts.h"
#include "TournamentSummary.h"
#include "TimeModule.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/SkillsModule/SkillsModule.h"
#include "components/SkillsModule/SkillsRegistry.h"
#include "core/gamedata/HotAssetsModule.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"
#include "platform/EngineConnection.h"
#include "platform/HostJavaSide.h"
#include "platform/NativeCallbacks.h"

namespace {

// The package name the sample asset index was built with (data/app/asset_index.json).
const char kSamplePackageName[] = "game.fizzlemarch.puzzle";
const char kSampleAppVersion[] = "1.0";
// What the store's referrer service answers for an install nobody referred.
const char kSampleInstallReferrer[] = "utm_source=google-play&utm_medium=organic";
const char kPlatformClass[] = "a/a/a/platform";
const char kNativeUtilsClass[] = "org/utils/lib/NativeUtils";
// The Java side's key-value store, in the writable folder.
const char kJavaStoreFile[] = "PlatformKeyValueStore.xml";

constexpr const char kAdLoadedNative[] = "Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdLoaded";

// The units of the video page of the booster offer before a level.
std::vector<std::string> boosterOfferUnits() {
    const ad::AdUtilsVideo* videos = ad::AdUtils::shared()->getVideo();
    const ad::AdPage* page =
        videos ? videos->getPage(MAdUtils::getAdVideoName(AdVideo_LevelStartReward)) : nullptr;
    return page ? page->getPoolItemKeys() : std::vector<std::string>();
}

bool isBoosterOfferUnit(const std::string& key) {
    for (const std::string& unit : boosterOfferUnits())
        if (unit == key) return true;
    return false;
}

// The units of every interstitial page: the Java side fills them all.
bool isInterstitialUnit(const std::string& key) {
    const ad::AdUtilsInterstitial* interstitials = ad::AdUtils::shared()->getInterstitial();
    if (!interstitials) return false;
    for (const ad::AdPage* page : interstitials->getPages())
        for (const std::string& unit : page->getPoolItemKeys())
            if (unit == key) return true;
    return false;
}

// The full-screen ads the Java side showed in this run.
int g_interstitialsShown = 0;
int g_videosShown = 0;

constexpr const char kAdShowNative[] = "Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdShow";
constexpr const char kAdClosedNative[] = "Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdClosed";
constexpr const char kAdRewardNative[] = "Java_com_facebook_appevents_a_AdJniHelper_nativeOnVideoAdRewardGot";

// The Java side holds the booster offer's video from the launch on.
void fillBoosterOfferVideo() {
    for (const std::string& unit : boosterOfferUnits())
        platform::NativeCallbacks::dispatch(kAdLoadedNative, {platform::JavaValue(unit)});
}

// An attribution ask the Java side answers at once through its native, with this text.
platform::HostJavaSide::Handler answerThrough(const char* native, const char* text) {
    const std::string name = std::string(adsource::AdSourcePlatformUtils::kNativePrefix) + native;
    const std::string answer = text;
    return [name, answer](const platform::JavaCall&) {
        platform::NativeCallbacks::dispatch(name.c_str(), {platform::JavaValue(answer)});
        return platform::JavaValue();
    };
}

// The Java side of a phone with the app installed; its store outlives a launch.
void scriptJavaSide(const AppRunOptions& options, const std::string& writable) {
    platform::HostJavaSide& java = platform::HostJavaSide::getInstance();
    // The phone keeps no record of the calls it was made.
    java.setRecordingCalls(false);
    // The phone keeps this store in the app's own folder, so a relaunch finds it.
    java.installKeyValueStore(kPlatformClass, writable + kJavaStoreFile);
    java.setAnswer(kPlatformClass, "getPackageName", platform::JavaValue(std::string(kSamplePackageName)));
    java.addMethod(kPlatformClass, "setMultipleTouchEnabled");
    java.addMethod(kPlatformClass, "setLogMode");
    java.setAnswer(kNativeUtilsClass, "getTotalMemorySize",
                   platform::JavaValue(int32_t(options.smallDevice ? 400 : 3072)));
    java.setAnswer(kPlatformClass, "getTotalMemory",
                   platform::JavaValue(int32_t(options.smallDevice ? 400 : 3072)));
    java.setAnswer(kNativeUtilsClass, "GetCacheDir", platform::JavaValue(writable + "cache"));
    java.addMethod(kNativeUtilsClass, "SetIsGameMap");
    java.addMethod(kNativeUtilsClass, "buglyLog");
    // The phone's notification scheduler and the font scale.
    java.addMethod(kNativeUtilsClass, "pushTimeInterval");
    java.addMethod(kNativeUtilsClass, "cancelPendingNotificationWithKey");
    java.setAnswer(kNativeUtilsClass, "getSystemFontScale", platform::JavaValue(int32_t(100)));
    if (options.noNetwork) java.setAnswer(kNativeUtilsClass, "IsNetwork", platform::JavaValue(false));
    // The installed app's version text, which the level-update check sends its ranges against.
    java.setAnswer(kNativeUtilsClass, "getVersionName", platform::JavaValue(std::string(kSampleAppVersion)));
    // A recent phone: its audio engine decodes, caches and mixes effects.
    java.setAnswer(platform::kEngineHelperClass, platform::kDeviceApiLevelMethod,
                   platform::JavaValue(int32_t(30)));
    // The analytics service takes each event record; the run's log shows them.
    java.addMethod(kPlatformClass, "SetGoogleAnalyticsUserID");
    java.setHandler(kPlatformClass, "SendGoogleAnalyticsEventLog", [](const platform::JavaCall& call) {
        if (call.args.size() == 2 && call.args[1].type() == platform::JavaType::String)
            engine::log("analytics event %d: %s", call.args[0].asInt(), call.args[1].asString().c_str());
        return platform::JavaValue();
    });
    // The phone keeps UTC, as its injected clock does; the notices of the launch's end,
    // the temporary VIP, the banner's place and the first steps' statistics are only taken.
    java.setAnswer(kPlatformClass, "getLocalTimeZoneHour", platform::JavaValue(int32_t(0)));
    java.addMethod(kPlatformClass, "setGameLaunchFinished");
    for (const char* method : {"SetIsTempVip", "SetBannerOffsetForPosition", "statisticsLevelForFirstAndNoUm"})
        java.addMethod(kNativeUtilsClass, method);
    // Install attribution. The sample app was not installed through a store's
    // broadcast, so that ask (made at every statistics upload) has nothing to
    // answer; the referrer service knows the install as organic, and no ad left a
    // deferred deep link. A change of the install's source is only taken note of.
    const std::string attribution = adsource::AdSourcePlatformUtils::kClassPath;
    java.addMethod(attribution, "requestGoogleReferrerBroadcast");
    java.setHandler(attribution, "callGoogleReferrerApi",
                    answerThrough("receiveGoogleReferrerApi", kSampleInstallReferrer));
    java.setHandler(attribution, "callFacebookApi_kelvo", answerThrough("receiveFacebookApi", "null"));
    java.addMethod(attribution, "sendUserRetain");
    // The Java ad layer: it starts the networks and units, and fills only the
    // units of the booster offer's video page before a level; every other
    // load stays unanswered, as with no fill.
    for (const char* method : {"init", "initPlatformAdpters", "showBanner", "hideBanner", "bidQueryPrice",
                               "bidNotifyWin", "bidNotifyLoss"})
        java.addMethod(ad::AdPlatformUtils::kClassPath, method);
    // An interstitial or video shown opens and the player closes it (a video after its reward).
    java.setHandler(ad::AdPlatformUtils::kClassPath, "show", [](const platform::JavaCall& call) {
        if (call.args.empty()) return platform::JavaValue();
        const platform::JavaValue key = call.args[0];
        const bool interstitial = isInterstitialUnit(key.asString());
        if (!interstitial && !isBoosterOfferUnit(key.asString())) return platform::JavaValue();
        ++(interstitial ? g_interstitialsShown : g_videosShown);
        platform::NativeCallbacks::dispatch(kAdShowNative, {key});
        if (!interstitial) platform::NativeCallbacks::dispatch(kAdRewardNative, {key});
        platform::NativeCallbacks::dispatch(kAdClosedNative, {key});
        return platform::JavaValue();
    });
    java.setHandler(ad::AdPlatformUtils::kClassPath, "preload", [](const platform::JavaCall& call) {
        if (!call.args.empty() &&
            (isBoosterOfferUnit(call.args[0].asString()) || isInterstitialUnit(call.args[0].asString())))
            platform::NativeCallbacks::dispatch(kAdLoadedNative, {call.args[0]});
        return platform::JavaValue();
    });
}

// A process start: the engine comes up fresh with the package and the app's files.
void startProcess(const AppRunOptions& options, const std::string& writable) {
    resetAppSingletons();
    engine::Director::resetForTest();
    engine::FileUtils::resetForTest();
    auto* files = engine::FileUtils::getInstance();
    files->setPackagedAssetsFolder(options.dataDir);
    files->setWritablePath(writable);
    engine::UserDefault::resetForTest();
    engine::Application::setCurrentLanguageCode(options.language);

    engine::GLView* view = engine::GLView::create("Bubble");
    view->setMaxTextureSize(options.smallDevice ? 1024 : 4096);
    engine::Director::getInstance()->setOpenGLView(view);
    // The sandbox has no network: the level-update check fails at once on loopback.
    HotAssetsModule::getInstance()->setGatewayHost("http://127.0.0.1:9");
    // So do the SDK's requests (the ad configuration at the start among them).
    for (Gateway gateway : {Gateway::Push, Gateway::AdTracking, Gateway::Other, Gateway::AdsAccount,
                            Gateway::LevelStatistics, Gateway::Retention, Gateway::Statistics})
        GatewayAddresses::set(gateway, "http://127.0.0.1:9");
    // And the ad-value and conversion services'.
    for (ad::AdWorthHost host : {ad::AdWorthHost::GeoIp1, ad::AdWorthHost::GeoIp2, ad::AdWorthHost::GeoIp3,
                                 ad::AdWorthHost::Ecpm, ad::AdWorthHost::Log, ad::AdWorthHost::SmaatoEcpm})
        ad::AdWorthHosts::set(host, "http://127.0.0.1:9");
    for (ConversionHost host :
         {ConversionHost::AppConversion, ConversionHost::TimeAndIp, ConversionHost::UnityConversion})
        ConversionHosts::set(host, "http://127.0.0.1:9");
}

// One frame of 1/60 s, counted.
unsigned g_timedFrames = 0;

void stepFrame() {
    ++g_timedFrames;
    stepAppTime(1.f / 60.f);
}

void stepFrames(int frames) {
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < frames && !director->isEnded(); ++i) stepFrame();
}

// The sample profile starts with one of each booster, so the road shows them in use.
void grantSampleBoosters() {
    ItemModule* items = ItemModule::getInstance();
    for (const SkillsRecord& record : SkillsRegistry::all()) {
        const int item = SkillsModule::getInstance()->skillsType2itemProp(record.type);
        if (items->getItemCount(item) == 0) items->exchangeItems(0, item, 1);
    }
}

// ", boosters bomb, rock" for the boosters a level used (or ", attachments Bat, Frog" for
// what rode on its bubbles); empty for none.
std::string nameList(const char* what, const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? std::string(", ") + what + " " : ", ") + name;
    return text;
}

void printOutcome(int level, int mode, const LevelOutcome& o) {
    // The score the level saved, and the final one beside it when more came after the save.
    const std::string finalScore =
        o.finalScore > o.score ? " (final " + std::to_string(o.finalScore) + ")" : std::string();
    std::printf(
        "level %d (%s): %s, stars %d, score %d%s, shots %d, popped %d, dropped %d, buddies collected %d, "
        "left %d%s%s%s%s\n",
        level + 1, levelModeName(mode),
        o.menuExit == LevelRecordResult_Quit      ? "left for the map"
        : o.menuExit == LevelRecordResult_Restart ? "restarted"
        : !o.finished                             ? "stuck"
        : o.won                                   ? "won"
                                                  : "failed",
        o.stars, o.score, finalScore.c_str(), o.shots, o.popped, o.dropped, o.buddiesCollected, o.buddiesLeft,
        nameList("boosters", o.boosters).c_str(), nameList("attachments", o.attachments).c_str(),
        nameList("lessons", o.lessons).c_str(), o.giftBox.c_str());
    std::fflush(stdout);
}

// Replays a play record through the level popup, as a replay viewer does: the
// record is kept under the level's key and the recorder switched to play. A
// record that does not read is refused with its reason and no level is entered.
bool replayRecord(const std::string& text, LevelOutcome& outcome, int& level, std::string& error) {
    ScreenRecordData record;
    if (!record.parse(text, &error)) return false;
    level = record.level;
    if (level >= MMapData::getInstance()->getMaxLevel()) {
        error = "its level " + std::to_string(level + 1) + " is beyond the level group";
        return false;
    }
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    const ScreenRecordState before = recorder->getScreenRecordState();
    const std::string key =
        ScreenRecordController::localKey(MapLevelController::getInstance()->getGameLevelType(), level);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(key, text);
    recorder->setScreenRecordState(ScreenRecordState_Play);
    outcome = replayLevel(level, &stepFrame);
    recorder->setScreenRecordState(before);
    store->deleteValueForKey(key);
    if (!outcome.entered)
        error = recorder->getParseError().empty() ? "the level was not entered" : recorder->getParseError();
    return outcome.entered;
}

// What differs between a play and its replay; empty when nothing does.
std::string replayDifference(const LevelOutcome& play, const LevelOutcome& replay) {
    std::string diff;
    auto add = [&](const char* what, int a, int b) {
        if (a != b)
            diff += (diff.empty() ? "" : ", ") + std::string(what) + " " + std::to_string(a) + " vs " +
                    std::to_string(b);
    };
    add("won", play.won, replay.won);
    add("finished", play.finished, replay.finished);
    add("stars", play.stars, replay.stars);
    add("score", play.finalScore, replay.finalScore);
    add("shots", play.shots, replay.shots);
    if (play.board != replay.board) diff += std::string(diff.empty() ? "" : ", ") + "board";
    return diff;
}

// The levels of a launch's play or replay that reached their end (won,
// failed, left or restarted), and those stuck.
struct PlayTally {
    int ended = 0;
    int stuck = 0;
    void count(const LevelOutcome& o) {
        if (o.finished || o.menuExit)
            ++ended;
        else
            ++stuck;
    }
    PlayTally& operator+=(const PlayTally& other) {
        ended += other.ended;
        stuck += other.stuck;
        return *this;
    }
};

// The records of --replay FILE, one line each as the play printed it. A line
// ends at LF or CRLF; an empty line, an empty file or a line past the cap is
// refused with its line number, no level entered.
PlayTally replayFile(const AppRunOptions& options) {
    PlayTally replayed;
    FILE* in = std::fopen(options.replayFile.c_str(), "r");
    if (!in) {
        engine::logError("replay: cannot read %s: %s", options.replayFile.c_str(), std::strerror(errno));
        return replayed;
    }
    constexpr size_t kLongestLine = 1000000;
    const auto refuse = [](int number, const std::string& why) {
        std::printf("replay of line %d: refused, %s; no level entered\n", number, why.c_str());
        std::fflush(stdout);
    };
    std::string line;
    size_t length = 0;  // the line's characters, kept or not
    int number = 0;
    bool read = false;  // some character of the file was read
    for (int c = 0;;) {
        c = std::fgetc(in);
        if (c != '\n' && c != EOF) {
            read = true;
            if (length++ < kLongestLine + 1) line += static_cast<char>(c);
            continue;
        }
        // At the end of the file, an unfinished line is a line; no character after
        // the last LF is none.
        if (c == EOF && length == 0) {
            if (!read) refuse(1, "the file " + options.replayFile + " is empty");
            break;
        }
        ++number;
        if (c == '\n' && !line.empty() && line.back() == '\r' && length <= kLongestLine + 1) {
            line.pop_back();
            --length;
        }
        if (length == 0) {
            refuse(number, "the line is empty");
        } else if (length > kLongestLine) {
            refuse(number, "the line holds " + std::to_string(length) + " characters, more than the " +
                               std::to_string(kLongestLine) + " a record may have");
        } else {
            LevelOutcome o;
            int level = -1;
            std::string error;
            if (replayRecord(line, o, level, error)) {
                printOutcome(level, MMapData::getInstance()->getLevelMode(level), o);
                replayed.count(o);
            } else
                refuse(number, error);
            std::fflush(stdout);
        }
        line.clear();
        length = 0;
        if (c == EOF) break;
    }
    std::fclose(in);
    return replayed;
}

// The level's replay upload, the first to land on the statistics server after
// number before, fetched back from the server into out, one a line.
void fetchUploadedReplay(LoopbackStatisticsServer& statistics, size_t before, int level, FILE* out) {
    std::string landed;
    if (!statistics.waitForReplays(before + 1, 30) || !statistics.fetchReplay(before, landed) ||
        landed.empty()) {
        std::printf("level %d: its replay upload never landed\n", level + 1);
        return;
    }
    std::fprintf(out, "%s\n", landed.c_str());
    std::fflush(out);
}

// The files a run writes the play records into, one a line: --record's and
// --upload-replays', opened once for every launch of the run.
struct RunRecordFiles {
    struct Close {
        void operator()(FILE* file) const { std::fclose(file); }
    };
    using File = std::unique_ptr<FILE, Close>;
    File records;
    File uploads;

    // False, with the error logged, when a file asked for does not open.
    bool open(const AppRunOptions& options, bool uploading) {
        return open(records, options.recordFile, !options.recordFile.empty(), "record") &&
               open(uploads, options.uploadReplaysFile, uploading, "upload");
    }

private:
    static bool open(File& file, const std::string& path, bool wanted, const char* what) {
        if (!wanted) return true;
        file.reset(std::fopen(path.c_str(), "w"));
        if (!file) engine::logError("%s: cannot write %s: %s", what, path.c_str(), std::strerror(errno));
        return file != nullptr;
    }
};

// The built-in player on the chosen levels, one printed line each; a level
// that cannot be loaded is reported and the run goes on. With inFirstLevel a
// new player's level 1, started by the title, is open and played first where it
// is.
PlayTally playLevels(const AppRunOptions& options, bool inFirstLevel, LoopbackStatisticsServer* statistics,
                     const RunRecordFiles& files) {
    PlayTally played;
    FILE* records = files.records.get();
    FILE* uploads = files.uploads.get();
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    srand(options.seed);
    LevelPlayer player(options.seed);
    const int count = MMapData::getInstance()->getMaxLevel();
    const int first = options.allLevels ? 0 : options.level;
    const int last = options.allLevels ? count - 1 : options.level;
    for (int level = first; level <= last; ++level) {
        if (level >= count) {
            std::printf("level %d: cannot be loaded (beyond the %d levels of the level group)\n", level + 1,
                        count);
            continue;
        }
        if (!MMapData::getInstance()->checkHaveGameLevel(level)) {
            std::printf(
                "level %d: cannot be loaded (its level file or catalogue entry is missing, damaged or out of "
                "range)\n",
                level + 1);
            continue;
        }
        const int mode = MMapData::getInstance()->getLevelMode(level);
        recorder->clearLastRecord();
        const size_t uploadedBefore = statistics ? statistics->replays() : 0;
        const bool entered = inFirstLevel && level == 0;
        const LevelOutcome o = playLevel(level, player, &stepFrame, entered);
        if (o.refused) {
            std::printf("level %d: cannot be loaded (the level entry refused it)\n", level + 1);
            continue;
        }
        if (!o.entered) {
            ++played.stuck;
            std::printf("level %d (%s): stuck, its opening never ended\n", level + 1, levelModeName(mode));
            continue;
        }
        played.count(o);
        printOutcome(level, mode, o);
        if (o.finished && !o.won)
            std::printf("a life lost on level %d: the top bar shows %s\n", level + 1,
                        describeTopBarLives().c_str());
        const std::string record = recorder->getLastRecordText();
        if (records && !record.empty()) {
            std::fprintf(records, "%s\n", record.c_str());
            std::fflush(records);
        }
        if (uploads && !record.empty()) fetchUploadedReplay(*statistics, uploadedBefore, level, uploads);
        if (!options.verifyReplay) continue;
        if (record.empty()) {
            std::printf("level %d: no play record to replay (the level did not end)\n", level + 1);
            continue;
        }
        // Other draws of rand() than the play's: a draw the record missed shows.
        srand(options.seed * 7919u + static_cast<unsigned>(level) + 1u);
        LevelOutcome replayed;
        int replayedLevel = -1;
        std::string error;
        if (!replayRecord(record, replayed, replayedLevel, error)) {
            std::printf("level %d: replay refused, %s\n", level + 1, error.c_str());
        } else {
            const std::string diff = replayDifference(o, replayed);
            if (diff.empty())
                std::printf("level %d: replay identical\n", level + 1);
            else
                std::printf("level %d: replay differs (%s)\n", level + 1, diff.c_str());
        }
        std::fflush(stdout);
    }
    return played;
}

}  // namespace

unsigned appTimedFrames() {
    return g_timedFrames;
}

namespace {

// The run's process comes to its end: what it still has to write (the stored
// settings waiting for their next flush) is written now, not at its exit.
void endProcess() {
    resetAppSingletons();
    engine::UserDefault::resetForTest();
}

// A writable folder the runner made for itself goes when the run ends, after
// the run's last write; one given with --writable stays.
class RunScratchFolder {
public:
    explicit RunScratchFolder(std::string path) : _path(std::move(path)) {}
    ~RunScratchFolder() {
        endProcess();
        remove(_path);
    }
    RunScratchFolder(const RunScratchFolder&) = delete;
    RunScratchFolder& operator=(const RunScratchFolder&) = delete;

    static void remove(const std::string& path) {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        if (ec) engine::logError("headless runner: cannot remove %s: %s", path.c_str(), ec.message().c_str());
    }

private:
    std::string _path;
};

// The run's process while a watching one waits for it (none in the run itself).
volatile pid_t g_watchedRun = 0;

void passSignalToRun(int signal) {
    if (g_watchedRun > 0) ::kill(g_watchedRun, signal);
}

// Keeps folder from outliving the run, however the run ends: the process splits,
// the run goes on in the child (true answered there), and this process waits
// for it, passing on the signals that end a run, removes the folder and ends as
// the run ended (by its exit code, or by the same signal). False, with
// nothing split, when the system refuses a new process.
bool watchRunAndRemoveAfter(const std::string& folder) {
    std::fflush(nullptr);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        engine::logError("headless runner: cannot watch the run (%s); %s is removed only when the run ends",
                         std::strerror(errno), folder.c_str());
        return false;
    }
    if (child == 0) {
        // A watcher killed outright takes the run with it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) std::_Exit(1);
        return true;
    }
    g_watchedRun = child;
    static const int kPassed[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGABRT, SIGUSR1, SIGUSR2};
    struct sigaction pass = {};
    pass.sa_handler = passSignalToRun;
    sigemptyset(&pass.sa_mask);
    for (const int signal : kPassed) ::sigaction(signal, &pass, nullptr);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    RunScratchFolder::remove(folder);
    std::fflush(nullptr);
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        struct sigaction plain = {};
        plain.sa_handler = SIG_DFL;
        sigemptyset(&plain.sa_mask);
        ::sigaction(signal, &plain, nullptr);
        // No core of this process: the run's own is the one that tells.
        struct rlimit noCore = {0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::raise(signal);
        std::_Exit(128 + signal);
    }
    std::_Exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

}  // namespace

int runApp(const AppRunOptions& options) {
    std::string writable;
    std::unique_ptr<RunScratchFolder> scratch;
    if (options.writableDir.empty()) {
        char pattern[] = "/tmp/game_headless_XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) {
            engine::logError("headless runner: cannot make a writable folder under /tmp");
            return 1;
        }
        writable = made;
        // Also removed here when the run ends as it should.
        scratch = std::make_unique<RunScratchFolder>(writable);
        watchRunAndRemoveAfter(writable);
    } else {
        // Once, to a full path: the engine reads a relative path inside the data folder.
        std::error_code ec;
        const std::filesystem::path full = std::filesystem::absolute(options.writableDir, ec);
        if (ec) {
            engine::logError("headless runner: no full path for the writable folder %s: %s",
                             options.writableDir.c_str(), ec.message().c_str());
            return 1;
        }
        writable = full.lexically_normal().string();
    }
    if (writable.back() != '/') writable += '/';
    engine::log("headless runner: data %s, writable %s, %s device, %d launch(es)", options.dataDir.c_str(),
                writable.c_str(), options.smallDevice ? "small" : "normal", options.launches);

    platform::HostJavaSide::resetForTest();
    scriptJavaSide(options, writable);
    // The device clock, stepped with the engine from here on.
    engine::Clock::getInstance().setUnixTimeForTest(options.deviceClock);
    noteDeviceClock();
    LoopbackTimeService timeService;
    // The level-statistics gateway only for a run that uploads its replays.
    const bool uploading = !options.uploadReplaysFile.empty() && (options.level >= 0 || options.allLevels);
    std::unique_ptr<LoopbackStatisticsServer> statistics;
    if (uploading) statistics = std::make_unique<LoopbackStatisticsServer>();
    RunRecordFiles files;
    if (!files.open(options, uploading)) return 1;
    const bool playing = options.level >= 0 || options.allLevels || !options.replayFile.empty();
    PlayTally played;
    for (int launch = 1; launch <= options.launches; ++launch) {
        engine::log("==== launch %d of the installed app ====", launch);
        startProcess(options, writable);
        g_interstitialsShown = g_videosShown = 0;
        TimeModule::getInstance()->setTimeServerHost(timeService.host());
        if (statistics) {
            GatewayAddresses::set(Gateway::LevelStatistics, statistics->host());
            // A sampled installation: its level records and replays are sent.
            QuorvidFile::getInstance()->setLevelStatisticsUser(true);
        }
        if (options.parallelGroup >= 0)
            engine::UserDefault::getInstance()->setIntegerForKey("group_parallel_1", options.parallelGroup);
        AppDelegate app;
        if (!app.launch()) {
            engine::logError("headless runner: launch %d failed", launch);
            return 1;
        }
        fillBoosterOfferVideo();
        if (launch == 1) grantSampleBoosters();
        if (launch == 1 && options.lives >= 0) MPlayerData::getInstance()->setLife(options.lives);
        if (launch == 1 && options.lastLevel > 0) MPlayerData::getInstance()->unLockLevel(options.lastLevel, 0);
        // A new player's level 1, started by the title, is played where it is
        // when the levels played begin with it; otherwise the road leaves it.
        const bool keepFirstLevel = options.replayFile.empty() && (options.allLevels || options.level == 0);
        RoadEnd road = RoadEnd::Home;
        if (options.road || playing) road = runSceneRoad([] { stepFrame(); }, keepFirstLevel);
        if (road == RoadEnd::Stopped) {
            engine::logError("headless runner: the scene road stopped in launch %d", launch);
            return 1;
        }
        if (playing && !options.replayFile.empty())
            played += replayFile(options);
        else if (playing)
            played += playLevels(options, road == RoadEnd::InFirstLevel, statistics.get(), files);
        if (playing && options.replayFile.empty()) printTournamentSummary([] { stepFrame(); });
        stepFrames(options.frames);
        app.enterBackground();
        app.enterForeground();
        stepFrames(options.frames / 2);
        // The launch's full-screen ads, the resume interstitial of the trip away included.
        if (playing && options.replayFile.empty()) {
            std::printf("ads: %d interstitial%s and %d video%s shown\n", g_interstitialsShown,
                        g_interstitialsShown == 1 ? "" : "s", g_videosShown, g_videosShown == 1 ? "" : "s");
            std::fflush(stdout);
        }
        engine::log("after launch %d: level group %d, parallel group %d, gold coins %d, content scale %.2f",
                    launch, MapLevelController::getInstance()->getGameLevelType(),
                    CoreFunc::parallelGroupGet(), ItemModule::getInstance()->getGoldCoins(),
                    engine::Director::getInstance()->getContentScaleFactor());
    }
    endProcess();
    // A run whose levels were all refused or stuck did not play.
    if (playing && played.ended == 0) {
        engine::logError("headless runner: no level could be played (%d stuck, none ended)", played.stuck);
        return 1;
    }
    return 0;
}
