// Opening the pause menu and the message box from their UI files, as a pause
// and a dialog do: the file read into its screen, its members bound, its texts
// and switches filled and its opening timeline started, on a running scene.
#include <benchmark/benchmark.h>

#include "BenchData.h"
#include "BenchGame.h"
#include "components/PromptBox/MsgBoxUI.h"
#include "components/Setting/MSettingView.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"

namespace {

struct SceneForPopups {
    engine::Scene* scene = nullptr;
    SceneForPopups() {
        bench::resetGameAndEngine();
        engine::FileUtils::getInstance()->setPackagedAssetsFolder(bench::sampleDataFolder());
        scene = engine::Scene::create();
        scene->retain();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->stepFrame(0.f);
    }
    ~SceneForPopups() {
        engine::Director::resetForTest();
        scene->release();
        resetAppSingletons();
    }
};

void BM_OpenPauseMenu(benchmark::State& state) {
    SceneForPopups popups;
    for (auto _ : state) {
        MSettingView* menu = MSettingView::Layer();
        if (!menu) {
            state.SkipWithError("SettingLayer did not read (sample data not built?)");
            break;
        }
        menu->show(nullptr);
        popups.scene->addChild(menu, MSettingView::kZOrder);
        menu->playAnim("set_game_open");
        benchmark::DoNotOptimize(menu);
        state.PauseTiming();  // letting it go is not part of the opening
        menu->removeFromParent();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPauseMenu)->Unit(benchmark::kMicrosecond);

void BM_OpenMessageBox(benchmark::State& state) {
    SceneForPopups popups;
    for (auto _ : state) {
        MsgBoxUI* box = MsgBoxUI::newUI();
        if (!box) {
            state.SkipWithError("guild_exit did not read (sample data not built?)");
            break;
        }
        box->show("Leave the team?", "You can join another team at once.", [](int) {});
        popups.scene->addChild(box, 10002);
        benchmark::DoNotOptimize(box);
        state.PauseTiming();
        box->removeFromParent();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMessageBox)->Unit(benchmark::kMicrosecond);

}  // namespace
