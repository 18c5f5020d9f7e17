// UI files from arbitrary bytes read as screens and played: every sequence of
// every file read is started, stepped, sped up, refreshed and replayed, and the
// screens' play operations run over what the file holds. Nothing may crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "engine/2d/Scene.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "uifile/NodeLoaderLibrary.h"
#include "uifile/ZUVAnimationManager.h"
#include "uifile/ZUVReader.h"

namespace {
void stepFrames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::getInstance()->stepFrame(0.1f);
}

// Plays each sequence by id, then tries lookups that are meant to miss, and last replays the
// sequences by name as actions on the root node. The ids are copied first, so the playing loop
// does not walk the manager's own list while frames run.
void playEverything(zuvream::ZUVAnimationManager* manager) {
    std::vector<int> ids;
    for (const zuvream::ZUVSequence* sequence : manager->getSequences())
        ids.push_back(sequence->getSequenceId());
    int reports = 0;
    auto callback = [&reports](engine::Node*, zuvream::AnimationCompleteType) { ++reports; };
    for (int id : ids) {
        manager->runAnimationsForSequenceIdTweenDuration(id, 0.f, callback);
        stepFrames(3);
        manager->updateSpeed(2.f);
        stepFrames(2);
    }
    // An unlikely name here and the id -1 below exercise the paths for a sequence that is not
    // found.
    manager->runAnimationsForSequenceNamed("no such sequence");
    manager->refreshStatusOnFirstFream(-1, 0.f);
    if (engine::Node* root = manager->getRootNode()) {
        for (const zuvream::ZUVSequence* sequence : manager->getSequences())
            if (engine::ActionInterval* replay = manager->getNodeAniByName(sequence->getName(), root, {1, 1}))
                root->runAction(replay);
    }
    stepFrames(2);
    manager->stopRootNodeActionSelf();
}
}  // namespace

// Reads the bytes into a node tree, hangs it in a running scene and plays it, first through the
// screen's own operations and then manager by manager. There is no result to check: a bad file may
// give no root, and then nothing is played.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    engine::Director::resetForTest();
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->stepFrame(0.f);
    {
        zuvream::NodeLoaderLibrary* library = QCoreLayer::getQCoreLayerLibrary();
        zuvream::ZUVReader* reader = zuvream::ZUVReader::create(library);
        if (!reader) {
            // This early way out needs the same reset as the normal end, since the scene is
            // already running.
            engine::Director::resetForTest();
            return 0;
        }
        // Holds the reader across the read; it is let go once the root and the managers have been
        // taken from it.
        reader->retain();
        const std::vector<uint8_t> bytes(data, data + size);
        engine::Node* root = reader->readNodeGraphFromData(bytes, nullptr, engine::Size(640, 1136));
        const zuvream::ZUVAnimationManagerMapPtr managers = reader->getAnimationManagers();
        reader->release();
        if (root) {
            scene->addChild(root);
            // The root's type depends on the file: another kind of node skips the screen
            // operations but still has its managers played below.
            if (auto* screen = dynamic_cast<QCoreLayer*>(root)) {
                screen->setAnimManager(managers);
                screen->playAnimInRange("");
                stepFrames(3);
                std::vector<int> weights{1, 2, 3};
                screen->playAnimInRangeWithArray("", weights);
                stepFrames(3);
                if (const auto* manager = screen->getCCBAnimationManager())
                    if (!manager->getSequences().empty())
                        screen->playAnim(manager->getSequences().front()->getName());
                stepFrames(3);
            }
            if (managers) {
                // The node list is a copy and each manager is looked up again just before its
                // turn, so a node that no longer has one is passed over.
                const std::vector<engine::Node*> nodes = managers->nodes();
                for (engine::Node* node : nodes)
                    if (zuvream::ZUVAnimationManager* manager = managers->find(node)) playEverything(manager);
            }
        }
    }
    // The block has closed by now, so the local hold on the managers is gone before the director
    // is reset.
    engine::Director::resetForTest();
    return 0;
}
