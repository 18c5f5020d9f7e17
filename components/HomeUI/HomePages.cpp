/*
 * Lays pages side by side on one strip and turns between them by sliding the strip. turn2page()
 * sets a target, and update() eases the strip towards it in each frame while the pager is in the
 * scene. setContentSize() works out the strip, backdrop and page sizes, so the pager needs its
 * size before pages are fitted or turned. Content goes into fixed slot nodes, which stay when
 * their content is removed.
 */
#include "HomePages.h"

#include <algorithm>
#include <new>

#include "components/HomeUI/HomePageItemUI.h"
#include "engine/2d/Layer.h"
#include "engine/base/Log.h"

HomePages* HomePages::create(int pageCount, float topInset, float bottomInset) {
    auto* pager = new (std::nothrow) HomePages();
    return pager ? engine::finishCreate(pager, pager->init(pageCount, topInset, bottomInset)) : nullptr;
}

// Fewer than one page makes init fail, which keeps the later divisions by the page count away from
// zero.
bool HomePages::init(int pageCount, float topInset, float bottomInset) {
    if (!engine::Node::init() || pageCount < 1) return false;
    _topInset = topInset;
    _bottomInset = bottomInset;
    _strip = engine::Node::create();
    _strip->setAnchorPoint(engine::Vec2(0.f, 0.f));
    engine::Node::addChild(_strip);
    _backdrop = engine::LayerColor::create(engine::Color4B(25, 51, 77, 0));
    _strip->addChild(_backdrop);
    for (int i = 0; i < pageCount; ++i) {
        engine::Node* page = engine::Node::create();
        page->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        page->setContentSize(_pageSize);
        // The home page lies at order 0 and the others at 1, so neighbours are drawn over it where
        // they overlap. The backdrop is also at 0 but was added earlier, so it stays behind.
        _strip->addChild(page, i == HomePage_Home ? 0 : 1);
        _pages.push_back(page);
    }
    return true;
}

void HomePages::setContentSize(const engine::Size& size) {
    engine::Node::setContentSize(size);
    // The size can be set before init has built the strip, and then there is nothing to lay out
    // yet.
    if (!_strip) return;
    const float count = static_cast<float>(_pages.size());
    const engine::Size strip(count * size.width, size.height);
    _strip->setContentSize(strip);
    _strip->setPosition(0.f, 0.f);
    // The backdrop reaches 600 units past both ends of the strip.
    _backdrop->setContentSize(engine::Size(strip.width + 1200.f, strip.height));
    _backdrop->setPosition(-600.f, 0.f);
    _pageSize = engine::Size(size.width, size.height - _topInset - _bottomInset);
    for (size_t i = 0; i < _pages.size(); ++i) {
        // Slots are anchored at their centre: with a width of 640, page 2 is centred at 640 * 2.5
        // = 1600 and covers 1280 to 1920.
        _pages[i]->setContentSize(_pageSize);
        _pages[i]->setPosition(size.width * (static_cast<float>(i) + 0.5f),
                               _bottomInset + _pageSize.height * 0.5f);
    }
}

engine::Node* HomePages::getPage(int page) const {
    return page >= 0 && page < getPageCount() ? _pages[page] : nullptr;
}

// True when the page is lower, for its width, than the design size. Scaling by height then also
// makes the design width fit.
bool HomePages::isShortPage() const {
    return _pageSize.height / _pageSize.width < kFitHeight / kFitWidth;
}

void HomePages::add2page(int page, engine::Node* node, bool fit) {
    engine::Node* slot = getPage(page);
    if (!slot || !node) {
        engine::log("home pager: no page %d of %d to add to", page, getPageCount());
        return;
    }
    slot->addChild(node);
    // Half the width and the full height put the node's anchor at the top centre of its slot, and
    // it stays there when the slot is resized.
    node->setNormalizedPosition(engine::Vec2(0.5f, 1.f));
    if (fit && isShortPage()) node->setScale(_pageSize.height / kFitHeight);
}

void HomePages::turn2page(int page, bool immediately) {
    engine::Node* slot = getPage(page);
    if (!slot) {
        engine::log("home pager: no page %d of %d to turn to", page, getPageCount());
        return;
    }
    _targetPage = page;
    const float pageWidth = _strip->getContentSize().width / static_cast<float>(_pages.size());
    // With pages 640 wide, page 2 needs the strip at -1280. A strip still without a width would
    // give 0 for every page.
    _targetPosition.x = -pageWidth * static_cast<float>(page);
    if (immediately) {
        _currentPosition = _targetPosition;
        _strip->setPosition(_currentPosition);
        const float width = _strip->getContentSize().width;
        // The position as a share of the whole strip: page 2 of 3 gives 1280 / 1920, about 0.67,
        // so the last page does not reach 1.
        _normalPosX = width > 0.f ? -_currentPosition.x / width : 0.f;
    }
    // The loop goes over a copy of the list, so a page that adds children to the slot in its
    // handler does not upset the iteration. Only direct children of the slot are told.
    const std::vector<engine::Node*> children = slot->getChildren();
    for (engine::Node* child : children)
        if (auto* item = dynamic_cast<HomePageItemUI*>(child)) item->onBeforeSwitchToThisPage();
}

engine::Size HomePages::getPageSizeForFit(int) const {
    return isShortPage() ? engine::Size(kFitWidth, kFitHeight) : _pageSize;
}

void HomePages::removePage(int page) {
    if (engine::Node* slot = getPage(page)) slot->removeAllChildren();
}

void HomePages::onEnter() {
    engine::Node::onEnter();
    scheduleUpdate();
}

void HomePages::onExit() {
    unscheduleUpdate();
    engine::Node::onExit();
}

void HomePages::update(float dt) {
    // Eases a tenth of the way per 1/100 s; a frame of 0.1 s or longer lands
    // on the target instead of overshooting it.
    const float k = std::min(10.f * dt, 1.f);
    // At 60 frames a second k is about 0.17, so a strip at 0 bound for -640 first moves to about
    // -107, then covers a sixth of the rest each frame and slows down as it arrives.
    _currentPosition.x = (1.f - k) * _currentPosition.x + k * _targetPosition.x;
    _currentPosition.y = (1.f - k) * _currentPosition.y + k * _targetPosition.y;
    // The position is written in every frame, so moving the strip directly has no lasting effect.
    _strip->setPosition(_currentPosition);
    const float width = _strip->getContentSize().width;
    _normalPosX = width > 0.f ? -_currentPosition.x / width : 0.f;
}
