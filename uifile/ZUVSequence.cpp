/*
 * Holds one reference on each channel, taken when it is set and dropped on replacement or
 * destruction.
 */
#include "uifile/ZUVSequence.h"

namespace zuvream {

namespace {
void replace(ZUVSequenceProperty*& slot, ZUVSequenceProperty* channel) {
    // Retaining first keeps the channel alive when it is set again and the slot holds its last
    // reference.
    if (channel) channel->retain();
    if (slot) slot->release();
    slot = channel;
}
}  // namespace

ZUVSequence* ZUVSequence::create() {
    auto* sequence = new ZUVSequence();
    sequence->autorelease();
    return sequence;
}

ZUVSequence::~ZUVSequence() {
    engine::safeRelease(_callbackChannel);
    engine::safeRelease(_soundChannel);
}

void ZUVSequence::setCallbackChannel(ZUVSequenceProperty* channel) {
    replace(_callbackChannel, channel);
}

void ZUVSequence::setSoundChannel(ZUVSequenceProperty* channel) {
    replace(_soundChannel, channel);
}

}  // namespace zuvream
