#pragma once
// The picture card of a level that brings in a new kind of bubble: a modal
// card ("guide_bubble") with a teaching picture and its description, for the
// levels listed in "guide_bubble.cfg". Shown at every start of such a level;
// closing runs the caller's callback once, then the card leaves.
#include <functional>
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/Control.h"

class ConfigData;
class QCoreLayer;

class MGuideBubble : public engine::Node {
public:
    static constexpr const char* kTableFile = "guide_bubble.cfg";
    static constexpr const char* kCardFile = "guide_bubble";

    static MGuideBubble* create();
    bool init() override;

    // Whether the table has a card for the level (zero-based index).
    static bool hasCard(int levelIndex);
    // Enters the prompt layer with the picture and text of levelIndex's row
    // (id levelIndex + 1). A card its file gave no button to close is closed at once.
    void show(int levelIndex, std::function<void()> onClosed);
    // Runs the callback (once), then leaves the parent.
    void close();
    void onClickOK(engine::Ref* sender = nullptr, engine::Control::EventType event = {});

    // The picture of levelIndex's row, "big_teaching_%d.png" by png_idx (1 gives
    // "big_teaching_1_1.png"); empty without a row.
    static std::string getGuidePngFile(int levelIndex);
    // The text of levelIndex's text_idx; empty without a row.
    static std::string getGuideBubDesc(int levelIndex);

    QCoreLayer* getCardScreen() const;

private:
    static ConfigData* table();

    engine::WeakRef<engine::Node> _card;
    bool _closable = false;
    std::function<void()> _onClosed;
};
