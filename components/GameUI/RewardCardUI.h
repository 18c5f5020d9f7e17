#pragma once
// One reward card: the item's picture and name, and two count labels (the
// single and the doubled amount). Shared by the box opening popup and the
// daily card draw.
#include "ccb/QCoreLayer.h"
#include "engine/2d/Label.h"
#include "ccb/QCoreScreenLoader.h"
#include "core/gamedata/GameDataTypes.h"

class RewardCardUI : public QCoreLayer {
public:
    // The item that a card states in minutes.
    static constexpr ItemProp kMinutesItem = 10;

    // Shows item with first on "item" and second on "item1".
    void setItem(ItemProp item, int first, int second);
    // The node "lb" of "item1": where a count pops up.
    engine::Node* getLabelQc() const;
    engine::Label* getLabel() const;
    // "+n" ("nmin" for the minutes item) on both count labels.
    void setString(int n);
    ItemProp getItem() const { return _item; }
    // The count text of an amount of item.
    static std::string countText(ItemProp item, int n);

private:
    ItemProp _item = 0;
};

QCORE_SCREEN_LOADER(RewardCardUILoader, RewardCardUI);
