/*
 * Changes a bubble's colour at turn ends and cross-fades between the two looks. One container
 * skeleton holds two faders and a mark: on a change _fadeA takes the old colour out while _fadeB
 * brings the new one in. onTurnEnd gathers the board's colours once into pass.values, and the
 * other bubbles of this kind draw from the same list. switchColor sets _shownColor and the
 * bubble's own colour together, which keeps the picture and the colour in step.
 */
#include "components/Bubbles/MRandColorBubble.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

#include "common/support/spine/QCoreSpine.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"

namespace {
QCoreSpine* fader(QCoreSpine* container) {
    QCoreSpine* spine = QCoreSpine::createSpineBubble2("spine_randcolor", 1.f);
    if (spine && container) container->addChild(spine);
    return spine;
}

void show(QCoreSpine* spine, const std::string& skin, const char* first, const char* then) {
    if (!spine) return;
    spine->setSkin(skin);
    spine->play(first, false);
    if (then) spine->playQueued(then, false);
}
}  // namespace

MRandColorBubble* MRandColorBubble::create() {
    auto* b = new (std::nothrow) MRandColorBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

MRandColorBubble::~MRandColorBubble() {
    // Gives back the references taken by the retain calls in initBase.
    engine::safeRelease(_fadeA);
    engine::safeRelease(_fadeB);
}

bool MRandColorBubble::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    const bool ok = MBubble::initBase(index, BubbleMode_SpineTop, BubType_RandColor, colour);
    if (QCoreSpine* container = QCoreSpine::createSpineBubble2("spine_none", 1.f)) {
        container->setCascadeOpacityEnabled(true);
        // The container holds the faders as children, but the members point to them as well; the
        // extra reference keeps those pointers valid if the container goes first.
        if ((_fadeA = fader(container))) _fadeA->retain();
        if ((_fadeB = fader(container))) _fadeB->retain();
        if (QCoreSpine* mark = fader(container)) mark->play("wenhao", false);
        setItemSpine(container);
    }
    // 0 means the colour was left open, as createRandColor does; a given colour skips the draw and
    // uses up no record.
    if (colour == 0)
        colour = ScreenRecordController::getInstance()->draw(RecordDraw_NormalColor, [] {
            return static_cast<int>(MMapData::getInstance()->randLevelBubColor());
        });
    // Set-up has no earlier colour to fade from. This call also replaces the 0 that the base may
    // have been given.
    switchColor(colour, false, 0.f);
    return ok;
}

std::string MRandColorBubble::getSkinName(int colour) {
    const bool blind = MPlayerData::getInstance()->isColorBlindnessMode();
    // Index 2 gives "ball_2", or "ball_2_b" in colour-blindness mode. The mode is read on each
    // call, so a change of it shows at the next switch.
    return "ball_" + std::to_string(BubbleCore::getInstance()->getColorIndex(colour)) + (blind ? "_b" : "");
}

float MRandColorBubble::switchColor(int colour, bool animate, float start) {
    // Kept because _fadeA still needs the old skin after _shownColor has moved on.
    const int old = _shownColor;
    _shownColor = colour;
    setBubColor(colour);
    if (animate) {
        show(_fadeA, getSkinName(old), "idle_show", "fade_out");
        show(_fadeB, getSkinName(colour), "idle_hide", "fade_in");
    } else {
        // Leaves the faders as a finished fade does, A hidden and B showing the current colour,
        // ready for the next change.
        show(_fadeA, getSkinName(colour), "idle_hide", nullptr);
        show(_fadeB, getSkinName(colour), "idle_show", nullptr);
    }
    // At least half a second: a start of 0.2 gives 0.5, while 0.8 stays 0.8.
    return std::max(start, 0.5f);
}

// An awake one in view takes one of the colours of the awake usable bubbles,
// drawn through the recorder; none when the board has no colour.
void MRandColorBubble::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase != TurnEndPhase::RandColor || !isUsable() || isSleep() || !isViewScreenIn()) return;
    // The flag, not an empty list, marks the scan as done, so a board without colours is not
    // scanned again for each bubble. Later bubbles also draw from the colours as they stood before
    // the first change of the pass.
    if (!pass.valuesReady) {
        // Colours are bits, so the OR keeps each one once: a colour on twenty bubbles has no
        // better chance than one on a single bubble.
        int colours = 0;
        for (const auto& entry : MBubbleMng::getInstance()->getBubbleMap())
            if (entry.second && entry.second->isUsable() && !entry.second->isSleep())
                colours |= entry.second->getBubColor();
        std::vector<BubColor> list;
        BubbleCore::getColors(colours, list);
        pass.values.assign(list.begin(), list.end());
        pass.valuesReady = true;
    }
    // Also protects the remainder below from a division by zero.
    if (pass.values.empty()) return;
    const int colour = ScreenRecordController::getInstance()->draw(RecordDraw_NormalColor, [&pass] {
        // The bubble's own colour is in the list too, so it can be drawn again; the fade then
        // plays between two equal skins.
        return pass.values[static_cast<size_t>(std::rand()) % pass.values.size()];
    });
    // A used-up record answers 0: the bubble keeps its colour rather than lose it.
    if (colour == 0) return;
    pass.take(switchColor(colour, true, pass.start));
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createRandColor(const BubbleLoadArgs& args) {
    return args.setUp(MRandColorBubble::create(), BubbleMode_SpineTop, BubType_RandColor, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(RandColor,
                     {BubType_RandColor, "RandColor", BubbleKindTrait_NoBuddyTarget, &createRandColor})
