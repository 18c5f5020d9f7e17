// Node loaders: the position and size conversions, the loader library's
// registrations, and the loader rules that carry over between nodes.
#include <gtest/gtest.h>

#include "UIFileTestSupport.h"
#include "engine/2d/Label.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"
#include "uifile/NodeLoader.h"
#include "uifile/NodeLoaderLibrary.h"

namespace {

using engine::Size;
using engine::Vec2;
using zuvream::PositionReferenceCorner;
using zuvream::PositionUnit;
using zuvream::SizeUnit;

TEST(UIFileConversions, PositionsByCornerAndUnit) {
    struct Case {
        const char* shows;
        Vec2 point;
        // Plain integers, cast at the call, let a case pass values that the code under test does
        // not know, such as corner 9 or unit 7.
        int corner, xUnit, yUnit;
        Size container;
        float resolution;
        Vec2 expected;
    };
    // In the 640 x 100 container a corner subtracts from the far edge: 100 - 20 gives y 80 and 640
    // - 10 gives x 630. An unknown corner leaves the point as it is, while an unknown unit zeroes
    // its own axis only.
    const Case cases[] = {
        {"corner 1 counts y from the top", {10, 20}, 1, 0, 0, {640, 100}, 1.f, {10, 80}},
        {"corner 2 counts both from the top right", {10, 20}, 2, 0, 0, {640, 100}, 1.f, {630, 80}},
        {"corner 3 counts x from the right", {10, 20}, 3, 0, 0, {640, 100}, 1.f, {630, 20}},
        {"an unknown corner is bottom left", {10, 20}, 9, 0, 0, {640, 100}, 1.f, {10, 20}},
        {"x unit 2 is percent of the width", {50, 0}, 0, 2, 0, {640, 100}, 1.f, {320, 0}},
        {"an unknown unit gives 0", {50, 20}, 0, 7, 0, {640, 100}, 1.f, {0, 20}},
        {"units 0 and 1 scale by the resolution", {10, 20}, 0, 0, 1, {640, 100}, 2.f, {20, 40}},
    };
    for (const Case& c : cases) {
        // The resolution scale is a static setting of the reader, shared by everything in the
        // process, so each case has to set its own.
        zuvream::ZUVReader::setResolutionScale(c.resolution);
        EXPECT_EQ(zuvream::getAbsolutePosition(
                      1.f, 1.f, c.point, static_cast<PositionReferenceCorner>(c.corner),
                      static_cast<PositionUnit>(c.xUnit), static_cast<PositionUnit>(c.yUnit), c.container),
                  c.expected)
            << c.shows;
    }
    // Put back to 1, or positions in later tests of the same process would come out doubled after
    // the last case.
    zuvream::ZUVReader::setResolutionScale(1.f);
}

TEST(UIFileConversions, SizesByUnit) {
    struct Case {
        const char* shows;
        int unit;
        float mainScale;
        float expected;
    };
    // With a size of 10 in a width of 640, unit 2 gives 640 x 10 / 100 = 64, unit 3 gives 640 - 10
    // = 630, and unit 1 with a main scale of 2 gives 20.
    const Case cases[] = {
        {"points", 0, 1.f, 10.f},
        {"UI points use the main scale", 1, 2.f, 20.f},
        {"percent of the container", 2, 1.f, 64.f},
        {"inset from the container", 3, 1.f, 630.f},
        {"inset with the main scale", 4, 1.f, 630.f},
        {"an unknown unit gives 0", 5, 1.f, 0.f},
    };
    for (const Case& c : cases) {
        // Both axes get the same unit, and the width alone is compared.
        const Size size =
            zuvream::getAbsoluteSize(c.mainScale, 1.f, Size(10, 10), static_cast<SizeUnit>(c.unit),
                                     static_cast<SizeUnit>(c.unit), Size(640, 100));
        EXPECT_EQ(size.width, c.expected) << c.shows;
    }
}

TEST(UIFileConversions, PositionTypesOfTheTimeline) {
    using Type = zuvream::ZUVReader::PositionType;
    const Size container(640, 1136);
    // 1136 x 33.3 / 100 = 378.288, cut to a whole number.
    EXPECT_EQ(zuvream::getAbsolutePosition(Vec2(50, 33.3f), Type::Percent, container, "position"),
              Vec2(320, 378));
    // Both axes count back from the far corner: 640 - 10 = 630 and 1136 - 20 = 1116.
    EXPECT_EQ(zuvream::getAbsolutePosition(Vec2(10, 20), Type::RelativeTopRight, container, "position"),
              Vec2(630, 1116));
    // An unknown type drops the whole point to (0, 0), unlike an unknown corner in the conversion
    // tested first, which keeps it.
    EXPECT_EQ(zuvream::getAbsolutePosition(Vec2(10, 20), static_cast<Type>(9), container, "position"),
              Vec2(0, 0));
}

TEST(UIFileLoaderLibrary, FirstRegistrationStaysAndTheOtherIsNotKept) {
    zuvream::NodeLoaderLibrary* library = zuvream::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->retain();
    // The list below has 19 names too, so the two checks together show that the default library
    // holds these and no others.
    EXPECT_EQ(library->size(), 19u);
    for (const char* key :
         {"Node", "Layer", "LayerColor", "LayerGradient", "Sprite", "LabelBMFont", "LabelTTF", "Scale9Sprite",
          "ScrollView", "ZUVFile", "Menu", "MenuItemImage", "ControlButton", "ParticleSystemQuad",
          "SkeletonAnimation", "JQFrameActionSprite", "KWTParticleSystem", "ZUVNodeButton", "ProgressTimer"})
        EXPECT_NE(library->getNodeLoader(key), nullptr) << key;
    EXPECT_EQ(library->getNodeLoader("NeverRegistered"), nullptr);

    zuvream::NodeLoader* first = library->getNodeLoader("Sprite");
    zuvream::NodeLoader* second = zuvream::NodeLoader::create();
    second->retain();
    // The count is taken before the registration. Finding it unchanged afterwards shows that the
    // library took no reference to the loader it turned down.
    const unsigned before = second->getReferenceCount();
    library->registerNodeLoader("Sprite", second);
    EXPECT_EQ(library->getNodeLoader("Sprite"), first);
    EXPECT_EQ(second->getReferenceCount(), before);
    second->release();
    library->release();
    engine::AutoreleasePool::getInstance()->clear();  // let the pool's references go too
}

// Loaders of a table are made when first asked for, yet a name keeps the
// registration that came first, asked for or not.
TEST(UIFileLoaderLibrary, ATableNameKeepsItsPlaceBeforeItsLoaderIsMade) {
    // A lambda without captures converts to a plain function pointer, which is what an entry
    // holds. The pointer, the entries and the table are static, so they outlive the library that
    // uses them.
    static zuvream::NodeLoader* (*const makeNode)() = [] { return zuvream::NodeLoader::create(); };
    static const zuvream::NodeLoaderMakers::Entry kEntries[] = {
        {"TableFirst", makeNode}, {"Shared", makeNode}, {"TableFirst", makeNode}};
    static const zuvream::NodeLoaderMakers table(kEntries, 3);
    // "TableFirst" stands in the entries twice and counts once.
    EXPECT_EQ(table.size(), 2u);

    zuvream::NodeLoaderLibrary* library = zuvream::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->retain();
    zuvream::NodeLoader* direct = zuvream::NodeLoader::create();
    direct->retain();
    // "Shared" is registered directly before the table that also names it, so the table's maker
    // for it must never replace this loader.
    library->registerNodeLoader("Shared", direct);  // before the table: stays
    library->registerNodeLoaderMakers(table);
    zuvream::NodeLoader* late = zuvream::NodeLoader::create();
    late->retain();
    const unsigned lateCount = late->getReferenceCount();
    // Not asked for yet, still taken: a later registration is not kept.
    library->registerNodeLoader("TableFirst", late);
    // "Menu" is one of the default names and has not been asked for yet, so this tries the same
    // rule on the library's own registrations.
    library->registerNodeLoader("Menu", late);
    EXPECT_EQ(late->getReferenceCount(), lateCount);
    // The 19 defaults plus "Shared" and "TableFirst". Names count before their loaders exist, so
    // asking for loaders below leaves the size as it is.
    EXPECT_EQ(library->size(), 19u + 2u);

    EXPECT_EQ(library->getNodeLoader("Shared"), direct);
    zuvream::NodeLoader* made = library->getNodeLoader("TableFirst");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, late);
    EXPECT_EQ(library->getNodeLoader("TableFirst"), made);  // made once
    zuvream::NodeLoader* menu = library->getNodeLoader("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu, late);
    EXPECT_EQ(library->size(), 19u + 2u);

    // The library holds what it made and lets it go with itself.
    engine::AutoreleasePool::getInstance()->clear();
    // With the pool emptied, the library's reference is the only other one: this retain makes 2,
    // and releasing the library leaves 1.
    made->retain();
    EXPECT_EQ(made->getReferenceCount(), 2u);
    library->release();
    EXPECT_EQ(made->getReferenceCount(), 1u);
    EXPECT_EQ(direct->getReferenceCount(), 1u);
    made->release();
    direct->release();
    late->release();
}

class UIFileLoaderRules : public uifile_test::UIFileTest {};

TEST_F(UIFileLoaderRules, RulesThatReachPastOneProperty) {
    zuvream::ZUVReader* reader = nullptr;
    engine::Node* root = readFile("uifix_labels", nullptr, &reader);
    ASSERT_NE(root, nullptr);

    // A font file found: the size goes to the TTF configuration, and the next
    // label without a "fontName" inherits the loader's flag.
    auto* withFile = dynamic_cast<engine::Label*>(root->getChildByTag(1));
    auto* inherits = dynamic_cast<engine::Label*>(root->getChildByTag(2));
    ASSERT_TRUE(withFile && inherits);
    // The font file named here is another fixture, a file that exists, which is what sends this
    // label down the TTF path. The label in all_kinds whose font file is missing ends with a
    // system font.
    EXPECT_EQ(withFile->getTTFConfig().fontFilePath, "uifix_panel.zuvream");
    EXPECT_EQ(withFile->getTTFConfig().fontSize, 30.f);
    // The size is found in the TTF configuration and not in the system font size, which shows the
    // flag left behind by the label before it.
    EXPECT_EQ(inherits->getTTFConfig().fontSize, 18.f);

    // An empty frame name gives no frame and records no object, even when animated;
    // the next property still reads.
    engine::Node* sprite = root->getChildByTag(3);
    EXPECT_EQ(sprite->getOpacity(), 77);
    EXPECT_EQ(reader->getAnimationManager()->getObject(sprite, "displayFrame"), nullptr);

    // A texture found by frame name takes one string; "positionType" after it wins.
    auto* particles = dynamic_cast<engine::ParticleSystemQuad*>(root->getChildByTag(4));
    ASSERT_NE(particles, nullptr);
    // The same kind of node in all_kinds ends as GROUPED through its texture property, so the
    // order of the two properties in the file decides the result.
    EXPECT_EQ(particles->getPositionType(), engine::ParticleSystem::PositionType::FREE);

    auto* timer = dynamic_cast<engine::ProgressTimer*>(root->getChildByTag(5));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getType(), engine::ProgressTimer::Type::RADIAL);  // type 2 keeps the default
}

}  // namespace
