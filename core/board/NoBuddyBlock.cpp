/*
 * Creates an empty node that gets its picture only once addBlockOnTop() is called.
 */
#include "core/board/NoBuddyBlock.h"

#include <new>

NoBuddyBlock* NoBuddyBlock::create() {
    auto* block = new (std::nothrow) NoBuddyBlock();
    return block ? engine::finishCreate(block, block->init()) : nullptr;
}

float NoBuddyBlock::addBlockOnTop() {
    // Set before loading, so isBlockOnTop() can be true while getTopBlock() is null.
    _onTop = true;
    if (QCoreLayer* block = QCoreLayer::Layer("ui_GameTopBlock")) {
        addChild(block, 10);
        block->setPosition(engine::Vec2(0.f, -50.f));
        m_topBlock = block;
    }
    return 0.5f;
}
