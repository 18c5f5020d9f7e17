/*
 * Runs the bottom navigation bar: five page buttons, a highlight that slides with the pager, and
 * badges for the shop, gift lives and guild. A tap turns the pager of the current UI scene and
 * marks the button at once. Each frame, update reads the pager back, moves the highlight and
 * changes the marked button when the target page changes, so swipes are followed too. Screen
 * members are looked up by name and may be missing, in which case the calls that need them do
 * nothing.
 */
#include "components/HomeUI/NavgationBar.h"

#include <cstdio>

#include "MMainUsedScene.h"
#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/HomeUI/HomePages.h"
#include "engine/2d/Label.h"
#include "engine/ui/Control.h"

namespace {
// The order must match the page indexes: a tap passes the button's position here to turn2page, and
// update uses the target page as an index into the buttons.
const char* const kButtonNames[NavgationBar::kButtonCount] = {"btn_shop", "btn_lives", "btn_home", "btn_guild",
                                                             "btn_ranklist"};

// Shared by all bars and kept when one is destroyed; -1 means no page has been recorded yet.
int& lastPage() {
    static int page = -1;
    return page;
}

HomePages* currentPager() {
    MMainUsedScene* scene = TQSceneMng::getInstance()->getUIScene();
    return scene ? scene->getHomePage() : nullptr;
}

// The badge's count label: its first label child.
engine::Label* countLabel(engine::Node* badge) {
    for (engine::Node* child : badge->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
    return nullptr;
}

void setCount(engine::Node* badge, const char* text) {
    if (engine::Label* label = countLabel(badge)) label->setString(text);
}

// The two looks of a button (and of its parent): tag 0 normal, tag 1 selected.
void showLook(engine::Node* node, bool selected) {
    // Buttons and their parents can both be missing, so null is accepted here.
    if (!node) return;
    if (engine::Node* normal = node->getChildByTag(0)) normal->setVisible(!selected);
    if (engine::Node* chosen = node->getChildByTag(1)) chosen->setVisible(selected);
}
}  // namespace

REGISTER_STATIC_STATE_RESET(NavgationBar);

void NavgationBar::resetForTest() { lastPage() = -1; }

int NavgationBar::lastHighlightedPage() { return lastPage(); }

NavgationBar* NavgationBar::create() {
    auto* bar = new (std::nothrow) NavgationBar();
    return bar ? engine::finishCreate(bar, bar->init()) : nullptr;
}

bool NavgationBar::init() {
    if (!QCoreLayer::init()) return false;
    QCoreLayer* screen = QCoreLayer::Layer("BottomBar");
    if (!screen) return true;  // logged by the reader; an empty bar
    addChild(screen);
    _bar = screen;
    const engine::Size size = screen->getContentSize();
    setContentSize(size);
    const engine::Vec2 anchor = screen->getAnchorPoint();
    // Offsets the screen by its anchor so its lower left corner lands on the bar's origin: anchor
    // x 0.5 and width 640 give x = 320.
    screen->setPosition(anchor.x * size.width, anchor.y * size.height);
    for (int i = 0; i < kButtonCount; ++i) {
        engine::Node* node = barMember(kButtonNames[i]);
        _buttons[i] = node;
        // A member that is not a control is still stored and can show the selected look, but it
        // takes no taps.
        if (auto* control = dynamic_cast<engine::Control*>(node))
            control->addTargetWithActionForControlEvents(
                this, static_cast<engine::Control::Handler>(&NavgationBar::onNavButtonClick),
                engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    _highlight = barMember("sp_highlight");
    engine::Node* home = _buttons[HomePage_Home].get();
    if (home && home->getParent()) _highlightTarPos = home->getParent()->getPosition();
    setHighlightButton(home);
    // Both badges start hidden and appear once a count or mark is set.
    setGiftLifeCnt(0);
    setGuildTag(false, 0);
    return true;
}

engine::Node* NavgationBar::barMember(const char* name) const {
    QCoreLayer* screen = _bar.get();
    return screen ? screen->getCcbVarByName<engine::Node>(name) : nullptr;
}

engine::Node* NavgationBar::getRedTagShop() const { return barMember("tips_shop"); }

void NavgationBar::setShopRedTag(bool visible) {
    if (engine::Node* badge = getRedTagShop()) badge->setVisible(visible);
}

void NavgationBar::setGiftLifeCnt(int count) {
    engine::Node* badge = barMember("tips_giftlife");
    if (!badge) return;
    // Zero and negative counts hide the badge and leave its old text in place.
    if (count < 1) {
        badge->setVisible(false);
        return;
    }
    badge->setVisible(true);
    if (auto* layer = dynamic_cast<QCoreLayer*>(badge)) layer->playAnim("in");
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    setCount(badge, text);
}

void NavgationBar::setGuildTag(bool mark, int count) {
    engine::Node* badge = barMember("tips_guild");
    if (!badge) return;
    // The mark wins over the count: (true, 5) shows "!", (false, 5) shows "5" and (false, 0) hides
    // the badge.
    if (mark) {
        badge->setVisible(true);
        setCount(badge, "!");
    } else if (count < 1) {
        badge->setVisible(false);
    } else {
        badge->setVisible(true);
        char text[16];
        std::snprintf(text, sizeof text, "%d", count);
        setCount(badge, text);
    }
}

void NavgationBar::setHighlightButton(engine::Node* button) {
    for (const engine::WeakRef<engine::Node>& ref : _buttons) {
        engine::Node* x = ref.get();
        if (!x) continue;
        // Each button and its parent are switched together. Passing null selects nothing and gives
        // them all the normal look.
        showLook(x, x == button);
        showLook(x->getParent(), x == button);
    }
    // The guild guide is not opened in this system: nothing to close.
}

void NavgationBar::onNavButtonClick(engine::Ref* sender, engine::Control::EventType) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node && node->getParent()) _highlightTarPos = node->getParent()->getPosition();
    for (int i = 0; i < kButtonCount; ++i) {
        if (!node || _buttons[i].get() != node) continue;
        // Without a pager the page stays, but the tapped button is still marked.
        if (HomePages* pager = currentPager()) pager->turn2page(i, false);
        setHighlightButton(node);
        return;
    }
}

void NavgationBar::onEnter() {
    QCoreLayer::onEnter();
    scheduleUpdate();
}

void NavgationBar::onExit() {
    QCoreLayer::onExit();
    unscheduleUpdate();
}

void NavgationBar::update(float) {
    HomePages* pager = currentPager();
    engine::Node* highlight = _highlight.get();
    // There is no pager while the UI scene or its home page is absent; the highlight then stays
    // where it is.
    if (!pager) return;
    if (highlight && highlight->getParent()) {
        const engine::Size parent = highlight->getParent()->getContentSize();
        // Adds half a button slot to the pager's fraction of the width: with a parent 640 wide, a
        // slot is 128, so 0.4 gives 256 + 64 = 320, the centre of the third button.
        highlight->setPosition(pager->getNormalPosX() * parent.width + parent.width / kButtonCount * 0.5f,
                               parent.height * 0.5f);
    }
    const int target = pager->getTargetPageIndex();
    // The looks are switched only when the target changes, not on every frame.
    if (target == lastPage()) return;
    lastPage() = target;
    // A target outside the buttons is remembered but leaves the current look alone.
    if (target >= 0 && target < kButtonCount) setHighlightButton(_buttons[target].get());
}

namespace {
// The constant exists for its initialiser, which registers the loader during static
// initialisation.
const bool kScreenLoader = ScreenLoaderRegistry::add<NavgationBarLoader>("NavgationBar");
}  // namespace
