// The icon-form house-ad frames from their builder files: the game-over layer
// with no cells, removed by its "close" timeline only, its cell likewise, and
// the map icon's named nodes, a plain node in place of its button logged.
#include <functional>
#include <vector>

#include "AdTestSupport.h"
#include "components/ZuvInterstitialAd/QuorvidGameOverIconAdCell.h"
#include "components/ZuvInterstitialAd/QuorvidGameOverIconAdLayer.h"
#include "components/ZuvInterstitialAd/QuorvidMapIconAdLayer.h"
#include "engine/2d/Scene.h"
#include "engine/base/Log.h"
#include "engine/builder/BuilderReader.h"
#include "engine/ui/ControlButton.h"

namespace {

class HouseAdIconLayersTest : public AdTestFixture {
protected:
    void SetUp() override {
        AdTestFixture::SetUp();
        engine::builder::BuilderReader::purgeCache();
        engine::FileUtils::getInstance()->addSearchPath(TEST_BUILD_DIR "/fixtures/houseads");
        _scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(_scene);
        engine::Director::getInstance()->stepFrame(0.f);
    }
    void TearDown() override {
        engine::builder::BuilderReader::purgeCache();
        AdTestFixture::TearDown();
    }
    static void frames(float seconds) {
        for (int i = static_cast<int>(seconds / 0.05f + 0.5f); i > 0; --i)
            engine::Director::getInstance()->stepFrame(0.05f);
    }
    engine::Scene* _scene = nullptr;
};

TEST_F(HouseAdIconLayersTest, TheGameOverLayerHasNoCellsAndOnlyItsCloseTimelineRemovesIt) {
    QuorvidGameOverIconAdLayer* layer = QuorvidGameOverIconAdLayer::Layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), 0);
    EXPECT_NE(layer->getNodeSlide(), nullptr);
    layer->retain();  // kept past its removal
    _scene->addChild(layer);
    layer->getAnimationManager()->runAnimationsForSequenceNamed("shake");
    frames(0.5f);
    EXPECT_EQ(layer->getParent(), _scene) << "another timeline leaves it in place";
    layer->getAnimationManager()->runAnimationsForSequenceNamed("close");
    frames(0.5f);
    EXPECT_EQ(layer->getParent(), nullptr);
    layer->release();

    QuorvidGameOverIconAdCell* cell = QuorvidGameOverIconAdCell::Layer();
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->getNodeIconAd(), nullptr);
    cell->retain();
    _scene->addChild(cell);
    cell->getAnimationManager()->runAnimationsForSequenceNamed("close");
    frames(0.3f);
    EXPECT_EQ(cell->getParent(), nullptr);
    cell->release();
}

TEST_F(HouseAdIconLayersTest, TheMapIconBindsItsButtonAndLogsAPlainNodeInItsPlace) {
    QuorvidMapIconAdLayer* icon = QuorvidMapIconAdLayer::Layer();
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->getBtnOpen(), nullptr);
    EXPECT_NE(icon->getNodeIconAd(), nullptr);

    // The same file with a plain node named "btnOpen", found first.
    auto* files = engine::FileUtils::getInstance();
    const std::string folder = tempDir() + "plain/";
    files->createDirectory(folder);
    files->writeStringToFile(
        files->getStringFromFile(TEST_BUILD_DIR "/fixtures/houseads/QuorvidMapIconAdLayerPlainOpen.ccbi"),
        folder + "QuorvidMapIconAdLayer.ccbi");
    files->addSearchPath(folder, true);
    engine::builder::BuilderReader::purgeCache();
    engine::LogCapture log;
    QuorvidMapIconAdLayer* plain = QuorvidMapIconAdLayer::Layer();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getBtnOpen(), nullptr);
    EXPECT_TRUE(log.contains("\"btnOpen\" of QuorvidMapIconAdLayer.ccbi is not a control button"));
    EXPECT_NE(plain->getNodeIconAd(), nullptr);
}

TEST_F(HouseAdIconLayersTest, EachFrameLogsTheNamedNodesItsFileLacksAndTheGameOverLinkResolves) {
    // Each frame's file with its root alone (the "Bare" fixtures), found first.
    auto* files = engine::FileUtils::getInstance();
    const std::string folder = tempDir() + "bare/";
    files->createDirectory(folder);
    files->addSearchPath(folder, true);
    const struct {
        const char* file;
        std::vector<const char*> missing;
        std::function<bool()> build;
    } cases[] = {
        {"QuorvidGameOverIconAdCell",
         {"nodeIconAd"},
         [] { return QuorvidGameOverIconAdCell::Layer() != nullptr; }},
        {"QuorvidGameOverIconAdLayer",
         {"nodeSlide"},
         [] { return QuorvidGameOverIconAdLayer::Layer() != nullptr; }},
        {"QuorvidMapIconAdLayer",
         {"btnOpen", "nodeIconAd"},
         [] { return QuorvidMapIconAdLayer::Layer() != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        files->writeStringToFile(files->getStringFromFile(TEST_BUILD_DIR "/fixtures/houseads/" +
                                                          std::string(c.file) + "Bare.ccbi"),
                                 folder + c.file + ".ccbi");
        engine::builder::BuilderReader::purgeCache();
        engine::LogCapture log;
        ASSERT_TRUE(c.build()) << "loading goes on without them";
        for (const char* name : c.missing)
            EXPECT_TRUE(log.contains(std::string("ccb无这个变量") + name)) << name;
    }

    files->writeStringToFile(
        files->getStringFromFile(TEST_BUILD_DIR "/fixtures/houseads/QuorvidGameOverIconAdLayer.ccbi"),
        folder + "QuorvidGameOverIconAdLayer.ccbi");
    engine::builder::BuilderReader::purgeCache();
    engine::LogCapture log;
    QuorvidGameOverIconAdLayer* layer = QuorvidGameOverIconAdLayer::Layer();
    ASSERT_NE(layer, nullptr);
    auto* link = dynamic_cast<engine::Control*>(layer->getChildByTag(3));
    ASSERT_NE(link, nullptr) << "the file's link button reads";
    EXPECT_FALSE(log.contains("resolves to nothing")) << "its \"onUrlClick\" is the layer's";
    link->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), 0) << "a link with no effect";
}

}  // namespace
