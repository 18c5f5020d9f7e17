#pragma once
// Set-up of the builder-format tests: the drawing tests' fresh engine with a
// running scene, the sample data and the compiled fixtures on the search
// paths, and an empty byte cache; a recorder of the names files bind.
#include <map>
#include <string>
#include <vector>

#include "engine/2d/Scene.h"
#include "engine/builder/BuilderReader.h"
#include "engine_draw/DrawTestSupport.h"

namespace buildertest {

// Names bound by the files, as the owner of a read would take them.
class RecordingAssigner : public engine::builder::BuilderMemberVariableAssigner {
public:
    bool onAssignBuilderMemberVariable(engine::Ref*, const std::string& name, engine::Node* node) override {
        members[name] = node;
        return true;
    }
    std::map<std::string, engine::Node*> members;
};

class BuilderFilesTest : public drawtest::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        engine::builder::BuilderReader::purgeCache();
        auto* files = engine::FileUtils::getInstance();
        files->addSearchPath(TEST_BUILD_DIR "/data");
        files->addSearchPath(TEST_BUILD_DIR "/fixtures/builder_files");
        _scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(_scene);
        engine::Director::getInstance()->stepFrame(0.f);
    }
    void TearDown() override {
        engine::builder::BuilderReader::purgeCache();
        DrawTest::TearDown();
    }
    engine::Scene* scene() const { return _scene; }
    static std::vector<uint8_t> bytesOf(const std::string& name) {
        auto* files = engine::FileUtils::getInstance();
        return files->getDataFromFile(files->fullPathForFilename(name));
    }

private:
    engine::Scene* _scene = nullptr;
};

}  // namespace buildertest
