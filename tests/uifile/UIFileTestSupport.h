/*
 * Gives each test a freshly reset engine and short ways to turn a compiled UI file, or raw bytes,
 * into a node graph. readFile and readBytes both make a new reader, run it and pass the result
 * through keep, so graph and reader live until TearDown. A RecordingOwner handed to readFile notes
 * the callbacks made on it, while readBytes reads with no owner. Set-up and tear-down both reset
 * the shared engine state, so tests don't depend on their order.
 */
#pragma once
// Shared set-up of the UI-file tests: a fresh engine with a running scene, the
// compiled fixtures on the search paths, a few cached sprite frames, and an
// owner screen that records what the reader binds to it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/2d/Scene.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/base/EngineConfig.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/Control.h"
#include "uifile/NodeLoaderLibrary.h"
#include "uifile/ZUVReader.h"

namespace uifile_test {

// Ends with a slash because fileBytes appends the bare file name to it.
inline const std::string kFixtureDir = std::string(TEST_BUILD_DIR) + "/fixtures/uifile/";

// The screen that asks for a file: takes owner bindings and resolves selectors.
class RecordingOwner : public engine::Node,
                       public zuvream::ZUVMemberVariableAssigner,
                       public zuvream::ZUVSelectorResolver {
public:
    // The new object is autoreleased, so a test that needs it across frames has to hold it, for
    // example with keep.
    static RecordingOwner* create() {
        auto* owner = new RecordingOwner();
        owner->init();
        owner->autorelease();
        return owner;
    }
    // Accepts any name; when a name comes twice, the later node replaces the earlier. The pointers
    // are not retained, so they are good only while the graph lives.
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name,
                                   engine::Node* node) override {
        members[name] = node;
        return true;
    }
    // Records the class name alone, apart from members, so a test can tell which of the two
    // callbacks ran.
    void onAssignZUVMemberVariableWithClass(engine::Ref* target, const std::string& name, engine::Node* node,
                                            const std::string& className) override {
        memberClasses[name] = className;
    }
    zuvream::MenuHandler onResolveZUVCCMenuItemSelector(engine::Ref* target,
                                                        const std::string& name) override {
        // Noted before the lookup, so names that get no handler are listed too.
        resolved.push_back(name);
        if (name == "onPlay") return static_cast<zuvream::MenuHandler>(&RecordingOwner::onPlay);
        return nullptr;
    }
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override {
        // Shares one list with the menu selectors, which keeps the order of requests across both
        // kinds.
        resolved.push_back(name);
        if (name == "onGo") return static_cast<zuvream::ControlHandler>(&RecordingOwner::onGo);
        return nullptr;
    }
    void onPlay(engine::Ref* sender) { ++plays; }
    void onGo(engine::Ref* sender, engine::Control::EventType event) {
        goEvents.push_back(static_cast<int>(event));
    }

    std::map<std::string, engine::Node*> members;
    std::map<std::string, std::string> memberClasses;
    std::vector<std::string> resolved;
    int plays = 0;
    std::vector<int> goEvents;
};

class UIFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::resetForTest();
        engine::FileUtils::resetForTest();
        engine::EngineConfig::resetForTest();
        // The file cache and resolution scale are static to the reader and would otherwise carry
        // over from an earlier test.
        zuvream::ZUVReader::releaseAllZUVFileCache();
        zuvream::ZUVReader::setResolutionScale(1.f);
        engine::FileUtils::getInstance()->addSearchPath(kFixtureDir, true);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        step();
        // Made with new, so the fixture owns this reference and TearDown releases it.
        texture = new engine::Texture2D();
        texture->initWithSize(64, 32, engine::Texture2D::PixelFormat::RGBA8888);
        for (const char* name :
             {"uifix_star.png", "uifix_coin_1.png", "uifix_coin_2.png", "uifix_coin_3.png"})
            addFrame(name);
    }

    void TearDown() override {
        // Kept graphs and readers go before the resets below, so their references are dropped
        // while the engine they were made in still stands.
        for (engine::Ref* kept : _kept) kept->release();
        _kept.clear();
        engine::safeRelease(texture);
        zuvream::ZUVReader::releaseAllZUVFileCache();
        engine::Director::resetForTest();
        engine::FileUtils::resetForTest();
        engine::EngineConfig::resetForTest();
    }

    // Advances frames times dt seconds: step(30) at the default dt runs half a second.
    void step(int frames = 1, float dt = 1.f / 60.f) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->stepFrame(dt);
    }

    engine::SpriteFrame* addFrame(const std::string& name) {
        // Every frame covers the same 16 by 16 corner of the shared texture, so tests tell frames
        // apart by name or pointer, not by region.
        engine::SpriteFrame* frame =
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 16, 16));
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
        return frame;
    }

    // Keeps an object alive until the end of the test.
    template <class T>
    T* keep(T* object) {
        // Null passes straight through, so a refused read still reaches the test as null. Each
        // retain here is matched by one release in TearDown, even for an object kept twice.
        if (object) {
            object->retain();
            _kept.push_back(object);
        }
        return object;
    }

    // A reader with the default library, kept for the test.
    zuvream::ZUVReader* makeReader() {
        return keep(zuvream::ZUVReader::create(zuvream::NodeLoaderLibrary::newDefaultNodeLoaderLibrary()));
    }

    engine::Node* readFile(const std::string& name, engine::Ref* owner = nullptr,
                           zuvream::ZUVReader** readerOut = nullptr) {
        zuvream::ZUVReader* reader = makeReader();
        // Set before the read, so the caller has the reader even when no node comes back.
        if (readerOut) *readerOut = reader;
        return keep(reader->readNodeGraphFromFile(name, owner, engine::Size(640, 1136)));
    }

    engine::Node* readBytes(const std::vector<uint8_t>& bytes, zuvream::ZUVReader** readerOut = nullptr) {
        zuvream::ZUVReader* reader = makeReader();
        if (readerOut) *readerOut = reader;
        return keep(reader->readNodeGraphFromData(bytes, nullptr, engine::Size(640, 1136)));
    }

    static std::vector<uint8_t> fileBytes(const std::string& name) {
        // Opens the fixture directly, without the engine's search paths; a file that can't be
        // opened gives an empty vector.
        std::ifstream in(kFixtureDir + name, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Not retained here and not released in TearDown, unlike texture.
    engine::Scene* scene = nullptr;
    engine::Texture2D* texture = nullptr;

private:
    std::vector<engine::Ref*> _kept;
};

}  // namespace uifile_test
