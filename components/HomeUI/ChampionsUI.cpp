/*
 * Holds one shared curtain screen that is read on first use and can be shown again and again.
 * Loading attaches three spine animations to its cloth nodes, and show() and close() play them
 * together with the screen's own timelines. close() first refreshes the home page, then waits for
 * the exit timeline before it runs the callback and takes the curtain off the scene. The sprite
 * frames it loads also serve the mode's other popups.
 */
#include "components/HomeUI/ChampionsUI.h"

#include "CoreFunc.h"
#include "MMainUsedScene.h"
#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "components/HomeUI/ChampionShortcutUI.h"
#include "components/HomeUI/MHomeLayer.h"
#include "engine/2d/SpriteFrameCache.h"
#include "spine/QCoreSpine.h"

namespace {
// Returns a reference to the pointer, so getInstance() and resetForTest() work on the same slot.
ChampionsUI*& sharedSlot() {
    static ChampionsUI* curtain = nullptr;
    return curtain;
}
}  // namespace

void ChampionsUI::loadPlist() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (!frames->isSpriteFramesWithFileLoaded(kPlist)) frames->addSpriteFramesWithFile(kPlist);
}

ChampionsUI* ChampionsUI::getInstance() {
    ChampionsUI*& slot = sharedSlot();
    if (!slot) {
        loadPlist();
        slot = dynamic_cast<ChampionsUI*>(readScreenWith(kFileName, {{"ChampionsUI", ChampionsUILoader::create()}}));
        // The slot stays null after a failed read, so the next call tries again.
        if (!slot) {
            engine::log("ChampionsUI: %s could not be read", kFileName);
            return nullptr;
        }
        // This reference belongs to the slot. It keeps the curtain alive while it has no parent,
        // before show() and after close().
        slot->retain();
        REGISTER_SINGLETON_RESET(ChampionsUI);
    }
    return slot;
}

void ChampionsUI::resetForTest() {
    ChampionsUI*& slot = sharedSlot();
    // The curtain leaves its parent before the slot's reference is given up, so the scene does not
    // go on holding it.
    if (slot) slot->removeFromParent();
    engine::safeRelease(slot);
}

void ChampionsUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
    for (const char* name : {"controlNode", "cloth_left", "cloth_right", "cloth_top"})
        ModalScreen::fitPanel(this, name);
    const struct {
        const char* holder;
        bool mirrored;
        bool top;
    } curtains[] = {{"cloth_left", false, false}, {"cloth_right", true, false}, {"cloth_top", false, true}};
    // Left and right use the same skeleton, and a horizontal scale of -1 turns it round for the
    // right side. The holder node owns each spine while _spines keeps only weak references, so
    // users of the list check them. A missing holder or spine is skipped, which can leave fewer
    // than three entries.
    for (const auto& c : curtains) {
        engine::Node* holder = getCcbVarByName<engine::Node>(c.holder);
        QCoreSpine* spine = c.top ? QCoreSpine::createSpine("spine_champions_1.skel", "spine_champions.atlas")
                                  : QCoreSpine::createSpine("spine_champions", 1.f);
        if (!holder || !spine) continue;
        if (c.mirrored) spine->setScale(-1.f, 1.f);
        holder->addChild(spine);
        _spines.emplace_back(spine);
    }
}

zuvream::ControlHandler ChampionsUI::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "onClickEnter")
        return static_cast<zuvream::ControlHandler>(&ChampionsUI::onClickEnter);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void ChampionsUI::show(std::function<void()> done) {
    _done = std::move(done);
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    playAnim("in");
    for (const auto& held : _spines)
        if (QCoreSpine* spine = held.get()) spine->play("in", false);
}

void ChampionsUI::close() {
    if (MMainUsedScene* scene = TQSceneMng::getInstance()->getUIScene()) {
        if (MHomeLayer* page = scene->getMHomeLayer()) {
            // The shortcut's cached flag has to be fresh before the page is laid out, or the
            // layout would go by the old state.
            if (auto* shortcut = page->getCcbVarByName<ChampionShortcutUI>("champ_shortcut"))
                shortcut->refreshShownStatus();
            page->relocate();
        }
    }
    playAnim("out");
    for (const auto& held : _spines)
        if (QCoreSpine* spine = held.get()) spine->play("out", false);
    // The wait is as long as "out", so the curtain is still on the scene while it closes. The weak
    // reference covers a curtain destroyed in the meantime.
    engine::WeakRef<ChampionsUI> self(this);
    CoreFunc::delayNodeFunction(
        [self] {
            ChampionsUI* curtain = self.get();
            if (!curtain) return;
            // The callback is taken out of the member first, so done may set a new one through
            // show() without it being cleared afterwards.
            std::function<void()> done = std::move(curtain->_done);
            curtain->_done = nullptr;
            if (done) done();
            curtain->removeFromParent();
        },
        this, getAnimTime("out"));
}
