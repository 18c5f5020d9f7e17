// The resource preloader: what each kind of entry loads and unloads, the
// percent sequence with its late extra report, and lists that would never
// reach their total as given (empty ones, kinds that are not loaded).
#include <gtest/gtest.h>

#include <thread>

#include "AsyncProcessProtocol.h"
#include "CompressPictureUtils.h"
#include "LaunchProcess.h"
#include "ScenesFixture.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/renderer/TextureCache.h"
#include "platform/EngineConnection.h"
#include "platform/HostJavaSide.h"
#include "platform/NativeCallbacks.h"

namespace {

struct Recorder : AsyncProcessProtocol {
    std::vector<float> percents;
    int completions = 0;
    std::vector<size_t> percentsAtCompletion;
    void updateTimerProcess(const char*, float percent) override { percents.push_back(percent); }
    void onComplete() override {
        ++completions;
        percentsAtCompletion.push_back(percents.size());
    }
};

// Percents as the float division gives them, to float precision.
void expectPercents(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << "report " << i;
}

std::vector<json11::Json> listOf(std::initializer_list<const char*> names) {
    std::vector<json11::Json> list;
    for (const char* name : names) list.emplace_back(name);
    return list;
}

class PreloaderTest : public ScenesFixture {
protected:
    // A running preloader, held as the scenes hold theirs.
    LaunchProcess* start(std::vector<json11::Json> list) {
        LaunchProcess* process = LaunchProcess::create(&recorder, nullptr);
        process->retain();
        held = process;
        process->startProcesswithJson(list);
        return process;
    }
    void TearDown() override {
        engine::safeRelease(held);
        ScenesFixture::TearDown();
    }
    Recorder recorder;
    LaunchProcess* held = nullptr;
};

TEST_F(PreloaderTest, ThreePicturesReportThirdsThenTheExtraReportAndComplete) {
    start(listOf({"bg_home.jpg", "bg_map_1.png", "bg_game.jpg"}));
    frame();  // the pictures complete before this frame's step, which counts
    expectPercents(recorder.percents, {33.333332f, 66.66667f, 100.f});
    step(10.f / 60.f);
    EXPECT_EQ(recorder.completions, 0);
    frame();  // 0.2 s after the last entry
    EXPECT_FLOAT_EQ(recorder.percents.back(), 133.33333f);
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(recorder.percentsAtCompletion[0], 4u);  // completion follows the extra report
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey("bg_map_1.png"), nullptr);
}

TEST_F(PreloaderTest, EachKindLoadsAndUnloadsAsItsExtensionSays) {
    start(listOf({"home_ui.plist", "sh_map_1.mp3", "bg_home.jpg"}));
    ASSERT_TRUE(stepUntil([this] { return recorder.completions == 1; }, 2.f));
    auto* textures = engine::TextureCache::getInstance();
    auto* frames = engine::SpriteFrameCache::getInstance();
    // A sheet: its ".png" picture first, then the frames of the ".plist".
    EXPECT_NE(textures->getTextureForKey("home_ui.png"), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("map_node.png"), nullptr);
    EXPECT_TRUE(engine::AudioEngine::isPreloaded("sh_map_1.mp3"));

    LaunchProcess::create(nullptr, nullptr)
        ->removebyJson(listOf({"home_ui.plist", "sh_map_1.mp3", "bg_home.jpg"}));
    EXPECT_EQ(textures->getTextureForKey("home_ui.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("map_node.png"), nullptr);
    EXPECT_FALSE(engine::AudioEngine::isPreloaded("sh_map_1.mp3"));
    EXPECT_EQ(textures->getTextureForKey("bg_home.jpg"), nullptr);
}

// A phone below the audio cache level decodes nothing: its sounds count as
// soon as they are asked for, and none is cached.
TEST_F(PreloaderTest, OnAnOldDeviceSoundsCountAtOnceAndNothingIsCached) {
    platform::connectEngine();
    java().setAnswer(platform::kEngineHelperClass, platform::kDeviceApiLevelMethod,
                     platform::JavaValue(int32_t(16)));
    start(listOf({"sh_map_1.mp3", "btnClick.mp3"}));
    expectPercents(recorder.percents, {50.f, 100.f});
    EXPECT_FALSE(engine::AudioEngine::isPreloaded("sh_map_1.mp3"));
    ASSERT_TRUE(stepUntil([this] { return recorder.completions == 1; }, 1.f));
    expectPercents(recorder.percents, {50.f, 100.f, 150.f});
}

TEST_F(PreloaderTest, ListsOfNothingOrOfSkippedKindsStillComplete) {
    struct Case {
        const char* what;
        std::vector<json11::Json> list;
        std::vector<float> percents;  // before completion
    };
    const Case cases[] = {
        {"an empty list completes at once", {}, {100.f}},
        {"kinds that are not loaded count as done",
         listOf({"notes", "cover.PNG", "clip.ogg"}),
         {33.333332f, 66.66667f, 100.f, 133.33333f}},
        {"a missing picture counts as done", listOf({"missing.png", "btnClick.mp3"}), {50.f, 100.f, 150.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder = Recorder();
        start(c.list);
        ASSERT_TRUE(stepUntil([this] { return recorder.completions > 0; }, 1.f));
        expectPercents(recorder.percents, c.percents);
        step(0.5f);
        EXPECT_EQ(recorder.completions, 1);
        engine::safeRelease(held);
    }
    // Names: the text after the last dot, compared exactly.
    EXPECT_EQ(LaunchProcess::kindOf("a.b.plist"), LaunchProcess::Kind::SpriteSheet);
    EXPECT_EQ(LaunchProcess::kindOf("png"), LaunchProcess::Kind::Picture);  // no dot: the whole name
    EXPECT_EQ(LaunchProcess::kindOf("x.PNG"), LaunchProcess::Kind::Other);
}

TEST_F(PreloaderTest, PreScalingHandsPicturesToTheJavaScalerThenLoads) {
    // The Java scaler answers each picture by its callback, from a thread of its own.
    platform::NativeCallbacks::bindToEngineThread();
    CompressPictureUtils::registerNatives();
    java().setHandler(
        "org/utils/lib/PictureUtils", "bitmapScaleByPathOnThread", [](const platform::JavaCall&) {
            std::thread([] {
                platform::NativeCallbacks::dispatch(CompressPictureUtils::kScaleCallbackNative, {});
            }).join();
            return platform::JavaValue();
        });
    director()->setContentScaleFactor(0.55f);
    LaunchProcess* process = LaunchProcess::create(&recorder, nullptr);
    process->retain();
    held = process;
    std::vector<json11::Json> list = listOf({"home_ui.plist", "bg_home.jpg", "btnClick.mp3", "notes"});
    process->compressPicture(list);
    EXPECT_TRUE(recorder.percents.empty());  // scaling first
    ASSERT_TRUE(stepUntil([this] { return recorder.completions == 1; }, 2.f));
    EXPECT_EQ(java().callsTo("bitmapScaleByPathOnThread").size(), 2u);  // the sheet's picture and the picture
    const platform::RecordedJavaCall first = java().callsTo("bitmapScaleByPathOnThread")[0];
    EXPECT_EQ(first.args[0].asString(), "home_ui");
    EXPECT_FLOAT_EQ(first.args[4].asFloat(), 0.55f);
    EXPECT_EQ(recorder.percents.size(), 5u);  // four entries and the extra report
    // The sheet's metrics were rewritten for the scaled picture.
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(writablePath("img/home_ui.plist")));

    // An empty list has nothing to scale and completes at once.
    recorder = Recorder();
    std::vector<json11::Json> none;
    LaunchProcess* empty = LaunchProcess::create(&recorder, nullptr);
    empty->compressPicture(none);
    EXPECT_EQ(recorder.completions, 1);
    platform::NativeCallbacks::resetForTest();
}

TEST_F(PreloaderTest, APreloaderLetGoMidwayReportsNothingMore) {
    start(listOf({"bg_home.jpg", "sh_map_1.mp3"}));
    engine::AutoreleasePool::getInstance()->clear();
    engine::safeRelease(held);  // its scene went away before the first frame
    step(0.5f);
    EXPECT_TRUE(recorder.percents.empty());
    EXPECT_EQ(recorder.completions, 0);
}

}  // namespace
