// Reading whole UI files written by the UI-file writer: every node kind of the
// default library, bindings, custom properties, timelines, embedded files, the
// byte cache, JS-controlled files and damaged files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "UIFileTestSupport.h"
#include "engine/2d/Label.h"
#include "engine/2d/Layer.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/spine/SkeletonAnimation.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "particles/KWTCCParticleSystemQuad.h"
#include "uifile/JQFrameActionSprite.h"
#include "uifile/SpriteLoaders.h"
#include "uifile/ZUVNodeButton.h"

namespace {

using engine::Node;
using engine::Value;
using engine::ValueVector;
using engine::Vec2;
using Size = engine::Size;

// A sprite that takes its custom properties, as screens do.
class PropertySprite : public engine::Sprite, public zuvream::ZUVMemberVariableAssigner {
public:
    // The sprite goes to the autorelease pool, so a caller who wants it to outlive the next
    // clearing of the pool must retain it or add it to a parent.
    static PropertySprite* create() {
        auto* sprite = new PropertySprite();
        sprite->init();
        sprite->autorelease();
        return sprite;
    }
    bool onAssignZUVMemberVariable(engine::Ref*, const std::string&, Node*) override { return false; }
    // Every property is recorded here, "label" included. The result only tells the reader whether
    // the node used the value, and false passes it on to the reader's assigner.
    bool onAssignZUVCustomProperty(engine::Ref*, const std::string& name, const Value& value) override {
        custom[name] = value;
        return name != "label";  // "label" is left to the reader's assigner
    }
    engine::ValueMap custom;
};

// Only the node that gets created differs. Reading the properties is inherited from SpriteLoader,
// so position, frame, blend and the rest are handled as for a plain sprite.
class PropertySpriteLoader : public zuvream::SpriteLoader {
public:
    static PropertySpriteLoader* create() {
        auto* loader = new PropertySpriteLoader();
        loader->autorelease();
        return loader;
    }

protected:
    Node* createNode(Node*, zuvream::ZUVReader*) override { return PropertySprite::create(); }
};

// The reader's own assigner: document-root bindings and unused custom properties.
class ReaderAssigner : public zuvream::ZUVMemberVariableAssigner {
public:
    // A later binding of the same name replaces the earlier one. Returning true marks the binding
    // as taken.
    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, Node* node) override {
        members[name] = node;
        return true;
    }
    bool onAssignZUVCustomProperty(engine::Ref*, const std::string& name, const Value& value) override {
        custom[name] = value;
        return true;
    }
    // The nodes are held as plain pointers without a reference, so they are good only while the
    // tree that was read is alive.
    std::map<std::string, Node*> members;
    engine::ValueMap custom;
};

class UIFileReaderTest : public uifile_test::UIFileTest {
protected:
    // all_kinds with sprites that take custom properties, an owner and a reader assigner.
    Node* readAllKinds() {
        zuvream::NodeLoaderLibrary* library = zuvream::NodeLoaderLibrary::create();
        // This has to come before the defaults, because the first registration of a name stays.
        // The other way round the default sprite loader would win, the nodes would be plain
        // sprites, and the custom properties would not be recorded.
        library->registerNodeLoader("Sprite", PropertySpriteLoader::create());
        library->registerDefaultNodeLoaders();
        owner = keep(uifile_test::RecordingOwner::create());
        // The reader gets the assigner by address. It is a member of the fixture, so it is there
        // for the whole test.
        reader = keep(zuvream::ZUVReader::create(library, &assigner));
        // The size is the container for the root's children: percentages and corners in the
        // expected values are worked out from 640 x 1136.
        return keep(reader->readNodeGraphFromFile("all_kinds", owner, Size(640, 1136)));
    }
    template <class T>
    T* child(Node* root, int tag) {
        return dynamic_cast<T*>(root->getChildByTag(tag));
    }

    // Both pointers are null until readAllKinds() has run, and the checks that use them depend on
    // that call.
    uifile_test::RecordingOwner* owner = nullptr;
    zuvream::ZUVReader* reader = nullptr;
    ReaderAssigner assigner;
};

TEST_F(UIFileReaderTest, EveryDefaultNodeKindTakesItsProperties) {
    // The capture starts before the read, since the messages checked at the end of the test are
    // logged while the file is being read.
    engine::LogCapture log;
    Node* root = readAllKinds();
    ASSERT_NE(root, nullptr);
    auto* layer = dynamic_cast<engine::Layer*>(root);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(root->getContentSize(), Size(640, 1136));
    EXPECT_TRUE(layer->isTouchEnabled());
    // These are the tags 11 to 18 and 21 to 29. The items 19 and 20 hang below the menu, 171
    // belongs to the scroll view's container and 281 to the badge.
    EXPECT_EQ(root->getChildrenCount(), 17u);

    engine::SpriteFrame* star =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("uifix_star.png");
    // Each check is a function of its own, so an ASSERT that fails inside it leaves only that
    // check, and the loop goes on to the next node.
    struct Case {
        const char* shows;
        int tag;
        std::function<void(Node*)> check;
    };
    const Case cases[] = {
        {"sprite: base settings, frame, flip, blend", 11,
         [&](Node* n) {
             auto* s = dynamic_cast<engine::Sprite*>(n);
             ASSERT_NE(s, nullptr);
             EXPECT_EQ(s->getPosition(), Vec2(10, 1116));  // corner 1: from the top of a 1136 parent
             EXPECT_EQ(s->getAnchorPoint(), Vec2(0.25f, 0.75f));
             EXPECT_EQ(s->getScaleX(), 2.f);
             EXPECT_EQ(s->getScaleY(), 3.f);
             EXPECT_EQ(s->getRotation(), 30.f);
             EXPECT_EQ(s->getSkewX(), 5.f);
             EXPECT_EQ(s->getSkewY(), 6.f);
             EXPECT_EQ(s->getOpacity(), 128);
             EXPECT_EQ(s->getColor(), engine::Color3B(10, 20, 30));
             // The frames are compared by texture, so the sprite need not return the very frame
             // object that the cache holds.
             EXPECT_EQ(s->getSpriteFrame()->getTexture(), star->getTexture());
             EXPECT_TRUE(s->isFlippedX());
             EXPECT_FALSE(s->isFlippedY());
             EXPECT_EQ(s->getBlendFunc().src, 770u);
             EXPECT_EQ(s->getBlendFunc().dst, 771u);
         }},
        {"colour layer", 12,
         [](Node* n) {
             auto* l = dynamic_cast<engine::LayerColor*>(n);
             ASSERT_NE(l, nullptr);
             EXPECT_EQ(l->getColor(), engine::Color3B(0, 0, 255));
             EXPECT_EQ(l->getBlendFunc().dst, 1u);
             EXPECT_TRUE(l->isAccelerometerEnabled());
         }},
        {"gradient layer", 13,
         [](Node* n) {
             auto* l = dynamic_cast<engine::LayerGradient*>(n);
             ASSERT_NE(l, nullptr);
             EXPECT_EQ(l->getStartColor(), engine::Color3B(255, 0, 0));
             EXPECT_EQ(l->getEndColor(), engine::Color3B(0, 255, 0));
             EXPECT_EQ(l->getStartOpacity(), 10);
             EXPECT_EQ(l->getEndOpacity(), 20);
             EXPECT_EQ(l->getVector(), Vec2(1, 0));
         }},
        {"bitmap-font label keeps the text as written", 14,
         [](Node* n) {
             auto* l = dynamic_cast<engine::Label*>(n);
             ASSERT_NE(l, nullptr);
             EXPECT_EQ(l->getString(), "Level 7");
         }},
        {"TTF label with a missing font file uses a system font", 15,
         [](Node* n) {
             auto* l = dynamic_cast<engine::Label*>(n);
             ASSERT_NE(l, nullptr);
             // With no font file found, the name from the file is kept as the system font's name
             // and the size goes to the system font size, not to the TTF configuration.
             EXPECT_EQ(l->getSystemFontName(), "NoSuchFace");
             EXPECT_EQ(l->getSystemFontSize(), 24.f);
             EXPECT_EQ(l->getString(), "Hello");
             EXPECT_EQ(l->getHorizontalAlignment(), engine::TextHAlignment::RIGHT);
             EXPECT_EQ(l->getDimensions(), Size(200, 50));
         }},
        {"nine-slice size comes from preferedSize, not contentSize", 16,
         [](Node* n) {
             auto* s = dynamic_cast<engine::Scale9Sprite*>(n);
             ASSERT_NE(s, nullptr);
             EXPECT_EQ(s->getPreferredSize(), Size(120, 40));
             EXPECT_NE(s->getContentSize(), Size(999, 999));
             EXPECT_EQ(s->getInsetLeft(), 4.f);
             EXPECT_EQ(s->getInsetBottom(), 6.f);
             EXPECT_EQ(s->getAnchorPoint(), Vec2(0, 0));
         }},
        {"scroll view: contentSize is the view size, container from an embedded file", 17,
         [](Node* n) {
             auto* v = dynamic_cast<engine::ScrollView*>(n);
             ASSERT_NE(v, nullptr);
             // The view size is what the file gives as the node's content size; the scrolled
             // content sits in the container, whose size is a separate matter.
             EXPECT_EQ(v->getViewSize(), Size(300, 400));
             EXPECT_EQ(v->getDirection(), engine::ScrollView::Direction::VERTICAL);
             EXPECT_TRUE(v->isClippingToBounds());
             EXPECT_TRUE(v->isBounceable());
             ASSERT_NE(v->getContainer(), nullptr);
             // Finding tag 171 shows that the container really holds the embedded file's tree and
             // is not an empty node made by the scroll view.
             EXPECT_NE(v->getContainer()->getChildByTag(171), nullptr);
         }},
        {"menu starts with no size", 18,
         [](Node* n) {
             ASSERT_NE(dynamic_cast<engine::Menu*>(n), nullptr);
             EXPECT_EQ(n->getContentSize(), Size(0, 0));
         }},
        {"control button: per-state settings, disabled is state 4", 21,
         [this](Node* n) {
             auto* b = dynamic_cast<engine::ControlButton*>(n);
             ASSERT_NE(b, nullptr);
             EXPECT_EQ(b->getTitleForState(engine::Control::State::NORMAL), "Go");
             EXPECT_EQ(b->getTitleColorForState(engine::Control::State::DISABLED), engine::Color3B(9, 8, 7));
             EXPECT_EQ(b->getTitleTTFSizeForState(engine::Control::State::HIGHLIGHTED), 30.f);
             EXPECT_EQ(b->getPreferredSize(), Size(100, 60));
             EXPECT_FLOAT_EQ(b->getScaleRatio(), 1.2f);
             EXPECT_TRUE(b->getZoomOnTouchDown());
             EXPECT_EQ(b->getLabelAnchorPoint(), Vec2(0, 1));
             // The event is sent by hand, with no touch involved, to show that the binding in the
             // file reaches the owner. The owner is made anew by readAllKinds(), so its list holds
             // this one event, whose value is 32.
             b->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
             EXPECT_EQ(owner->goEvents, std::vector<int>{32});
         }},
        {"engine particles: texture property groups positions", 22,
         [](Node* n) {
             auto* p = dynamic_cast<engine::ParticleSystemQuad*>(n);
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(p->getLife(), 2.f);
             EXPECT_EQ(p->getLifeVar(), 0.5f);
             EXPECT_EQ(p->getSpeed(), 100.f);
             EXPECT_EQ(p->getSpeedVar(), 10.f);
             EXPECT_EQ(p->getGravity(), Vec2(0, -100));
             EXPECT_EQ(p->getEmissionRate(), 30.f);
             EXPECT_EQ(p->getStartColorVar(), engine::Color4F(0.25f, 0.25f, 0.25f, 0));
             EXPECT_EQ(p->getPositionType(), engine::ParticleSystem::PositionType::GROUPED);
         }},
        {"game particles: fields, setters, scale from the base loader", 23,
         [](Node* n) {
             auto* p = dynamic_cast<KWTCCParticleSystemQuad*>(n);
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(p->getLife(), 2.f);
             EXPECT_EQ(p->getLifeVar(), 0.5f);
             EXPECT_EQ(p->getSpeed(), 100.f);
             EXPECT_EQ(p->getSpeedVar(), 10.f);
             EXPECT_EQ(p->getGravity(), Vec2(0, -50));
             EXPECT_EQ(p->getTotalParticles(), 40);
             EXPECT_EQ(p->getEmissionRate(), 5.f);
             EXPECT_TRUE(p->isEmitFirstFrameEnabled());
             // This test steps no frames, so the counter already holds 5 after loading, the same
             // number as the emission rate.
             EXPECT_EQ(p->getEmitCounter(), 5.f);
             EXPECT_EQ(p->getScaleX(), 0.5f);
         }},
        {"frame-action sprite shows prefix + index", 24,
         [](Node* n) {
             auto* s = dynamic_cast<JQFrameActionSprite*>(n);
             ASSERT_NE(s, nullptr);
             // The file gives prefix and index separately; index 2 with the prefix "uifix_coin_"
             // leads to the frame checked next.
             EXPECT_EQ(s->getFrameIndex(), 2);
             EXPECT_TRUE(s->isFrameDisplayed(
                 engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("uifix_coin_2.png")));
         }},
        {"node button", 25,
         [](Node* n) {
             auto* b = dynamic_cast<zuvream::ZUVNodeButton*>(n);
             ASSERT_NE(b, nullptr);
             EXPECT_EQ(b->getPreferredSize(), Size(80, 30));
             EXPECT_EQ(b->getContentSize(), Size(80, 30));
             EXPECT_FALSE(b->getZoomOnTouchDown());
             EXPECT_FLOAT_EQ(b->getScaleRatio(), 1.3f);
         }},
        {"progress timer", 26,
         [](Node* n) {
             auto* t = dynamic_cast<engine::ProgressTimer*>(n);
             ASSERT_NE(t, nullptr);
             EXPECT_EQ(t->getType(), engine::ProgressTimer::Type::BAR);
             EXPECT_EQ(t->getPercentage(), 42.f);
             EXPECT_EQ(t->getMidpoint(), Vec2(0, 0.5f));
             EXPECT_EQ(t->getBarChangeRate(), Vec2(1, 0));
             ASSERT_NE(t->getSprite(), nullptr);
         }},
        {"skeleton frame leaves no animation running", 27,
         [](Node* n) {
             auto* s = dynamic_cast<engine::spine::SkeletonAnimation*>(n);
             ASSERT_NE(s, nullptr);
             // The file names are stored as given, while track 0 has no entry, which is how the
             // missing animation shows.
             EXPECT_EQ(s->getDataFile(), "uifix_missing.skel");
             EXPECT_EQ(s->getAtlasFile(), "uifix_missing.atlas");
             EXPECT_EQ(s->getCurrent(0), nullptr);
         }},
        {"embedded file: its root stands in the record's place", 28,
         [](Node* n) {
             auto* badge = dynamic_cast<engine::Sprite*>(n);
             ASSERT_NE(badge, nullptr);
             EXPECT_EQ(badge->getPosition(), Vec2(50, 60));
             EXPECT_FALSE(badge->isVisible());                           // the record's visibility
             EXPECT_EQ(badge->getColor(), engine::Color3B(10, 20, 30));  // overridable: applied
             EXPECT_EQ(badge->getOpacity(), 255);                        // not overridable: dropped
             // The embedded root brings its own children along, so tag 281 is found below the
             // badge although the outer file does not describe it.
             EXPECT_NE(badge->getChildByTag(281), nullptr);
             // An embedded file has a manager of its own, attached to its root. The badge can
             // therefore run "pulse" while the outer file's manager runs nothing.
             auto* manager = zuvream::ZUVAnimationManager::fromNode(badge);
             ASSERT_NE(manager, nullptr);
             EXPECT_EQ(manager->getRunningSequenceName(), "pulse");  // its own auto-play
             EXPECT_EQ(manager->getZUVFileName(), "uifix_badge.zuvream");
         }},
        {"units, insets and the platform byte", 29,
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), Vec2(320, 10));      // x: 50 % of 640
             EXPECT_EQ(n->getContentSize(), Size(630, 284));  // 640 - 10; 25 % of 1136
             EXPECT_EQ(n->getScaleX(), 4.f);                  // scale is set while read
             EXPECT_EQ(n->getRotation(), 0.f);                // platform 2: not applied
             EXPECT_EQ(n->getOpacity(), 99);                  // the next property reads right
         }},
    };
    for (const Case& c : cases) {
        // The trace adds the case's description to failures reported inside the check, which
        // otherwise name only a line in a lambda.
        SCOPED_TRACE(c.shows);
        Node* node = root->getChildByTag(c.tag);
        // A missing tag ends the whole test, since the checks use the node without testing it for
        // null.
        ASSERT_NE(node, nullptr);
        c.check(node);
    }
    // Properties that no loader takes are logged and skipped. The nodes checked above show that
    // the rest of the file is still read in step.
    EXPECT_TRUE(log.contains("Unexpected property: 'wobble'!"));
    EXPECT_TRUE(log.contains("Unexpected property: 'pivot'!"));  // no loader takes a PointLock
}

TEST_F(UIFileReaderTest, BindingsAndCustomPropertiesReachTheirTargets) {
    Node* root = readAllKinds();
    ASSERT_NE(root, nullptr);
    // Owner bindings, with the record's class.
    EXPECT_EQ(owner->members["hero"], root->getChildByTag(11));
    EXPECT_EQ(owner->memberClasses["hero"], "Sprite");
    EXPECT_EQ(owner->members["badge"], root->getChildByTag(28));
    // The document root is no assigner, so its binding goes to the reader's.
    EXPECT_EQ(assigner.members["backdrop"], root->getChildByTag(12));
    EXPECT_EQ(owner->members.count("backdrop"), 0u);

    auto* hero = dynamic_cast<PropertySprite*>(root->getChildByTag(11));
    // The cast succeeds only if the loader registered ahead of the defaults made this node.
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->custom["level"], Value(-7));
    EXPECT_EQ(hero->custom["speedFactor"], Value(1.5f));
    EXPECT_EQ(hero->custom["shiny"], Value(true));
    EXPECT_EQ(hero->custom["animationId"], Value(4));  // type 22 is handled as an integer
    EXPECT_EQ(hero->custom.count("tag"), 0u);          // "tag" is a setting, not custom
    EXPECT_TRUE(hero->isCascadeOpacityEnabled());      // "CascadeOpacityEnabled" = 1
    // What the node did not use goes to the reader's assigner.
    EXPECT_EQ(assigner.custom["label"], Value("gold"));
    // "level" was used by the node, so it must not turn up at the reader's assigner as well.
    // "label" reaches both, because the sprite records it and then returns false.
    EXPECT_EQ(assigner.custom.count("level"), 0u);

    // Menu items: a resolved block calls the owner; target type 0 leaves no callback.
    auto* play = dynamic_cast<engine::MenuItemImage*>(root->getChildByTag(18)->getChildByTag(19));
    auto* none = dynamic_cast<engine::MenuItemImage*>(root->getChildByTag(18)->getChildByTag(20));
    ASSERT_TRUE(play && none);
    // The disabled state comes from the file. The items are switched on by hand before activate(),
    // so that a missing call can only mean a missing callback.
    EXPECT_FALSE(play->isEnabled());
    play->setEnabled(true);
    play->activate();
    none->setEnabled(true);
    none->activate();
    // Both items were activated and the count is 1, so the item with target type 0 did not reach
    // the owner.
    EXPECT_EQ(owner->plays, 1);
}

TEST_F(UIFileReaderTest, TimelinesBaseValuesAndObjectsGoToTheManager) {
    Node* root = readAllKinds();
    ASSERT_NE(root, nullptr);
    zuvream::ZUVAnimationManager* manager = reader->getAnimationManager();
    // The manager can be reached from the reader and from the root node, and both ways lead to the
    // same object.
    EXPECT_EQ(zuvream::ZUVAnimationManager::fromNode(root), manager);
    EXPECT_EQ(manager->getRootNode(), root);
    EXPECT_EQ(manager->getOwner(), owner);
    // The file was asked for as "all_kinds"; the manager keeps the name with the extension added.
    EXPECT_EQ(manager->getZUVFileName(), "all_kinds.zuvream");

    ASSERT_EQ(manager->getSequences().size(), 2u);
    zuvream::ZUVSequence* intro = manager->getSequence(0);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->getName(), "intro");
    EXPECT_EQ(intro->getDuration(), 2.f);
    // Sequence 0 leads on to sequence 1, and that one holds -1, which is the id of neither
    // sequence, so the chain ends there.
    EXPECT_EQ(intro->getChainedSequenceId(), 1);
    EXPECT_EQ(manager->getSequence(1)->getChainedSequenceId(), -1);
    ASSERT_NE(intro->getCallbackChannel(), nullptr);
    const auto& callbacks = intro->getCallbackChannel()->getKeyframes();
    ASSERT_EQ(callbacks.size(), 2u);
    EXPECT_EQ(callbacks[0]->getTime(), 0.5f);
    // A callback keyframe's value is a list of the name and a number. A sound keyframe, checked
    // below, has a list of the file name and three floats.
    EXPECT_EQ(callbacks[0]->getValue(), Value(ValueVector{Value("onIntroHalf"), Value(2)}));
    ASSERT_NE(intro->getSoundChannel(), nullptr);
    EXPECT_EQ(intro->getSoundChannel()->getKeyframes()[0]->getValue(),
              Value(ValueVector{Value("sfx_pop.mp3"), Value(1.f), Value(0.f), Value(0.8f)}));
    EXPECT_EQ(manager->getSequence(1)->getCallbackChannel(), nullptr);
    // Auto-play -1: nothing starts by itself (the badge's id 0 did, see above).
    EXPECT_EQ(manager->getAutoPlaySequenceId(), -1);
    EXPECT_EQ(manager->getRunningSequenceName(), "");

    Node* hero = root->getChildByTag(11);
    // The base value keeps the numbers as written, followed by corner and units, and not the
    // converted position. The same node stands at (10, 1116), since corner 1 makes 1136 - 20 out
    // of the stored 20.
    EXPECT_EQ(manager->getBaseValue(hero, "position"),
              Value(ValueVector{Value(10.f), Value(20.f), Value(1), Value(0), Value(0)}));
    EXPECT_EQ(manager->getBaseValue(hero, "scale"), Value(ValueVector{Value(2.f), Value(3.f), Value(0)}));
    EXPECT_EQ(manager->getBaseValue(hero, "rotation"), Value(30.f));
    EXPECT_EQ(manager->getBaseValue(hero, "opacity"), Value(128));
    EXPECT_EQ(manager->getBaseValue(hero, "visible"), Value(true));
    // A colour is kept as a map of three integers, so it compares as a Value and not as a Color3B.
    EXPECT_EQ(manager->getBaseValue(hero, "color"),
              Value(engine::ValueMap{{"r", Value(10)}, {"g", Value(20)}, {"b", Value(30)}}));
    // A sprite frame is an object and not a Value, so the manager stores it apart from the base
    // values, under the same pair of node and property name.
    EXPECT_EQ(manager->getObject(hero, "displayFrame"),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("uifix_star.png"));
    // Not animated: no base value.
    EXPECT_TRUE(manager->getBaseValue(hero, "anchorPoint").isNull());

    // The channels are found by sequence id first and by property name second. Sequence 0 animates
    // seven properties of this node.
    const auto* sequences = manager->getNodeSequences(hero);
    ASSERT_NE(sequences, nullptr);
    ASSERT_EQ(sequences->at(0).size(), 7u);
    const auto& position = sequences->at(0).at("position")->getKeyframes();
    ASSERT_EQ(position.size(), 2u);
    EXPECT_EQ(position[1]->getEasingType(), 3);
    EXPECT_EQ(position[1]->getEasingOpt()[0], 2.5f);
    // A position keyframe holds x and y only. The corner and the units are not repeated there;
    // they stand in the base value checked above.
    EXPECT_EQ(position[1]->getValue(), Value(ValueVector{Value(30.f), Value(40.f)}));
    const auto& scale = sequences->at(0).at("scale")->getKeyframes();
    EXPECT_EQ(scale[0]->getEasingOpt()[3], 0.4f);  // easing 35 carries four values
    EXPECT_NE(sequences->at(0).at("displayFrame")->getKeyframes()[0]->getObject(), nullptr);
    EXPECT_EQ(sequences->at(1).at("rotation")->getKeyframes()[0]->getEasingType(), 36);

    // Every file of the read is in the map: this one, the panel and the badge.
    const auto& managers = reader->getAnimationManagers();
    ASSERT_NE(managers, nullptr);
    EXPECT_EQ(managers->size(), 3u);
    // The map is keyed by the root node of each file, so an embedded file's manager is found
    // through the node that took the record's place.
    EXPECT_EQ(managers->find(root), manager);
    EXPECT_NE(managers->find(root->getChildByTag(28)), nullptr);
}

TEST_F(UIFileReaderTest, CascadeOpacitySwitchReachesEveryNode) {
    // The switch has to be on before the read, because the nodes are made and set up inside
    // readFile().
    engine::EngineConfig::setOpacityCCBEnable(true);
    Node* root = readFile("all_kinds");
    ASSERT_NE(root, nullptr);
    // Every node read from the files carries a tag; the root owns a manager.
    EXPECT_TRUE(root->isCascadeOpacityEnabled());
    // A std::function is used because the lambda calls itself, which it could not do through a
    // variable declared with auto.
    std::function<void(Node*)> walk = [&](Node* node) {
        for (Node* child : node->getChildren()) {
            // The continue also skips everything below an untagged node, so only nodes reached
            // through tagged parents are checked.
            if (child->getTag() == Node::INVALID_TAG) continue;  // made by the engine, not read
            EXPECT_TRUE(child->isCascadeOpacityEnabled()) << child->getTag();
            walk(child);
        }
    };
    walk(root);
}

TEST_F(UIFileReaderTest, ByteCacheIsKeyedByFullPathAndReadOnce) {
    const std::string scratch = std::string(TEST_BUILD_DIR) + "/scratch_uifile_cache/";
    std::filesystem::create_directories(scratch);
    // The test deletes and restores its file, so it works on a copy in a scratch directory and
    // leaves the shared fixture untouched. Overwriting is allowed here in case an earlier run
    // stopped before cleaning up.
    std::filesystem::copy_file(uifile_test::kFixtureDir + "uifix_panel.zuvream",
                               scratch + "cached_panel.zuvream",
                               std::filesystem::copy_options::overwrite_existing);
    engine::FileUtils::getInstance()->addSearchPath(scratch, true);

    Node* first = readFile("cached_panel");
    ASSERT_NE(first, nullptr);
    // One file read gives one entry, which also means the cache was empty when the test began.
    EXPECT_EQ(zuvream::ZUVReader::getZUVFileCacheSize(), 1u);
    // Storage is read once: the file may go, the cached bytes still build a fresh tree.
    std::filesystem::remove(scratch + "cached_panel.zuvream");
    // Paths that were already resolved are forgotten here, so the next read has to look for the
    // file again and cannot go by the path found before.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    Node* second = readFile("cached_panel.zuvream");
    EXPECT_EQ(second, nullptr);  // the full path no longer resolves: another cache key, empty
    // The path resolves again once the file is back. No overwrite option is needed, and copy_file
    // would throw if the removal above had not worked.
    std::filesystem::copy_file(uifile_test::kFixtureDir + "uifix_panel.zuvream",
                               scratch + "cached_panel.zuvream");
    engine::FileUtils::getInstance()->purgeCachedEntries();
    Node* third = readFile("cached_panel.zuvream");
    ASSERT_NE(third, nullptr);
    // The first tree is still alive, so different addresses mean that a new tree was built and not
    // the old one handed out again.
    EXPECT_NE(third, first);
    EXPECT_EQ(third->getChildrenCount(), first->getChildrenCount());

    // A name ending in another extension keeps it in front of ".zuvream".
    zuvream::ZUVReader* reader = nullptr;
    // Here the extension is added after ".ccbi", while "cached_panel.zuvream" above was taken as
    // it stood.
    EXPECT_NE(readFile("uifix_named.ccbi", nullptr, &reader), nullptr);
    EXPECT_EQ(reader->getAnimationManager()->getZUVFileName(), "uifix_named.ccbi.zuvream");
    EXPECT_EQ(readFile(""), nullptr);
    std::filesystem::remove_all(scratch);
}

TEST_F(UIFileReaderTest, EngineResetDropsCachedBytesAndResolutionScale) {
    ASSERT_NE(readFile("uifix_panel"), nullptr);
    // The scale is moved away from 1 and the cache is known to hold an entry before the reset, so
    // the values afterwards can only come from the reset.
    zuvream::ZUVReader::setResolutionScale(2.f);
    ASSERT_EQ(zuvream::ZUVReader::getZUVFileCacheSize(), 1u);
    engine::Director::resetForTest();
    EXPECT_EQ(zuvream::ZUVReader::getZUVFileCacheSize(), 0u);
    EXPECT_EQ(zuvream::ZUVReader::getResolutionScale(), 1.f);
}

TEST_F(UIFileReaderTest, AMemberBindingWithoutOwnerBindsNothing) {
    // The file binds "hero" and "badge" to the owner and "backdrop" to the document root. With
    // nobody to take them the read must still finish and return the complete tree.
    Node* root = readFile("all_kinds");  // no owner, no assigner
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->getChildByTag(11), nullptr);
}

TEST_F(UIFileReaderTest, JSControlledFilesCollectNamesInsteadOfBinding) {
    zuvream::ZUVReader* reader = nullptr;
    Node* root = readFile("uifix_js", nullptr, &reader);
    ASSERT_NE(root, nullptr);
    // In such a file nothing is bound while reading. Names meant for the document are collected on
    // the manager and names meant for the owner on the reader, which is why the checks below
    // switch between the two.
    EXPECT_TRUE(reader->isJSControlled());
    zuvream::ZUVAnimationManager* manager = reader->getAnimationManager();
    EXPECT_EQ(manager->getDocumentControllerName(), "MainController");
    EXPECT_EQ(manager->getDocumentOutletNames(), ValueVector{Value("docOutlet")});
    // The outlet names and the outlet nodes are separate lists with one entry each here, so a name
    // and its node belong together by position.
    EXPECT_EQ(manager->getDocumentOutletNodes().size(), 1u);
    EXPECT_EQ(reader->getOwnerOutletNames(), ValueVector{Value("ownerOutlet")});
    EXPECT_EQ(manager->getDocumentCallbackNames(), ValueVector{Value("onTap")});
    // Callback names and control events are paired in the same way: "onTap" goes with 32, and the
    // owner's "onMenu" with 1.
    EXPECT_EQ(manager->getDocumentCallbackControlEvents(), ValueVector{Value(32)});
    EXPECT_EQ(reader->getOwnerCallbackNames(), ValueVector{Value("onMenu")});
    EXPECT_EQ(reader->getOwnerCallbackControlEvents(), ValueVector{Value(1)});
    // A timeline callback is collected as one string, a number and the name joined by a colon.
    EXPECT_EQ(manager->getKeyframeCallbacks(), ValueVector{Value("2:onCallFunc")});
    // The list holds root nodes, and this read gives a single one.
    EXPECT_EQ(reader->getNodesWithAnimationManagers(), std::vector<Node*>{root});
    EXPECT_EQ(manager->getRunningSequenceName(), "");  // auto-play -1
}

TEST_F(UIFileReaderTest, DamagedFilesAreLoggedAndGiveNoNode) {
    struct Case {
        const char* file;
        const char* logged;
        // False means that the whole read is given up. "uifix_self" is the exception among the bad
        // files: the read that would begin again inside itself is refused, and the outer tree is
        // still returned.
        bool givesNode;
    };
    const Case cases[] = {
        {"uifix_hostile_version", "WARNING! Incompatible ccbi file version (file: 3 reader: 2)", false},
        {"uifix_hostile_tag", "does not begin with the tag", false},
        {"uifix_hostile_type", "Unexpected property type: '31'!", false},
        {"uifix_hostile_class", "no corresponding node loader for NoSuchClass", false},
        {"uifix_self", "already being read", true},
        {"no_such_file", "", false},
    };
    for (const Case& c : cases) {
        // A new capture for each file keeps a message logged for an earlier case from satisfying a
        // later one.
        engine::LogCapture log;
        zuvream::ZUVReader* reader = nullptr;
        Node* root = readFile(c.file, nullptr, &reader);
        EXPECT_EQ(root != nullptr, c.givesNode) << c.file;
        // An empty string means that no message is expected of this case; the missing file is
        // checked by its null result alone.
        if (*c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << c.file;
        }
        // After a failed read the manager holds nothing of the dropped tree.
        if (!root) {
            // The nodes read before the failure go away with the next step, so a root still held
            // by the manager would then point to a destroyed node.
            EXPECT_EQ(reader->getAnimationManager()->getRootNode(), nullptr) << c.file;
        }
        step();  // the partial tree goes with the pool
    }
}

}  // namespace
