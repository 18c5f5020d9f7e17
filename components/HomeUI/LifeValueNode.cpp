#include "components/HomeUI/LifeValueNode.h"

#include "core/gamedata/MPlayerData.h"

engine::Node* LifeValueNode::getCurNut() {
    const auto it = memberVariables.find("heart");
    engine::Node* member = it != memberVariables.end() ? it->second.get() : nullptr;
    return member ? member : this;
}

void LifeValueNode::setPopNumber(int n) {
    _popText = "+" + std::to_string(n);
}

void LifeValueNode::setShown(bool sevenLives, bool unlimited, bool full) {
    _sevenLives = sevenLives;
    _unlimited = unlimited;
    _full = full;
}

void LifeValueNode::refresh() {
    _livesText = std::to_string(MPlayerData::getInstance()->getLife());
}
