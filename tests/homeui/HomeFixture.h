#pragma once
// The home-screen tests: the app launched on the sample data until the home
// page stands on its pager, as the launch builds it (a fresh save's title
// starts level 1 first, which is left for the map).
#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/HomeUI/Map/MapItemLayer.h"
#include "engine/events/TouchInjector.h"
#include "scenes/ScenesFixture.h"

class HomeFixture : public ScenesFixture {
protected:
    static TQSceneMng* scenes() { return TQSceneMng::getInstance(); }
    static MMainUsedScene* home() { return scenes()->getUIScene(); }
    static MHomeLayer* page() { return home() ? home()->getMHomeLayer() : nullptr; }
    static MapItemLayer* map() { return page() ? page()->getMapItemLayer() : nullptr; }

    void launchToHomePage() {
        ASSERT_TRUE(launchToHomeScreen());
        ASSERT_NE(map(), nullptr);
        step(0.1f);
    }
    static engine::Vec2 worldOf(engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // A finger down at from, moved to to over a frame, lifted there.
    static void drag(const engine::Vec2& from, const engine::Vec2& to) {
        engine::TouchInjector* touches = engine::TouchInjector::getInstance();
        touches->touchBegan(3, from);
        frame();
        touches->touchMoved(3, to);
        frame();
        touches->touchEnded(3, to);
        frame();
    }
    // The level popup on the running scene that is not closing, or none.
    template <class Popup>
    static Popup* shown() {
        Popup* found = nullptr;
        for (engine::Node* child : director()->getRunningScene()->getChildren())
            if (auto* popup = dynamic_cast<Popup*>(child)) found = popup;
        return found;
    }
};
