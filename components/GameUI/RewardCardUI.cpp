/*
 * Fills both sides of a card from one item. setItem() remembers the item, plays the picture and
 * name timelines numbered after it and writes the two counts; setString() later puts one amount on
 * both labels. setItem() has to come first, since setString() formats for the remembered item,
 * which starts as 0. A node that the UI file lacks is skipped and the rest of the card is still
 * filled.
 */
#include "components/GameUI/RewardCardUI.h"

#include <cstdio>
#include <string>

#include "ccb/ScreenLoaderRegistry.h"
#include "engine/2d/Label.h"

namespace {
// A side of the card ("item" or "item1"): its picture screen "ccb" and the
// label "lbAnim" in its node "lb".
engine::Label* sideLabel(const QCoreLayer* card, const char* side) {
    auto* holder = card->getCcbVarByName<QCoreLayer>(side);
    return holder ? holder->getCcbVarByName<engine::Label>("lbAnim") : nullptr;
}
QCoreLayer* sidePicture(const QCoreLayer* card, const char* side) {
    auto* holder = card->getCcbVarByName<QCoreLayer>(side);
    return holder ? holder->getCcbVarByName<QCoreLayer>("ccb") : nullptr;
}
}  // namespace

std::string RewardCardUI::countText(ItemProp item, int n) {
    char text[32];
    // For item 10 an amount of 30 gives "30min"; for another item an amount of 3 gives "+3".
    std::snprintf(text, sizeof(text), item == kMinutesItem ? "%dmin" : "+%d", n);
    return text;
}

void RewardCardUI::setItem(ItemProp item, int first, int second) {
    _item = item;
    // The item's number selects the timeline: item 4 plays "item_4" here and "name_4" on the
    // titles.
    const std::string picture = "item_" + std::to_string(item);
    const struct {
        const char* side;
        std::string text;
    } sides[] = {{"item", countText(item, first)}, {"item1", countText(item, second)}};
    for (const auto& s : sides) {
        if (QCoreLayer* ccb = sidePicture(this, s.side)) ccb->playAnim(picture);
        if (engine::Label* label = sideLabel(this, s.side)) label->setString(s.text);
    }
    const std::string name = "name_" + std::to_string(item);
    for (const char* title : {"title", "title1"})
        if (auto* screen = getCcbVarByName<QCoreLayer>(title)) screen->playAnim(name);
}

engine::Node* RewardCardUI::getLabelQc() const {
    auto* holder = getCcbVarByName<QCoreLayer>("item1");
    return holder ? holder->getCcbVarByName<engine::Node>("lb") : nullptr;
}

engine::Label* RewardCardUI::getLabel() const { return sideLabel(this, "item1"); }

void RewardCardUI::setString(int n) {
    for (const char* side : {"item", "item1"})
        if (engine::Label* label = sideLabel(this, side)) label->setString(countText(_item, n));
}

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<RewardCardUILoader>("RewardCardUI");
}  // namespace
