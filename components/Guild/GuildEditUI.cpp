/*
 * Edits a private copy of the player's team in a popup. onNodeLoaded takes the copy, the arrows
 * and the description box change it, and refreshUI redraws the controls from it. Nothing reaches
 * the service until onClickSummit, so closing the popup without it drops the changes. A confirmed
 * update requests the team's data again and then closes the popup. newUI only loads the popup;
 * show must follow to put it on screen and fill it in.
 */
#include "components/Guild/GuildEditUI.h"

#include <cstdio>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/Guild/GuildCreateUI.h"
#include "components/Guild/GuildIcon.h"
#include "components/HomeUI/CountdownLabels.h"
#include "components/PromptBox/BustlingUI.h"
#include "components/PromptBox/ToastUI.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GuildEditUILoader>("GuildEditUI");
}  // namespace

GuildEditUI* GuildEditUI::newUI() {
    auto* popup = dynamic_cast<GuildEditUI*>(readScreenWith(kFileName, {}));
    if (!popup) engine::log("GuildEditUI: %s could not be read; the team cannot be edited", kFileName);
    return popup;
}

engine::EditBox* GuildEditUI::createEditBox(engine::Node* anchor) {
    return GuildCreateUI::createEditBox(anchor);
}

void GuildEditUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // The popup is modal: touches must not reach the screens beneath it while it is open.
    ModalScreen::swallowEveryTouch(this);
    if (engine::EditBox* desc = createEditBox(findMember("team_desc_input_anchor"))) {
        desc->setPlaceHolder("");
        // These calls replace defaults from the shared creator, such as its font size of 38 and
        // its single-line input.
        desc->setFontSize(32.f);
        desc->setInputMode(engine::EditBox::InputMode::ANY);
        desc->setDelegate(this);
        _descBox = desc;
    }
    // _guild is held by value, so edits here leave the module's own record untouched. It must be
    // filled before show, whose refreshUI reads it.
    _guild = GuildModule::getInstance()->getMyGuild();
    ModalScreen::fitPanel(this, "controlNode");
}

zuvream::ControlHandler GuildEditUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                   const std::string& name) {
    if (target == this) {
        using H = zuvream::ControlHandler;
        if (name == "onClickSelectIcon") return static_cast<H>(&GuildEditUI::onClickSelectIcon);
        if (name == "onClickSummit") return static_cast<H>(&GuildEditUI::onClickSummit);
        if (name == "onTypeLeftClick") return static_cast<H>(&GuildEditUI::onTypeLeftClick);
        if (name == "onTypeRightClick") return static_cast<H>(&GuildEditUI::onTypeRightClick);
        if (name == "onLevelLimitLeftCilick") return static_cast<H>(&GuildEditUI::onLevelLimitLeftCilick);
        if (name == "onLevelLimitRightClick") return static_cast<H>(&GuildEditUI::onLevelLimitRightClick);
        if (name == "onClickClose") return static_cast<H>(&GuildEditUI::onClickClose);
    }
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

// The callback is kept for close, which runs it whether the player closes the popup or an update
// succeeds.
void GuildEditUI::show(const std::function<void()>& closeCallback) {
    _closeCallback = closeCallback;
    playAnim("open");
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    refreshUI();
}

// Writes every control from the copy, the description box included, so a change has to be in
// _guild before this runs or it is overwritten on screen.
void GuildEditUI::refreshUI() {
    char limit[16];
    std::snprintf(limit, sizeof(limit), "%d", _guild.guild_level_limit);
    CountdownLabels::setLabel(this, "lbl_team_type", _guild.guild_type == 0 ? "Open" : "Close");
    CountdownLabels::setLabel(this, "lbl_level_limit", limit);
    CountdownLabels::setLabel(this, "guild_name", _guild.guild_name);
    if (engine::EditBox* desc = _descBox.get()) desc->setText(_guild.guild_desc);
    if (auto* badge = getCcbVarByName<GuildIcon>("guild_icon")) badge->setInfo(_guild.guild_icon);
}

void GuildEditUI::switchType() {
    _guild.guild_type = _guild.guild_type == 0 ? 1 : 0;
    refreshUI();
}

void GuildEditUI::onLevelLimitRightClick(engine::Ref*, engine::Control::EventType) {
    // The reference makes the step act on the copy itself. The order is 0, 50, 100, 0, and a limit
    // outside these values moves to 50.
    int& limit = _guild.guild_level_limit;
    limit = limit == 0 ? 50 : limit == 50 ? 100 : limit == 100 ? 0 : 50;
    refreshUI();
}

void GuildEditUI::onLevelLimitLeftCilick(engine::Ref*, engine::Control::EventType) {
    int& limit = _guild.guild_level_limit;
    // Runs the cycle the other way, 0 to 100 to 50 to 0, with the same fallback of 50.
    limit = limit == 0 ? 100 : limit == 100 ? 50 : limit == 50 ? 0 : 50;
    refreshUI();
}

// Applies the create form's filter, so both forms accept the same characters. The text is only
// rewritten when a character was dropped.
void GuildEditUI::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    if (!box || box != _descBox.get()) return;
    const std::string kept = GuildCreateUI::keepAcceptedChars(text);
    if (kept == text) return;
    ToastUI::getInstance()->show(GuildCreateUI::kBadCharText);
    box->setText(kept);
}

// Stores the finished text in the copy, from which it is sent. Without this, the next tap on a
// type or limit arrow would put the old description back in the box.
void GuildEditUI::editBoxReturn(engine::EditBox* box) {
    if (box && box == _descBox.get()) _guild.guild_desc = box->getText();
}

// Sends the description, type and level limit from the copy; the name and badge are shown in the
// popup but are not part of the request.
void GuildEditUI::onClickSummit(engine::Ref*, engine::Control::EventType) {
    const int32_t busy = BustlingUI::getInstance()->show("processing ...");
    // The answer may arrive after the popup has left, so the callback reaches it weakly and
    // otherwise works through the singletons.
    engine::WeakRef<GuildEditUI> self(this);
    GuildModule::getInstance()->c2s_guildUpdateInfo(_guild.guild_desc, _guild.guild_type,
                                                    _guild.guild_level_limit, [self, busy](bool ok) {
                                                        BustlingUI::getInstance()->close(busy);
                                                        // On failure the popup and its copy stay as they
                                                        // are, so the player can submit again.
                                                        if (!ok) {
                                                            ToastUI::getInstance()->show(kUpdateFailedText);
                                                            return;
                                                        }
                                                        ToastUI::getInstance()->show(kUpdatedText);
                                                        // Requested before the popup is looked up, so the
                                                        // data is fetched again even if the popup has
                                                        // already gone.
                                                        GuildModule::getInstance()->c2s_guildGetInfo(nullptr);
                                                        if (GuildEditUI* popup = self.get()) popup->close();
                                                    });
}

void GuildEditUI::close() {
    // Taking the callback out before calling it makes it run once, even if it calls close itself.
    std::function<void()> callback = std::move(_closeCallback);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    _closeCallback = nullptr;
    if (callback) callback();
    // A repeated close stops here, so the timeline is not restarted and removal is not scheduled
    // twice.
    if (_closing) return;
    _closing = true;
    playAnim("close");
    // Removal waits for the length of the "close" timeline; removing the popup at once would cut
    // the animation off.
    CoreFunc::delayNodeFunction([this] { removeFromParent(); }, this, getAnimTime("close"));
}
