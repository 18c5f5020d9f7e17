/*
 * Draws the player's own lives request, taking name and avatar from the local player data and the
 * numbers from a copy of the request.
 */
#include "components/Guild/GuildChatUI_AskLivesSender.h"

#include <cstdio>
#include <new>

#include "components/Social/HeadIcon.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/2d/ProgressTimer.h"

GuildChatUI_AskLivesSender* GuildChatUI_AskLivesSender::create() {
    auto* row = new (std::nothrow) GuildChatUI_AskLivesSender();
    return row ? engine::finishCreate(row, row->init()) : nullptr;
}

// The request is copied here, so calling refreshUI alone redraws the old numbers; new ones need
// another setInfo.
void GuildChatUI_AskLivesSender::setInfo(const ChatMsg& msg) {
    _msg = msg;
    _ask = ChatModule::getInstance()->getAskLives(msg.p1);
    refreshUI();
}

void GuildChatUI_AskLivesSender::refreshUI() {
    MPlayerData* player = MPlayerData::getInstance();
    QCoreLayer* screen = _screen.get();
    if (screen)
        if (auto* head = screen->getCcbVarByName<HeadIcon>("head_icon")) {
            head->setIconId(player->getProfileIcon());
            head->setGender(static_cast<int>(player->getGender()));
        }
    setLabel("lbl_name", player->getUserName());
    // The tiny addend keeps a request for 0 lives at 0 percent and forces floating point: 3 of 4
    // gives about 75.
    if (screen)
        if (auto* bar = screen->getCcbVarByName<engine::ProgressTimer>("progress"))
            bar->setPercentage(static_cast<float>(_ask.get_count / (_ask.ask_count + 0.0000001) * 100.0));
    char count[16];
    std::snprintf(count, sizeof(count), "%d", _ask.get_count);
    setLabel("lbl_num_left", count);
}
