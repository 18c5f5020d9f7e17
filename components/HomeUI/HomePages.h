#pragma once
// The home screen's horizontal pager of five pages filling the window: each
// page is a slot for a page screen; turn2page slides the strip of pages there
// with an eased motion (or jumps). Pages turn only through turn2page. Owned by
// the home scene.
#include <vector>

#include "LoadTimeDefaults.h"
#include "engine/2d/Node.h"

namespace engine {
class LayerColor;
}

enum HomePageType {
    HomePage_Shop = 0,
    HomePage_Lives = 1,
    HomePage_Home = 2,
    HomePage_Guild = 3,
    HomePage_RankList = 4,
};

class HomePages : public engine::Node {
public:
    static constexpr float kFitWidth = HomePagesDefaults::kPageWidth;
    static constexpr float kFitHeight = HomePagesDefaults::kPageHeight;

    static HomePages* create(int pageCount, float topInset, float bottomInset);
    bool init(int pageCount, float topInset, float bottomInset);

    // Sizes the pager and lays the strip, backdrop and pages out.
    void setContentSize(const engine::Size& size) override;
    // Adds node at the top centre of the page; fit scales it down on pages
    // shorter than the 640 × 930 shape.
    void add2page(int page, engine::Node* node, bool fit);
    // A page outside 0..count-1 is logged and ignored.
    void turn2page(int page, bool immediately);
    void turn2page(HomePageType page, bool immediately) { turn2page(static_cast<int>(page), immediately); }
    engine::Size getPageSize(int) const { return _pageSize; }
    engine::Size getPageSizeForFit(int) const;
    float getNormalPosX() const { return _normalPosX; }
    int getTargetPageIndex() const { return _targetPage; }
    void removePage(int page);

    int getPageCount() const { return static_cast<int>(_pages.size()); }
    engine::Node* getPage(int page) const;
    engine::Node* getStrip() const { return _strip; }

    void onEnter() override;
    void onExit() override;
    // The slide towards the target, every frame.
    void update(float dt) override;

private:
    HomePages() = default;
    bool isShortPage() const;

    float _topInset = 0.f;
    float _bottomInset = 0.f;
    engine::Size _pageSize{256.f, 256.f};
    engine::Node* _strip = nullptr;           // a child
    engine::LayerColor* _backdrop = nullptr;  // a child of the strip
    std::vector<engine::Node*> _pages;        // children of the strip
    int _targetPage = 0;
    engine::Vec2 _targetPosition;
    engine::Vec2 _currentPosition;
    float _normalPosX = 0.f;
};
