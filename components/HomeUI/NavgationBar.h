#pragma once
// The home screen's bottom bar: one button per pager page, a highlight that
// follows the pager every frame, and the shop, gifted-lives and guild badges.
// Reads the pager of the current UI scene; owns nothing but its bar screen.
#include <array>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class NavgationBar : public QCoreLayer {
public:
    static constexpr int kButtonCount = 5;

    // Public for the loader, which constructs and then sets up.
    NavgationBar() = default;
    // Constructed and set up, autoreleased; none on failure.
    static NavgationBar* create();
    bool init() override;

    engine::Node* getRedTagShop() const;
    void setShopRedTag(bool visible);
    void setGiftLifeCnt(int count);
    void setGuildTag(bool mark, int count);
    // Selected look on b (and its parent), normal look on the other buttons.
    void setHighlightButton(engine::Node* button);
    void setHighlightTarPos(const engine::Vec2& pos) { _highlightTarPos = pos; }
    const engine::Vec2& getHighlightTarPos() const { return _highlightTarPos; }
    engine::Node* getButton(int index) const { return index >= 0 && index < kButtonCount ? _buttons[index].get() : nullptr; }
    engine::Node* getHighlight() const { return _highlight.get(); }
    QCoreLayer* getBarScreen() const { return _bar.get(); }

    void onEnter() override;
    void onExit() override;
    // The highlight slides with the pager; the target page's button is selected.
    void update(float dt) override;

    // The page last highlighted by update, for every bar of the process.
    static int lastHighlightedPage();
    static void resetForTest();

private:
    void onNavButtonClick(engine::Ref* sender, engine::Control::EventType event);
    engine::Node* barMember(const char* name) const;

    engine::WeakRef<QCoreLayer> _bar;
    std::array<engine::WeakRef<engine::Node>, kButtonCount> _buttons;
    engine::WeakRef<engine::Node> _highlight;
    engine::Vec2 _highlightTarPos;
};

// Its loader hands out NavgationBar::create().
class NavgationBarLoader : public QCoreScreenLoader<NavgationBarLoader, NavgationBar> {
protected:
    engine::Node* createNode(engine::Node*, zuvream::ZUVReader*) override { return NavgationBar::create(); }
};
