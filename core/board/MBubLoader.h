#pragma once
// Turns a level's bubble entries into bubble objects on grid cells, with their
// attachments: each template id becomes its bubble class. The level flow keeps
// one loader for the whole level; special kinds that make bubbles during play
// ask it through matchBubble. Owned by its creator (not reference-counted).
#include <memory>
#include <vector>

#include "core/board/CustomMap.h"
#include "core/board/MBubble.h"

// The five item codes of a cell, item0 to item4.
struct BubbleItemId {
    int item0 = 0;
    int item1 = 0;
    int item2 = 0;
    int item3 = 0;
    int item4 = 0;
};

class MBubLoader;

// What a kind's creator gets from the loader for one template row.
struct BubbleLoadArgs {
    MBubLoader& loader;
    int templateId = 0;
    // The row's kind (one class may answer to several codes).
    BubType kind = BubType_Normal;
    int index = -1;
    // 0: the loader draws the colour from the level's pool.
    BubColor rowColour = 0;

    // The row's colour, or a pool colour for a colourless row; through the recorder.
    int colourOrPool() const;
    // The colour as the recorder sees it (MBubLoader::handleScreenRecoder).
    int recorded(int colour) const;
    // A direction of count ways, recorded.
    int drawDirection(int count) const;
    // Sets up a bubble made by its class: the kind's own initBase with the row's
    // index; none when the set-up fails.
    template <class T>
    T* setUp(T* bubble, BubbleMode mode, BubType type, int colour) const {
        if (!bubble) return nullptr;
        return bubble->initBase(index, mode, type, colour) ? bubble : nullptr;
    }
};

class MBubLoader {
public:
    static std::unique_ptr<MBubLoader> create();
    virtual bool init();
    virtual ~MBubLoader();
    // The bubbles of the last preLoadBubbles by grid index, each retained.
    virtual CustomMap<int, MBubble>* getBubbleMap() { return &_bubbleMap; }

    // Releases every bubble of the map.
    void reset();
    // Builds the level's board from its entries: a bubble per entry whose
    // template makes one (a later entry for a cell replaces the earlier), the
    // level's colour set handed to the level model.
    void preLoadBubbles(int level);
    // The bubble of a template at a cell with its attachments, autoreleased;
    // none for a template that makes nothing or a bubble that fails its set-up.
    MBubble* matchBubble(int templateId, int index, BubbleItemId& items);
    // The attachments of the item codes, in the order item0, item4, item1, item2, item3.
    void matchAttach(MBubble* bubble, BubbleItemId& items, int index);
    // A colour the recorder sees: recorded while recording, the recorded one while
    // replaying, else unchanged.
    int handleScreenRecoder(int colour);
    // A random colour of the level-start bubbles on screen; 0 when there is none.
    int getRandomColorInScreen();
    void dynamicColor() {}
    int handleDirection(int a, int b, int c);
    // A guide level: the shots and walls only, no bubbles.
    void preLoadGuideBubbles();

    // Direction of count ways, through the recorder.
    int drawDirection(int count);

    // The loader whose preLoadBubbles runs now; none outside it.
    static MBubLoader* loading();
    // The level's loader: the level flow's, else the loader made last (none when
    // it is gone).
    static MBubLoader* levelLoader();

protected:
    MBubLoader() = default;

private:
    // The random choice of an item code, recorded like a direction.
    int drawItemChoice(int count);

    CustomMap<int, MBubble> _bubbleMap;
    static MBubLoader* s_loading;
    static MBubLoader* s_latest;
};

// Appends to out every k-element subset of 0..n-1 (scratch holds at least k
// elements); each subset is written as its larger elements, then its smallest.
void Cij(int n, int k, std::vector<int>& scratch, int kk, std::vector<std::vector<int>>& out);
