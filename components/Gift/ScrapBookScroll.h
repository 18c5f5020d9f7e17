#pragma once
// The collection book's scroll view: the container's offset runs from (0, 0)
// to its scaled size less the view's. Owned by the book's "container" node.
#include "extesions/ScrollViewNew.h"

class ScrapBookScroll : public ScrollViewNew {
public:
    static ScrapBookScroll* create(const engine::Size& viewSize, engine::Node* container);

    engine::Vec2 minContainerOffset() override;
    engine::Vec2 maxContainerOffset() override;

protected:
    ScrapBookScroll() = default;
};
