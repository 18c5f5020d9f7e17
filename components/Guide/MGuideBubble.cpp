/*
 * Builds a modal card from a UI file and fills it from the table row of one level. Creation loads
 * the screen, installs a touch listener on the node and wires the close buttons, while show later
 * enters the prompt layer and sets picture and text. The buttons end in close, which hands control
 * back to the caller through the stored callback. A flag set during init records whether a button
 * was found, and show relies on it before it touches the card.
 */
#include "components/Guide/MGuideBubble.h"

#include <cstdio>
#include <new>

#include "ConfigData.h"
#include "ConfigMgr.h"
#include "CoreFunc.h"
#include "GetText.h"
#include "TQSceneMng.h"
#include "ccb/QCoreLayer.h"
#include "ccb/ScreenMember.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/renderer/TextureCache.h"

MGuideBubble* MGuideBubble::create() {
    auto* card = new (std::nothrow) MGuideBubble();
    return card ? engine::finishCreate(card, card->init()) : nullptr;
}

ConfigData* MGuideBubble::table() {
    return ConfigMgr::getInstance()->getConfig(kTableFile);
}

// Rows are keyed from one and levels from zero, so index 2 looks up id 3. The two getters below
// call this first, which covers both a missing table and a missing row before they read a column.
bool MGuideBubble::hasCard(int levelIndex) {
    ConfigData* rows = table();
    return rows && rows->existId(levelIndex + 1);
}

QCoreLayer* MGuideBubble::getCardScreen() const {
    return dynamic_cast<QCoreLayer*>(_card.get());
}

bool MGuideBubble::init() {
    if (!engine::Node::init()) return false;
    QCoreLayer* card = QCoreLayer::Layer(kCardFile);
    if (card) {
        addChild(card);
        _card = card;
    }
    // Modal: nothing below the card gets a touch while it stands.
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    // The listener is tied to this node, so it takes part in touch dispatch while the node is in
    // the running scene and goes away with it.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches,
                                                                                                  this);
    // Without a screen init still succeeds, but _closable stays false, so show will run the
    // callback and leave instead of blocking the level.
    if (!card) return true;
    if (engine::Node* control = requiredMember(card, "controlNode"))
        CoreFunc::smartScaleHeightNoContentSize(control);
    // Either button is enough to make the card closable, and both lead to the same handler.
    for (const char* name : {"btn_ok", "btn_close"}) {
        if (!requiredMember(card, name)) continue;
        card->bindControlSelector(this, name,
                                  static_cast<engine::Control::Handler>(&MGuideBubble::onClickOK));
        _closable = true;
    }
    return true;
}

std::string MGuideBubble::getGuidePngFile(int levelIndex) {
    if (!hasCard(levelIndex)) return "";
    // The longest int takes 11 characters, so the name needs at most 13 + 11 + 4 characters and
    // the terminator, 29 of the 48 bytes.
    char file[48];
    std::snprintf(file, sizeof(file), "big_teaching_%d.png", table()->getInt(levelIndex + 1, "png_idx"));
    const std::string name = file;
    return name == "big_teaching_1.png" ? "big_teaching_1_1.png" : name;
}

std::string MGuideBubble::getGuideBubDesc(int levelIndex) {
    if (!hasCard(levelIndex)) return "";
    return GetText::shared()->getStrByID(table()->getInt(levelIndex + 1, "text_idx"));
}

void MGuideBubble::show(int levelIndex, std::function<void()> onClosed) {
    // Entering the layer and storing the callback come before the _closable test, because the
    // early close needs both: a parent to leave and a callback to run.
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    _onClosed = std::move(onClosed);
    if (!_closable) {
        // Modal with no way out: the level would stand still under it.
        engine::log("guide_bubble: the card of level %d has no button to close it; it closes at once",
                    levelIndex + 1);
        close();
        return;
    }
    // No null test here: _closable is set in init only after a card was loaded.
    QCoreLayer* card = getCardScreen();
    card->playAnim("open");
    if (auto* picture = dynamic_cast<engine::Sprite*>(requiredMember(card, "sp_teach"))) {
        const std::string file = getGuidePngFile(levelIndex);
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file)) {
            picture->setTexture(texture);
        } else {
            // A picture that fails to load is not fatal: the sprite keeps what it had, and the
            // text is still set.
            engine::log("guide_bubble: picture %s of level %d does not load", file.c_str(), levelIndex + 1);
        }
    }
    const std::string text = getGuideBubDesc(levelIndex);
    for (const char* name : {"lbl_desc_0", "lbl_desc_1"})
        if (auto* label = dynamic_cast<engine::Label*>(requiredMember(card, name))) label->setString(text);
}

void MGuideBubble::close() {
    // The callback or the removal may drop the last reference to this node, so it holds one itself
    // until the end.
    retain();
    // The callback is moved out and the member emptied before the call, so a close made from
    // inside the callback finds nothing to run again.
    if (std::function<void()> callback = std::move(_onClosed)) {
        _onClosed = nullptr;
        callback();
    }
    removeFromParent();
    release();
}

void MGuideBubble::onClickOK(engine::Ref*, engine::Control::EventType) {
    close();
}
