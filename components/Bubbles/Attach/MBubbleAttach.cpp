/*
 * Keeps at most one attachment per type for a bubble and passes the bubble's events on to them:
 * pop, drop, strike, chain pop, blast and turn end. Entries come and go through setAttach(),
 * adopt() and deleteAttach(), which call refreshPhases() so that _phases and _traits match the
 * map. Handlers whose hooks may remove attachments walk a retained snapshot: hold() takes it, each
 * entry is checked against the map before use, and letGo() releases it. Hooks that need the bubble
 * are skipped when _bubble gives null.
 */
#include "components/Bubbles/Attach/MBubbleAttach.h"

#include <algorithm>
#include <new>
#include <vector>

#include "CoreFunc.h"
#include "engine/base/RefVector.h"
#include "TQSceneMng.h"
#include "components/Bubbles/Attach/MAttach.h"
#include "components/Bubbles/Attach/MAttachFactory.h"
#include "components/Bubbles/Attach/MAttachRegistry.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/MBubble.h"

MBubbleAttach* MBubbleAttach::create(MBubble* bubble) {
    auto* holder = new (std::nothrow) MBubbleAttach();
    if (!holder) return nullptr;
    return engine::finishCreate(holder, holder->engine::Node::init() && holder->init(bubble));
}

MBubbleAttach::~MBubbleAttach() {
    // The bubble is going: its attachments leave without their effects.
    removeAttachFromParent();
}

bool MBubbleAttach::init(MBubble* bubble) {
    _bubble = bubble;
    return true;
}

template <class F>
void MBubbleAttach::forEach(F&& apply) const {
    _attaches.forEachObject(apply);
}

// The highest answer wins, so the order of SleepCheck's values is a ranking. kindAnswer is only
// passed to the attachments: without any, the result is None whatever it was.
SleepCheck MBubbleAttach::checkSleep(float time, SleepCheck kindAnswer) const {
    SleepCheck answer = SleepCheck::None;
    MBubble* bubble = _bubble.get();
    if (!bubble) return answer;
    forEach(
        [&](MAttach* attach) { answer = std::max(answer, attach->checkSleep(*bubble, time, kindAnswer)); });
    return answer;
}

// Rebuilt from zero instead of clearing the bits of the one that left, since two attachments may
// set the same bit. With traits 1 and 3 the mask is 3; when the second goes it must fall to 1, not
// 0.
void MBubbleAttach::refreshPhases() {
    _phases = 0u;
    _traits = AttachTrait_None;
    _attaches.forEachEntry([this](int type, MAttach* a) {
        _phases |= a->turnEndPhases();
        _traits |= MAttachRegistry::traitsOf(type);
    });
}

void MBubbleAttach::deleteAttachWith(AttachTrait trait, float delay) {
    if (!hasTrait(trait)) return;
    // Types are collected first because deleteAttach() erases from the map this loop walks.
    std::vector<int> types;
    for (const auto& entry : _attaches)
        if (entry.second && (MAttachRegistry::traitsOf(entry.first) & trait)) types.push_back(entry.first);
    for (int type : types) deleteAttach(static_cast<AttachType>(type), delay);
}

void MBubbleAttach::carry(AttachCarry step) const {
    if (!hasTrait(AttachTrait_CarriesOff)) return;
    forEach([step](MAttach* a) { a->onCarry(step); });
}

void MBubbleAttach::spit(bool right, unsigned traits) const {
    MBubble* bubble = _bubble.get();
    if (!bubble) return;
    _attaches.forEachEntry([&](int type, MAttach* a) {
        // One shared bit is enough: traits is a mask of the kinds asked to spit, not a set they
        // must all have.
        if (MAttachRegistry::traitsOf(type) & traits) a->onSpit(*bubble, right);
    });
}

bool MBubbleAttach::holdsBubbleOff() const {
    bool off = false;
    forEach([&off](MAttach* a) { off = off || a->holdsBubbleOff(); });
    return off;
}

void MBubbleAttach::showHint(bool visible, int parameter) {
    if (!hasTrait(AttachTrait_Hint)) {
        // Asked by trait so that no type is named here; -1 means no registered attachment gives
        // hints, and nothing is made.
        const int type = MAttachRegistry::typeWith(AttachTrait_Hint);
        if (type >= 0) setAttach(static_cast<AttachType>(type), parameter);
    }
    forEach([visible](MAttach* a) { a->showHint(visible); });
}

void MBubbleAttach::onTurnEnd(TurnEndPass& pass) const {
    if (!takesPartIn(pass.phase)) return;
    MBubble* bubble = _bubble.get();
    if (!bubble) return;
    forEach([&](MAttach* attach) { attach->onTurnEnd(*bubble, pass); });
}

void MBubbleAttach::onBoardReady() const {
    MBubble* bubble = _bubble.get();
    if (!bubble) return;
    // The first attachment to answer true ends the walk, and the iterator is not used again after
    // that hook.
    for (const auto& entry : _attaches)
        if (entry.second && entry.second->onBoardReady(*bubble)) return;
}

// Copies the entries and retains each one, so hooks may erase from the map without upsetting the
// caller's loop or leaving it a dead pointer. Every call needs a letGo() with the returned count.
// Null entries are skipped, and the count never passes the array's size.
size_t MBubbleAttach::hold(Held (&held)[kAttachTypeLimit], bool byLayer) const {
    size_t count = 0;
    for (const auto& entry : _attaches) {
        if (!entry.second || count == kAttachTypeLimit) continue;
        entry.second->retain();
        held[count++] = Held{static_cast<AttachType>(entry.first), entry.second};
    }
    // Outermost first: grass at 50, web at 30, ice at 20, switch at 10. The stable sort keeps map
    // order between equal layers.
    if (byLayer)
        std::stable_sort(held, held + count,
                         [](const Held& a, const Held& b) { return a.attach->blastLayer() > b.attach->blastLayer(); });
    return count;
}

void MBubbleAttach::letGo(Held (&held)[kAttachTypeLimit], size_t count) {
    for (size_t i = 0; i < count; ++i) held[i].attach->release();
}

// Answers for the whole bubble, so hooks are told true even when the attachment asked is the cover
// itself.
bool MBubbleAttach::covered() const {
    for (const auto& entry : _attaches)
        if (entry.second && entry.second->coversOthers()) return true;
    return false;
}

void MBubbleAttach::pop(AttachPop step) {
    MBubble* bubble = _bubble.get();
    if (!bubble) return;
    // Read once, before anything leaves, so the result does not depend on map order. With ice over
    // grass at AfterEffect, the ice leaves and the grass still sees true and stays, even if the
    // ice went first.
    const bool under = covered();
    Held held[kAttachTypeLimit];
    const size_t count = hold(held, false);
    // An earlier step may have removed or replaced this entry. Comparing pointers is sound because
    // the retained object's address cannot be reused meanwhile.
    for (size_t i = 0; i < count; ++i)
        if (_attaches.at(held[i].type) == held[i].attach && held[i].attach->leavesOnPop(*bubble, step, under))
            deleteAttach(held[i].type, 0.f);
    letGo(held, count);
}

// Works without the bubble too, since leavesOnDrop() does not ask for it.
void MBubbleAttach::drop(AttachDrop how, float delay) {
    Held held[kAttachTypeLimit];
    const size_t count = hold(held, false);
    for (size_t i = 0; i < count; ++i)
        if (_attaches.at(held[i].type) == held[i].attach && held[i].attach->leavesOnDrop(how))
            deleteAttach(held[i].type, delay);
    letGo(held, count);
}

bool MBubbleAttach::strike(float delay) {
    MBubble* bubble = _bubble.get();
    if (!bubble) return false;
    const bool under = covered();
    bool left = false;
    Held held[kAttachTypeLimit];
    const size_t count = hold(held, false);
    // No early stop: one attachment leaving does not spare the others the strike.
    for (size_t i = 0; i < count; ++i)
        if (_attaches.at(held[i].type) == held[i].attach && held[i].attach->onStrike(*bubble, delay, under))
            left = true;
    letGo(held, count);
    return left;
}

// The longest wait, not the sum: 0.2 and 0.3 give 0.3, as the waits run side by side.
float MBubbleAttach::chainPopDelay() const {
    MBubble* bubble = _bubble.get();
    if (!bubble) return 0.f;
    const bool under = covered();
    float wait = 0.f;
    forEach([&](MAttach* a) { wait = std::max(wait, a->chainPopDelay(*bubble, under)); });
    return wait;
}

bool MBubbleAttach::chainPop(const AttachChainPop& pop) {
    MBubble* bubble = _bubble.get();
    if (!bubble) return false;
    const bool under = covered();
    bool taken = false;
    Held held[kAttachTypeLimit];
    const size_t count = hold(held, false);
    // Runs in map order and stops after the first taker. Attachments before it have had their
    // onChainPop() by then; those after it are not told.
    for (size_t i = 0; i < count && !taken; ++i) {
        if (_attaches.at(held[i].type) != held[i].attach) continue;
        // Asked before onChainPop(), because that hook may take the attachment off the bubble, as
        // the grass does.
        taken = held[i].attach->takesChainPop(*bubble, under);
        held[i].attach->onChainPop(*bubble, pop, under);
    }
    letGo(held, count);
    return taken;
}

// The question chainPop() answers, without calling onChainPop(), so nothing leaves.
bool MBubbleAttach::takesChainPop() const {
    MBubble* bubble = _bubble.get();
    if (!bubble) return false;
    const bool under = covered();
    bool taken = false;
    forEach([&](MAttach* a) { taken = taken || a->takesChainPop(*bubble, under); });
    return taken;
}

// Works inwards until a cover stops the blast; Passes as the result means it reached the bubble.
// If grass answers Clears and ice answers Breaks, the grass is deleted and the walk goes on, the
// ice is deleted and ends it, a switch at layer 10 is never asked, and the result is Breaks.
BlastCover MBubbleAttach::blast(const AttachBlast& blast) {
    MBubble* bubble = _bubble.get();
    if (!bubble) return BlastCover::Passes;
    BlastCover stop = BlastCover::Passes;
    Held held[kAttachTypeLimit];
    const size_t count = hold(held, true);
    for (size_t i = 0; i < count && stop == BlastCover::Passes; ++i) {
        if (_attaches.at(held[i].type) != held[i].attach) continue;
        switch (const BlastCover answer = held[i].attach->onBlast(*bubble, blast)) {
            case BlastCover::Passes:
                break;
            case BlastCover::Clears:
                deleteAttach(held[i].type, blast.delay);
                break;
            // The cover stays and shields what lies under it.
            case BlastCover::Holds:
                stop = answer;
                break;
            case BlastCover::Breaks:
            case BlastCover::BreaksAtOnce:
                // Breaks waits for the blast's delay, BreaksAtOnce uses 0; the caller can tell
                // them apart by the result.
                deleteAttach(held[i].type, answer == BlastCover::Breaks ? blast.delay : 0.f);
                stop = answer;
                break;
        }
    }
    letGo(held, count);
    return stop;
}

// Foretells what blast() would return without deleting anything, hence no check against the map.
// Clears counts as passing here as it does there; a new BlastCover value must be handled in both.
BlastCover MBubbleAttach::blastAnswer(const AttachBlast& blast) const {
    MBubble* bubble = _bubble.get();
    if (!bubble) return BlastCover::Passes;
    BlastCover stop = BlastCover::Passes;
    Held held[kAttachTypeLimit];
    const size_t count = hold(held, true);
    for (size_t i = 0; i < count && stop == BlastCover::Passes; ++i) {
        const BlastCover answer = held[i].attach->onBlast(*bubble, blast);
        if (answer != BlastCover::Passes && answer != BlastCover::Clears) stop = answer;
    }
    letGo(held, count);
    return stop;
}

void MBubbleAttach::setAttach(AttachType type, int parameter) {
    MAttach* attach = MAttachFactory::getInstance()->getAttach(type);
    if (!attach) return;
    MBubble* bubble = _bubble.get();
    // Done before adopt(), so a failed set-up leaves the present attachment of this type in place.
    // Without a bubble the index is -1.
    if (!attach->initAttach(bubble ? bubble->getIndex() : -1, parameter)) return;
    adopt(type, attach);
    if (bubble) bubble->setPosition(bubble->getPosition());
}

void MBubbleAttach::setAttach(AttachType type, MAttach* attach) {
    // Null only forgets the entry: the node stays on its layer and explode() is not called. Moving
    // attachments between holders and the grass's quick exit rely on this.
    if (!attach) {
        _attaches.erase(type);
        refreshPhases();
        return;
    }
    adopt(type, attach);
    if (attach->bubbleScale() != 1.f)
        if (MBubble* bubble = _bubble.get()) bubble->setScale(attach->bubbleScale());
}

void MBubbleAttach::adopt(AttachType type, MAttach* attach) {
    MAttach* old = _attaches.at(type);
    // The replaced attachment goes without its effect. The second test keeps an attachment adopted
    // again from being taken off its own layer.
    if (old && old != attach) old->removeFromParent();
    attach->setBubbleAttach(this);
    MBubble* bubble = _bubble.get();
    if (bubble) attach->followBubble(bubble->getPosition());
    _attaches.insert(type, attach);
    refreshPhases();
    // Comes last so that the bubble finds the map, the masks and the attachment's position up to
    // date.
    if (bubble) bubble->onAfterSetAttach(type);
}

void MBubbleAttach::setAttach(MBubbleAttach& other) {
    // Moving onto itself would set each attachment and then erase it.
    if (&other == this) return;
    std::vector<int> types;
    // Holds the references through the move, and lets the second loop change the other map without
    // walking it.
    engine::RefVector<MAttach> held;
    for (const auto& entry : other._attaches) {
        if (!entry.second) continue;
        types.push_back(entry.first);
        held.pushBack(entry.second);
    }
    for (size_t i = 0; i < types.size(); ++i) {
        const auto type = static_cast<AttachType>(types[i]);
        // Taken over here before the other holder forgets it, so the node goes on showing
        // throughout.
        setAttach(type, held.at(i));
        other.setAttach(type, static_cast<MAttach*>(nullptr));
    }
}

void MBubbleAttach::deleteAttach(AttachType type, float delay) {
    MAttach* attach = _attaches.at(type);
    if (!attach) return;
    // The map's reference may be the last one, and explode() and bubbleScale() are still to be
    // called.
    attach->retain();
    // Erased before explode(), so whatever asks the holder from there no longer finds this
    // attachment, and a second delete of the type does nothing.
    _attaches.erase(type);
    refreshPhases();
    attach->explode(delay);
    // Must be read before release(), which may destroy the attachment.
    const bool scaled = attach->bubbleScale() != 1.f;
    attach->release();
    if (scaled)
        if (MBubble* bubble = _bubble.get()) bubble->setScale(1.f);
}

void MBubbleAttach::deleteAllAttach(float delay) {
    std::vector<int> types;
    for (const auto& entry : _attaches) types.push_back(entry.first);
    for (int type : types) deleteAttach(static_cast<AttachType>(type), delay);
}

size_t MBubbleAttach::getAttachCount() const {
    size_t n = 0;
    for (const auto& entry : _attaches)
        if (entry.second) ++n;
    return n;
}

void MBubbleAttach::setAttachPosition(float x, float y) {
    forEach([&](MAttach* a) { a->followBubble(engine::Vec2(x, y)); });
}

void MBubbleAttach::setAttachRotation(float degrees) {
    forEach([&](MAttach* a) { a->setRotation(degrees); });
}

void MBubbleAttach::setAttachVisible(bool visible) {
    forEach([&](MAttach* a) { a->setVisible(visible); });
}

// Attachments that do not follow, such as the switch's cage, keep their own scale; the X and Y
// forms filter in the same way.
void MBubbleAttach::setAttachScale(float sx, float sy) {
    forEach([&](MAttach* a) {
        if (a->followsBubbleScale()) a->setScale(sx, sy);
    });
}

void MBubbleAttach::setAttachScaleX(float sx) {
    forEach([&](MAttach* a) {
        if (a->followsBubbleScale()) a->setScaleX(sx);
    });
}

void MBubbleAttach::setAttachScaleY(float sy) {
    forEach([&](MAttach* a) {
        if (a->followsBubbleScale()) a->setScaleY(sy);
    });
}

void MBubbleAttach::setAttachColor(const engine::Color3B& color) {
    forEach([&](MAttach* a) { a->setColor(color); });
}

void MBubbleAttach::setAttachAnchorPoint(const engine::Vec2& anchor) {
    forEach([&](MAttach* a) { a->setAnchorPoint(anchor); });
}

void MBubbleAttach::setAttachRotationSkewX(float degrees) {
    forEach([&](MAttach* a) { a->setRotationSkewX(degrees); });
}

void MBubbleAttach::setAttachRotationSkewY(float degrees) {
    forEach([&](MAttach* a) { a->setRotationSkewY(degrees); });
}

// Takes the nodes off their layers without explode() and leaves the map as it is, so
// getAttachCount() does not change.
void MBubbleAttach::removeAttachFromParent() {
    forEach([](MAttach* a) { a->removeFromParent(); });
}

void MBubbleAttach::setAttachOpacity(uint8_t opacity) {
    forEach([&](MAttach* a) { a->setOpacity(opacity); });
}

// A null node is ignored, and the attachments stay on the layer they are on.
void MBubbleAttach::toOtherLayer(engine::Node* node, int z) {
    if (!node) return;
    forEach([&](MAttach* a) { a->toOtherLayer(node, z); });
}

void MBubbleAttach::backToLayer(int z) {
    forEach([&](MAttach* a) { a->backToLayer(z); });
}
