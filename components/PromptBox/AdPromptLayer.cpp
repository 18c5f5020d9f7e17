/*
 * Loads the prompt's screen, fills in its texts and turns either button into one shared closing
 * path. A tap goes through answer, which starts the "close" animation; when that animation ends
 * the layer asks AdPromptController to remove it. The layer never removes itself, so the
 * controller's held pointer and the banner are handled in one place.
 */
#include "components/PromptBox/AdPromptLayer.h"

#include "GameBridge.h"
#include "GetText.h"
#include "ccb/ModalScreen.h"
#include "components/PromptBox/AdPromptController.h"
#include "components/PromptBox/MemberAssert.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr const char* kSource = "components/PromptBox/kvAdPromptLayer";
}  // namespace

// A screen that fails to read, or whose root is of another type, comes out of the cast as null.
AdPromptLayer* AdPromptLayer::Layer() {
    auto* popup = dynamic_cast<AdPromptLayer*>(
        readScreenWith(std::string(kFileName) + ".zuvream", {{kFileName, AdPromptLayerLoader::create()}}));
    if (!popup) engine::log("ad prompt: its screen %s did not read", kFileName);
    return popup;
}

void AdPromptLayer::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
    GetText* texts = GetText::shared();
    struct Text {
        engine::Label* label;
        const char* name;
        const char* key;
    };
    // The labels were bound by onAssignZUVMemberVariable while the file was read. One that is
    // missing is logged and the others still get their text.
    for (const Text& t : {Text{_helpLabel.get(), "lbHelp", "1087"}, Text{_infoLabel.get(), "lbInfo", "1086"},
                          Text{_closeAdLabel.get(), "lbCloseAd", "1088"}}) {
        if (t.label)
            t.label->setString(texts->getStr(t.key));
        else
            engine::log("ccb无这个变量%s", t.name);
    }
    umEvent("AdPromptOpen");
}

void AdPromptLayer::onEnter() {
    QCoreLayer::onEnter();
    // Tied to entering the scene, so a prompt that was loaded but never added leaves the banner
    // alone; AdPromptController::close moves it back.
    SetBannerOffsetForPosition(kBannerPosition);
}

// The shared part of both answers. It only starts the closing animation; the removal waits for
// completedAnimationSequenceNamed. Setting the count to 0 changes the number kept in
// AdPromptController.
void AdPromptLayer::answer(engine::Ref* sender) {
    if (auto* button = dynamic_cast<engine::Control*>(sender)) button->setEnabled(false);
    playAnim(kAnimClose);
    AdPromptController::getInstance()->adPromptCount(0);
}

void AdPromptLayer::onHelpClick(engine::Ref* sender, engine::Control::EventType) {
    answer(sender);
    umEvent("AdPromptHelpUs");
}

void AdPromptLayer::onCloseAdClick(engine::Ref* sender, engine::Control::EventType) {
    AdPromptController::getInstance()->closeCurrentDayAd();
    answer(sender);
    umEvent("AdPromptCloseAd");
}

void AdPromptLayer::completedAnimationSequenceNamed(const std::string& name) {
    retain();  // the close removes the prompt
    QCoreLayer::completedAnimationSequenceNamed(name);
    // The identity check keeps a layer the controller does not hold from closing another prompt
    // that it does.
    if (name == kAnimClose && AdPromptController::getInstance()->getLayer() == this)
        AdPromptController::getInstance()->close();
    // Balances the retain above; the layer may be destroyed here, so nothing may use a member
    // after it.
    release();
}

// The prompt answers through controls only, so no menu item name resolves.
zuvream::MenuHandler AdPromptLayer::onResolveZUVCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

zuvream::ControlHandler AdPromptLayer::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                     const std::string& name) {
    if (target == this) {
        using H = zuvream::ControlHandler;
        if (name == "onHelpClick") return static_cast<H>(&AdPromptLayer::onHelpClick);
        if (name == "onCloseAdClick") return static_cast<H>(&AdPromptLayer::onCloseAdClick);
    }
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

// Binds the screen's named nodes to the weak members. The base class is asked in either case, and
// its result is what the reader gets.
bool AdPromptLayer::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name,
                                              engine::Node* node) {
    if (target == this) {
        if (name == "lbHelp") MemberAssert::bind(_helpLabel, node, kSource, __LINE__);
        if (name == "lbCloseAd") MemberAssert::bind(_closeAdLabel, node, kSource, __LINE__);
        if (name == "lbInfo") MemberAssert::bind(_infoLabel, node, kSource, __LINE__);
        if (name == "btnHelp") MemberAssert::bind(_helpButton, node, kSource, __LINE__);
        if (name == "btnCloseAd") MemberAssert::bind(_closeAdButton, node, kSource, __LINE__);
    }
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}
