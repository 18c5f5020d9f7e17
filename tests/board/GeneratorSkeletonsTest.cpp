// The taichi generator's skeletons as the level loader builds them from the
// sample data: the held item rides the rabbit's hand slot, a hit's effect plays
// at the basket's particle bone, and skeletons without that slot or bone still
// give a generator that holds, throws and shows its hits.
#include "BoardFixture.h"
#include "common/support/spine/QCoreSpine.h"
#include "common/support/spine/SpineCache.h"
#include "components/Bubbles/MTaichiGeneratorBubble.h"
#include "components/Bubbles/MTwoColorBubble.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"
#include "CoreFunc.h"
#include "core/board/MMap.h"
#include "engine/2d/MotionStreak.h"
#include "engine/base/Director.h"

namespace boardtest {
namespace {

// Template 180 is a taichi generator: its head at the cell, two covered cells below.
const std::vector<std::string> kBoard = {" 180 . . . . . . . . .", ". . . . . . . . . . .",
                                         " R B . . . . . . . ."};

// Loads boards with a taichi generator, starts throws and hits directly through generatBubble and
// onBeingHit, and steps frames to see where the held item and the effects end up. Positions of
// effects are compared after conversion through world space, because skeletons, board and effects
// have different parents. Effects are recognised by file name, with hit effects on the
// board-effect holder and landing effects anywhere in the running scene. The skeleton cache is
// shared between tests, so it is emptied before and after each one, and replacement skeletons must
// be written before loadBoard builds the generators.
class GeneratorSkeletonsTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Without this, a skeleton cached by an earlier test could be used in place of the file
        // this test expects.
        SpineCache::resetForTest();
        GameModelController::getInstance()->newGameModel();
        GameCenterController::resetForTest();
    }
    void TearDown() override {
        BoardFixture::TearDown();
        // Skeletons a test put in front of the sample data go with it.
        SpineCache::resetForTest();
    }

    // A skeleton file in front of the sample one of the same name.
    void shadowSkeleton(const std::string& name, const std::string& text) const {
        test_support::writeFreshFile(scratch() + name + ".skel", text);
        // File lookups are remembered, so a name already resolved to the sample file would keep
        // leading there without this purge.
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    static MTaichiGeneratorBubble* generatorAt(int column, int row) {
        // Gives null for an empty cell as well as for a bubble of another kind, so callers assert
        // on the result.
        return dynamic_cast<MTaichiGeneratorBubble*>(at(column, row));
    }
    // A node's point in the board layer's space.
    static engine::Vec2 onBoard(const engine::Node* node, const engine::Vec2& local) {
        // local is a point in node's own space. To convert a node's own position, pass its parent
        // as node, as the basket fallback test does.
        return board()->getBubbleLayer()->convertToNodeSpace(node->convertToWorldSpace(local));
    }
    static engine::Vec2 boneOnBoard(QCoreSpine* spine, const char* bone) {
        // Bone positions are derived from the pose and are stale until this runs. A bone's "world"
        // is the skeleton's own space, hence the further conversion to the board.
        spine->updateWorldTransform();
        return onBoard(spine, spine->findBone(bone)->getWorldPosition());
    }
    // The hit effects playing on the board-effect holder.
    static std::vector<CreateBubbleItem*> hitEffects() {
        std::vector<CreateBubbleItem*> found;
        for (engine::Node* child :
             AnimationController::getInstance()->getAnimationBubbleNode()->getChildren())
            if (auto* item = dynamic_cast<CreateBubbleItem*>(child);
                item && item->getFileName() == "ef_taichi_generator_exp_2")
                found.push_back(item);
        return found;
    }
    // Steps frames until done answers true, at most seconds' worth.
    template <class Done>
    static bool framesUntil(Done done, float seconds) {
        // The condition is tested before each step, so nothing is stepped if it already holds, and
        // stepping stops in the first frame where it does. A limit of 3 s allows 180 frames; the
        // return tests once more to cover the last one.
        for (int i = 0; i < static_cast<int>(seconds * 60.f) && !done(); ++i) stepFrames(1);
        return done();
    }
    static void expectNear(const engine::Vec2& got, const engine::Vec2& want, const char* what) {
        EXPECT_NEAR(got.x, want.x, 0.01f) << what;
        EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    }
};

TEST_F(GeneratorSkeletonsTest, TheHeldItemRidesTheRabbitsHandAsTheThrowSwingsIt) {
    loadBoard(kBoard);
    GameModelController::getInstance()->setLevelsColor(1 | 2);
    MTaichiGeneratorBubble* generator = generatorAt(0, 0);
    ASSERT_NE(generator, nullptr);
    QCoreSpine* rabbit = generator->getRabbit();
    QCoreSpine* held = generator->getHeldItem();
    ASSERT_TRUE(rabbit && held && generator->getBasket()) << "the sample data has all three skeletons";
    EXPECT_EQ(held->getParent(), rabbit);
    EXPECT_FALSE(held->isVisible());
    stepFrames(1);
    const engine::spine::Bone* hand = rabbit->findBone("bone_ball");
    ASSERT_NE(hand, nullptr);
    const engine::Vec2 rest = hand->getWorldPosition();
    // The held item is a child of the rabbit, so its position and the bone's are in the same space
    // and compare without conversion.
    expectNear(held->getPosition(), rest, "on the hand at rest");

    generator->generatBubble(0.f, at(0, 2));
    EXPECT_TRUE(held->isVisible()) << "shown in the hand for the throw";
    // A quarter into the wind-up: the throw animation has moved the hand.
    stepFrames(9);
    ASSERT_NE(rabbit->getRunningAnimName(0), nullptr);
    // rfind with start 0 returns 0 only when the name begins with "t_", which accepts a throw in
    // any direction.
    EXPECT_EQ(std::string(rabbit->getRunningAnimName(0)).rfind("t_", 0), 0u) << rabbit->getRunningAnimName(0);
    const engine::Vec2 swung = hand->getWorldPosition();
    // Guards the next check: if the hand had not moved, an item left at its resting place would
    // pass as well.
    EXPECT_GT(std::abs(swung.x - rest.x) + std::abs(swung.y - rest.y), 2.f) << "the hand moved";
    expectNear(held->getPosition(), swung, "still on the hand");
    stepFrames(240);
    EXPECT_FALSE(generator->isBusy());
}

TEST_F(GeneratorSkeletonsTest, AHitShowsItsEffectAtTheBasketsParticleBoneOnTheBoard) {
    loadBoard(kBoard);
    MTaichiGeneratorBubble* generator = generatorAt(0, 0);
    ASSERT_NE(generator, nullptr);
    QCoreSpine* basket = generator->getBasket();
    ASSERT_NE(basket, nullptr);
    stepFrames(1);
    const engine::Vec2 bone = boneOnBoard(basket, "bone_particle");
    const engine::Vec2 head = generator->getPosition();
    // An effect wrongly placed at the head cell would be more than 10 points off and so fail the
    // 0.01 tolerance below.
    EXPECT_GT(std::abs(bone.x - head.x) + std::abs(bone.y - head.y), 10.f) << "the bone is off the head cell";

    generator->onBeingHit(0.f);
    stepFrames(1);
    const std::vector<CreateBubbleItem*> effects = hitEffects();
    ASSERT_EQ(effects.size(), 1u);
    expectNear(effects[0]->getPosition(), bone, "at the bone, in the board layer's space");
    EXPECT_EQ(generator->getHitCount(), 1);
}

// Skeletons of the right names that lack the hand slot and the particle bone.
TEST_F(GeneratorSkeletonsTest, WithoutTheHandSlotOrTheParticleBoneItFallsBackAndSaysSoOnce) {
    // Only the root bone is left, but the idle, throw and hit animations keep their names, so the
    // generator can still play them.
    shadowSkeleton("taichi_generator_rabbit",
                   R"({"bones": [{"name": "root"}], "animations": [{"name": "normal_1", "duration": 1.0},
                       {"name": "t_bottom", "duration": 0.8}, {"name": "t_up", "duration": 0.8},
                       {"name": "t_lt", "duration": 0.8}, {"name": "t_rt", "duration": 0.8},
                       {"name": "hit_short", "duration": 0.5}]})");
    // The basket bone stays, set off from the root, while bone_particle is absent; the three skins
    // are still there for the basket to wear.
    shadowSkeleton("taichi_generator_basket",
                   R"({"bones": [{"name": "root"}, {"name": "basket", "parent": "root", "x": -14, "y": 6}],
                       "skins": [{"name": "skin_normal"}, {"name": "skin_damage_1"}, {"name": "skin_damage_2"}],
                       "animations": [{"name": "hit_short", "duration": 0.5}]})");
    // Opened before the board is loaded, because the missing slot is reported while the generators
    // are being built.
    engine::LogCapture log;
    loadBoard({" 180 . . 180 . . . . .", ". . . . . . . . . . .", " R B . . . . . . . ."});
    GameModelController::getInstance()->setLevelsColor(1 | 2);
    MTaichiGeneratorBubble* generator = generatorAt(0, 0);
    ASSERT_TRUE(generator && generatorAt(3, 0));
    QCoreSpine* rabbit = generator->getRabbit();
    ASSERT_TRUE(rabbit && generator->getHeldItem() && generator->getBasket());
    EXPECT_EQ(generator->getHeldItem()->getParent(), rabbit) << "held by the rabbit itself";
    const auto linesWith = [&log](const char* text) {
        // Counts lines containing the text, so a second report from the other generator would
        // raise the result to 2.
        int n = 0;
        for (const std::string& line : log.lines()) n += line.find(text) != std::string::npos;
        return n;
    };
    EXPECT_EQ(linesWith("has no slot bone_ball"), 1) << "two generators, one line";

    stepFrames(1);
    std::vector<engine::Vec2> baskets;
    for (MTaichiGeneratorBubble* g : {generator, generatorAt(3, 0)}) {
        const QCoreSpine* basket = g->getBasket();
        // The position is in the parent's space, so the parent does the converting. It is taken
        // before the hit, as the place where the effect should appear without a particle bone.
        baskets.push_back(onBoard(basket->getParent(), basket->getPosition()));
        g->onBeingHit(0.f);
    }
    stepFrames(1);
    const std::vector<CreateBubbleItem*> effects = hitEffects();
    ASSERT_EQ(effects.size(), 2u);
    for (const engine::Vec2& at : baskets) {
        // The order of the effects on the holder is not relied on: each basket only needs some
        // effect within 0.01 of it.
        const bool shown = std::any_of(effects.begin(), effects.end(), [&at](const CreateBubbleItem* e) {
            return e->getPosition().distance(at) < 0.01f;
        });
        EXPECT_TRUE(shown) << "an effect at the basket (" << at.x << ", " << at.y << ")";
    }
    EXPECT_EQ(linesWith("has no bone bone_particle"), 1);

    // The hits' throws still land and convert their targets.
    stepFrames(600);
    EXPECT_FALSE(generator->isBusy());
    int converted = 0;
    for (int column : {0, 1})
        converted += dynamic_cast<MTwoColorBubble*>(BoardFixture::at(column, 2)) != nullptr;
    // One converted target is enough, so the result does not depend on which bubble each throw
    // picks.
    EXPECT_GE(converted, 1);
}

// Every node of a kind below root, depth first.
template <class T>
void collect(engine::Node* root, std::vector<T*>& out);
// Includes root itself and adds to out without clearing it, so a caller wanting a fresh list
// passes an empty vector. A null root adds nothing.
template <class T>
void collect(engine::Node* root, std::vector<T*>& out) {
    if (!root) return;
    if (auto* node = dynamic_cast<T*>(root)) out.push_back(node);
    for (engine::Node* child : root->getChildren()) collect(child, out);
}

TEST_F(GeneratorSkeletonsTest, AThrowTrailsAStreakOfItsColourAndLandsInItsEffect) {
    loadBoard(kBoard);
    // Two colour bits leave the level two colours, so a throw at a red bubble can only bring blue.
    GameModelController::getInstance()->setLevelsColor(1 | 2);
    MTaichiGeneratorBubble* generator = generatorAt(0, 0);
    ASSERT_NE(generator, nullptr);
    MBubble* red = at(0, 2);
    ASSERT_NE(red, nullptr);
    // Kept as a value before the throw, because the landing converts the target and the red bubble
    // should not be read after that.
    const engine::Vec2 cell = red->gridLocation();
    generator->generatBubble(0.f, red);
    std::vector<engine::MotionStreak*> streaks;
    collect(generator, streaks);
    ASSERT_EQ(streaks.size(), 1u) << "the streak rides with the generator";
    EXPECT_EQ(streaks[0]->getColor(), engine::Color3B::BLUE) << "red's only other colour is thrown";
    // A weak reference does not keep the streak alive and turns null once it is destroyed, which
    // is how its removal is seen below.
    engine::WeakRef<engine::MotionStreak> streak(streaks[0]);

    const auto landing = [] {
        std::vector<CreateBubbleItem*> items, found;
        // Searches the whole scene, so the test does not depend on which node holds the effect.
        // The exact name match leaves out the hit effect, whose name ends in "_2".
        collect(engine::Director::getInstance()->getRunningScene(), items);
        for (CreateBubbleItem* item : items)
            if (item->getFileName() == "ef_taichi_generator_exp") found.push_back(item);
        return found;
    };
    // Stops in the first frame the effect exists, so its place and the surviving streak are
    // checked right at the landing.
    ASSERT_TRUE(framesUntil([&] { return !landing().empty(); }, 3.f)) << "the item lands in its effect";
    const std::vector<CreateBubbleItem*> effects = landing();
    ASSERT_EQ(effects.size(), 1u);
    CreateBubbleItem* effect = effects[0];
    EXPECT_EQ(effect->getRunningSequenceName(), "exp_blue");
    EXPECT_EQ(effect->getLocalZOrder(), -1);
    // The expected point takes the same steps for any cell: grid to screen, plus the layout offset
    // where one is needed, then into the space of the effect's parent.
    engine::Vec2 screen = MMap::grid2ScreenLocation(cell);
    if (CoreFunc::isNeedLayout()) screen.y += CoreFunc::getLayout();
    expectNear(effect->getPosition(), effect->getParent()->convertToNodeSpace(screen), "at the target cell");
    EXPECT_NE(streak.get(), nullptr) << "the streak stays through the landing";

    // Once the generator is no longer busy, both the streak and the landing effect must already be
    // gone.
    ASSERT_TRUE(framesUntil([&] { return !generator->isBusy(); }, 3.f));
    EXPECT_EQ(streak.get(), nullptr) << "removed with the flying item";
    EXPECT_TRUE(landing().empty()) << "the effect removed itself";
}

}  // namespace
}  // namespace boardtest
