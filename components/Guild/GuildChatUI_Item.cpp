/*
 * Sets a row's label by name, doing nothing when the screen or label is missing.
 */
#include "components/Guild/GuildChatUI_Item.h"

#include "engine/2d/Label.h"

void GuildChatUI_Item::setLabel(const char* name, const std::string& text) const {
    if (QCoreLayer* screen = _screen.get())
        if (auto* label = screen->getCcbVarByName<engine::Label>(name)) label->setString(text);
}
