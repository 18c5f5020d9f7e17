#pragma once
// One row of the team chat: a plain node holding the row's screen, read from
// the row kind's UI file, filled from a chat entry. Owned by its table cell.
#include <string>

#include "ccb/QCoreLayer.h"
#include "components/Guild/ChatModule.h"
#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"

class GuildChatUI_Item : public engine::Node {
public:
    // Copies the entry and redraws the row.
    virtual void setInfo(const ChatMsg& msg) = 0;
    // The row's screen; none when its UI file did not read.
    QCoreLayer* getScreen() const { return _screen.get(); }

protected:
    // Reads fileName as the row's screen (logged when it does not read).
    bool initWithFile(const char* fileName) {
        if (!engine::Node::init()) return false;
        QCoreLayer* screen = QCoreLayer::Layer(fileName);
        if (!screen) {
            engine::log("team chat: row file %s could not be read", fileName);
            return true;
        }
        addChild(screen);
        setContentSize(screen->getContentSize());
        _screen = screen;
        return true;
    }
    void setLabel(const char* name, const std::string& text) const;

    engine::WeakRef<QCoreLayer> _screen;
    ChatMsg _msg;
};
