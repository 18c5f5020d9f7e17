/*
 * Builds the collection book's grid and closes it. setContent loads the content screen, wraps it
 * in the scroll view and adds the input listeners, then has initList sort the gift ids into three
 * lists and lay a card for each. One running index carries through the lists and fixes each card's
 * row and column. The scroll view and content are held by weak references, so they are checked
 * before use.
 */
#include "components/Gift/ScrapBookLayer.h"

#include <algorithm>

#include "CoreFunc.h"
#include "GetText.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Gift/GiftBoxModule.h"
#include "components/Gift/ScrapBookScroll.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace {

// The registration is a side effect of this initializer; the constant itself is never read.
const bool kScreenLoader = ScreenLoaderRegistry::add<ScrapBookLayerLoader>("ScrapBookLayer");

// A null screen or a missing label is passed over, so a screen file may leave the text out.
void showText(QCoreLayer* screen, const char* name, int textId, bool shadow) {
    auto* label = screen ? screen->getCcbVarByName<engine::Label>(name) : nullptr;
    if (!label) return;
    label->setString(GetText::shared()->getStrByID(textId));
    if (shadow) label->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(2, -2));
}

}  // namespace

// The scroll view can outlive this layer, so its delegate pointer is cleared before it would
// dangle.
ScrapBookLayer::~ScrapBookLayer() {
    if (ScrollViewNew* scroll = _scroll.get()) scroll->setDelegate(nullptr);
}

// The base class's handlers win; onSoundClose resolves to an empty handler.
zuvream::CallFuncHandler ScrapBookLayer::onResolveZUVCCCallFuncSelector(engine::Ref* target,
                                                                        const std::string& name) {
    if (zuvream::CallFuncHandler handler = QCoreLayer::onResolveZUVCCCallFuncSelector(target, name)) return handler;
    if (target == this && name == "onSoundClose")
        return static_cast<zuvream::CallFuncHandler>(&ScrapBookLayer::onSoundClose);
    return nullptr;
}

void ScrapBookLayer::setContent() {
    if (engine::Node* wrap = findMember("wrap")) CoreFunc::smartScaleHeightNoContentSize(wrap);
    showText(this, "lb1", 31, true);
    QCoreLayer* content = QCoreLayer::Layer("task_scrapContainer");
    engine::Node* holder = findMember("container");
    if (content && holder) {
        // The content screen is both the container and the source of the view size. This must come
        // before initList, which changes the content's size to fit the rows.
        ScrapBookScroll* scroll = ScrapBookScroll::create(content->getContentSize(), content);
        if (scroll) {
            scroll->setDirection(engine::ScrollView::Direction::VERTICAL);
            holder->addChild(scroll);
            _scroll = scroll;
        }
        _content = content;
        showText(content, "lb1", 32, false);
        showText(content, "lb2", 33, false);
    } else {
        engine::log("collection book: no content screen task_scrapContainer or \"container\" member");
    }
    auto* touches = engine::EventListenerTouchOneByOne::create();
    // onTouchBegan accepts every touch, so with swallowing on, none reaches listeners behind the
    // book.
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    buttonClickCallBack = [this](engine::Ref* sender) { close(sender); };
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode, engine::Event*) { close(nullptr); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    initList();
    // The delegate is set only once the list is built, so no scroll callback reaches this layer
    // while cards are being added.
    if (ScrollViewNew* scroll = _scroll.get()) scroll->setDelegate(this);
}

// Fills the three lists, then places two header blocks and the cards below them. Only the lists
// are cleared here, not cards laid earlier, so it should run once for a content screen.
void ScrapBookLayer::initList() {
    _unlocked.clear();
    _inProgress.clear();
    _notStarted.clear();
    GiftBoxModule* gifts = GiftBoxModule::getInstance();
    for (int id = 0; id < gifts->getGiftCount(); ++id) {
        // Roles with no pieces to collect are left out, as are gifts that are not roles.
        if (gifts->getGiftTotalNum(id) <= 0 || !gifts->isRole(id)) continue;
        // Unlocked is tested first, so an unlocked role is listed there whatever its collected
        // number.
        if (gifts->isUnlock(id))
            _unlocked.push_back(id);
        else if (gifts->getCollectNum(id) < 1)
            _notStarted.push_back(id);
        else
            _inProgress.push_back(id);
    }
    sort();
    // The placeholders go in as id 0, which is harmless because a locked card never reads its id.
    // getNotStarted therefore returns them too.
    _notStarted.insert(_notStarted.end(), kPlaceholders, 0);

    QCoreLayer* content = _content.get();
    engine::Node* head = content ? content->getCcbVarByName<engine::Node>("block2") : nullptr;
    engine::Node* second = content ? content->getCcbVarByName<engine::Node>("block") : nullptr;
    if (!head || !second) {
        engine::log("collection book: the content screen lacks \"block2\" or \"block\"; no cards");
        return;
    }
    const float height = content->getContentSize().height;
    const float headHeight = head->getContentSize().height;
    head->setPositionY(height - headHeight * 0.5f - 100.f);
    // Distance from the content's top edge to where the first row of cards begins.
    const float top = headHeight + 100.f;
    int index = 0;
    for (const int id : _unlocked) addScroll(getCell(id, CellKind_Collected), index++, top);
    // Rounds up to a full row so the second group starts at the left: 4 unlocked cards give 6.
    // With none unlocked, 3 keeps one empty row under the first header.
    index = index == 0 ? 3 : (index + 2) / 3 * 3;
    const float secondHeight = second->getContentSize().height;
    second->setPositionY(height - top - secondHeight * 0.5f - static_cast<float>(index / 3) * kRowHeight);
    const float top2 = top + secondHeight;
    // The index advances even when getCell returns null, so a card that fails to load leaves a gap
    // and the others keep their places.
    for (const int id : _inProgress) addScroll(getCell(id, CellKind_InProgress), index++, top2);
    for (const int id : _notStarted) addScroll(getCell(id, CellKind_Locked), index++, top2);
    // With 4 unlocked, 2 in progress and 6 locked cards, the index runs 4, 6, 8, 14, which makes 5
    // rows.
    const int rows = (index + 2) / 3;
    content->setContentSize(engine::Size(content->getContentSize().width,
                                         static_cast<float>(rows) * kRowHeight + headHeight + secondHeight + 100.f));
}

void ScrapBookLayer::sort() { GiftBoxModule::sortRoles(_unlocked, _inProgress); }

QCoreLayer* ScrapBookLayer::getCell(int id, int kind) {
    // Collected and locked cards share one screen file and differ by timeline: a collected card
    // plays the one named after its id, such as "7", a locked one plays "lock".
    QCoreLayer* cell = QCoreLayer::Layer(kind == CellKind_InProgress ? "task_scarp_uncol" : "task_scarp_col");
    if (!cell) return nullptr;
    if (kind == CellKind_Locked) {
        cell->playAnim("lock");
        return cell;
    }
    cell->playAnim(std::to_string(id));
    if (kind == CellKind_InProgress) {
        GiftBoxModule* gifts = GiftBoxModule::getInstance();
        const int collected = gifts->getCollectNum(id);
        const int num = gifts->getGiftTotalNum(id);
        // 3 of 8 pieces fill the bar to 37.5.
        if (auto* bar = cell->getCcbVarByName<engine::ProgressTimer>("progress"))
            bar->setPercentage(num > 0 ? static_cast<float>(collected) / static_cast<float>(num) * 100.f : 0.f);
        if (auto* label = cell->getCcbVarByName<engine::Label>("lbNum")) label->setString(std::to_string(collected));
        if (auto* label = cell->getCcbVarByName<engine::Label>("lbTotal")) label->setString(std::to_string(num));
    }
    return cell;
}

void ScrapBookLayer::addScroll(QCoreLayer* cell, int index, float top) {
    QCoreLayer* content = _content.get();
    if (!cell || !content) return;
    const engine::Size size = cell->getContentSize();
    const float w = size.width, h = size.height;
    cell->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Index 4 is column 1, row 1, so its centre is 1.5 widths from the left and 1.5 heights below
    // top. Rows step by the card's own height while the headers step by kRowHeight, so the two
    // line up only for cards of that height.
    cell->setPosition(engine::Vec2(w * 0.5f + static_cast<float>(index % 3) * w,
                                   content->getContentSize().height - h * 0.5f - static_cast<float>(index / 3) * h -
                                       top));
    content->addChild(cell);
}

void ScrapBookLayer::close(engine::Ref* sender) {
    // Buttons and keys can both call this repeatedly; only the first call plays "out". Keys pass a
    // null sender, which the cast below turns into no button.
    if (_closing) return;
    _closing = true;
    if (auto* button = dynamic_cast<engine::Control*>(sender)) button->setEnabled(false);
    playAnim("out", nullptr, true);
}
