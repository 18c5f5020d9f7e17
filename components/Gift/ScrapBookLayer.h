#pragma once
// The collection book of the gift boxes' roles: a vertically scrolling grid of
// cards, unlocked roles first (by gift grade), then roles in progress with
// their bars (furthest first), then roles not started and six locked
// placeholders. Any button or released key closes it. Owned by the node it is
// added to.
#include <string>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "extesions/ScrollViewNew.h"

class ScrapBookLayer : public QCoreLayer, public ScrollViewNewDelegate {
public:
    static constexpr float kRowHeight = 194.f;
    static constexpr int kPlaceholders = 6;
    enum CellKind : int { CellKind_Collected = 0, CellKind_InProgress = 1, CellKind_Locked = 2 };

    ~ScrapBookLayer() override;
    void onNodeLoaded(engine::Node*, zuvream::NodeLoader*) override {}
    zuvream::CallFuncHandler onResolveZUVCCCallFuncSelector(engine::Ref* target, const std::string& name) override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void setContent();
    void initList();
    void sort();
    QCoreLayer* getCell(int id, int kind);
    void addScroll(QCoreLayer* cell, int index, float top);
    void close(engine::Ref* sender);

    const std::vector<int>& getUnlocked() const { return _unlocked; }
    const std::vector<int>& getInProgress() const { return _inProgress; }
    const std::vector<int>& getNotStarted() const { return _notStarted; }
    ScrollViewNew* getScroll() const { return _scroll.get(); }
    QCoreLayer* getContainerScreen() const { return _content.get(); }

private:
    void onSoundClose(engine::Node*) {}

    engine::WeakRef<ScrollViewNew> _scroll;
    engine::WeakRef<QCoreLayer> _content;
    std::vector<int> _unlocked;
    std::vector<int> _inProgress;
    std::vector<int> _notStarted;
    bool _closing = false;
};

QCORE_SCREEN_LOADER(ScrapBookLayerLoader, ScrapBookLayer);
