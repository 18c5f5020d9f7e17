/*
 * Shows a one-off modal message in one of several styles. popup() reads a fresh screen and hands
 * it to open(), which looks up the panels and labels of each style, keeps them as weak references
 * and leaves only the chosen style's panel visible. setTitle() and setContent() write to the
 * labels of that style, so they have an effect only once open() has filled the maps. close() runs
 * the callback first and then plays "out".
 */
#include "components/Shop/ShopBuyWarning.h"

#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "engine/2d/Label.h"

namespace {

struct StyleNodes {
    ShopBuyWarnStyle style;
    const char* panel;
    const char* title;
    const char* content;  // none when the style has no content label
};

constexpr StyleNodes kStyles[] = {
    {ShopBuyWarnStyle_PurchaseSucceed, "purchase_succeed", "purchase_succeed_title",
     "purchase_succeed_content"},
    {ShopBuyWarnStyle_StarRank, "star_rank", "star_rank_title", nullptr},
};

// Does nothing when the style has no entry, when its node is gone or when the node is no label.
void setText(const std::map<ShopBuyWarnStyle, engine::WeakRef<engine::Node>>& labels, ShopBuyWarnStyle style,
             const std::string& text) {
    const auto it = labels.find(style);
    if (it == labels.end()) return;
    if (auto* label = dynamic_cast<engine::Label*>(it->second.get())) label->setString(text);
}

}  // namespace

ShopBuyWarning* ShopBuyWarning::popup(ShopBuyWarnStyle style, bool highlight,
                                      const std::function<void()>& onClose) {
    auto* message = dynamic_cast<ShopBuyWarning*>(
        readScreenWith(kFileName, {{"ShopBuyWarning", ShopBuyWarningLoader::create()}}));
    if (!message) {
        engine::log("ShopBuyWarning: %s could not be read; message %d not shown", kFileName, style);
        return nullptr;
    }
    message->open(style, highlight, onClose);
    return message;
}

void ShopBuyWarning::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
}

zuvream::ControlHandler ShopBuyWarning::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                      const std::string& name) {
    // Both names end the message in the same way.
    if (target == this && (name == "onCloseClick" || name == "onClickContinue"))
        return static_cast<zuvream::ControlHandler>(&ShopBuyWarning::onCloseClick);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void ShopBuyWarning::open(ShopBuyWarnStyle style, bool highlight, const std::function<void()>& onClose) {
    _style = style;
    _highlight = highlight;
    _onClose = onClose;
    ModalScreen::fitPanel(this, "controlNode");
    // Looks up every style, not just the chosen one, because the loop over _panels has to hide the
    // others.
    for (const StyleNodes& nodes : kStyles) {
        _panels[nodes.style] = findMember(nodes.panel);
        _titles[nodes.style] = findMember(nodes.title);
        // The star rank style gets no entry here, so setContent() finds nothing to write to.
        if (nodes.content) _contents[nodes.style] = findMember(nodes.content);
    }
    // Only the purchase style changes its look; for star rank the flag is stored but switches no
    // node.
    if (style == ShopBuyWarnStyle_PurchaseSucceed && highlight) {
        // The first entry spells out the pair type, and the list takes its element type from it.
        for (const auto& [name, shown] : {std::pair<const char*, bool>{"style_red", true},
                                          {"succeed_title_red", true},
                                          {"style_purple", false},
                                          {"succeed_title", false}}) {
            if (engine::Node* node = getCcbVarByName<engine::Node>(name)) node->setVisible(shown);
        }
    }
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    for (const auto& [panelStyle, panel] : _panels) {
        if (engine::Node* node = panel.get()) node->setVisible(panelStyle == style);
    }
    playAnim("in");
}

void ShopBuyWarning::setTitle(const std::string& text) {
    setText(_titles, _style, text);
}

void ShopBuyWarning::setContent(const std::string& text) {
    setText(_contents, _style, text);
}

void ShopBuyWarning::onCloseClick(engine::Ref*, engine::Control::EventType) {
    close();
}

void ShopBuyWarning::close() {
    // A second press while "out" plays must neither run the callback nor restart the timeline.
    if (_closing) return;
    _closing = true;
    std::function<void()> onClose = std::move(_onClose);
    _onClose = nullptr;
    // The message outlives its callback, which may open the next screen.
    retain();
    if (onClose) onClose();
    playAnim("out", nullptr, true);
    release();
}
