/*
 * Fills the rank-rise screen from two ranks and the player's data and takes it down again. popup()
 * only reads the screen, so the caller must go on to open(), which puts it on the prompt layer,
 * starts "in" and then writes the texts and the avatar. The close button is resolved by name to
 * onClickClose, which leads to close().
 */
#include "components/Social/RankRisesUI.h"

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Social/HeadIcon.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/Label.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RankRisesUILoader>("RankRisesUI");

void setText(QCoreLayer* screen, const char* name, const std::string& text) {
    // When no label comes back for the name, the text is dropped silently: a changed UI file costs
    // one text, not the popup.
    if (auto* label = screen->getCcbVarByName<engine::Label>(name)) label->setString(text);
}
}  // namespace

RankRisesUI* RankRisesUI::popup() {
    auto* popup = dynamic_cast<RankRisesUI*>(readScreenWith(kFileName, {}));
    if (!popup) engine::log("RankRisesUI: %s could not be read; the rank rise is not shown", kFileName);
    return popup;
}

void RankRisesUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
}

zuvream::ControlHandler RankRisesUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                   const std::string& name) {
    if (target == this && name == "onCloseClick")
        return static_cast<zuvream::ControlHandler>(&RankRisesUI::onClickClose);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void RankRisesUI::open(int lastRank, int newRank, const std::function<void()>& callback) {
    _closeCallback = callback;
    ModalScreen::fitPanel(this, "controlNode");
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    playAnim("in");
    // A smaller rank is better, so the old one comes first: from 7 to 4 shows 3 places gained and,
    // with one added for display, place 5.
    setText(this, "lbl_rank_delta", std::to_string(lastRank - newRank));
    setText(this, "lbl_rank_now", std::to_string(newRank + 1));
    MPlayerData* player = MPlayerData::getInstance();
    if (auto* head = getCcbVarByName<HeadIcon>("head_icon")) {
        head->setGender(static_cast<int>(player->getGender()));
        head->setIconId(player->getProfileIcon());
    }
    setText(this, "lbl_name_s", player->getUserName());
}

void RankRisesUI::close() {
    // A second tap while "out" plays ends here; otherwise the timeline would be started again with
    // the same callback.
    if (_closing) return;
    _closing = true;
    ModalScreen::closeAfterTimeline(this, "out", _closeCallback);
}
