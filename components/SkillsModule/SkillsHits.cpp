/*
 * Sends one bubble through a chain of tests, where the first that stops the hit ends it:
 * attachments, the switch, the big bubble behind a cell, the kind's own answer and last the pop,
 * with resistance tried at the start or just before the pop as the rules say. The list of big
 * bubbles grows over the calls, so one object has to serve a whole strike and the next strike
 * needs a new one.
 */
#include "components/SkillsModule/SkillsHits.h"

#include <algorithm>

#include "core/board/MBubble.h"
#include "core/kvGameCenterController/GameModelController.h"

bool SkillsHits::wasHit(const MBubble* bubble) const {
    return std::find(_heads.begin(), _heads.end(), bubble) != _heads.end();
}

bool SkillsHits::resist(MBubble* bubble) const {
    GameModelController* model = GameModelController::getInstance();
    switch (bubble->getStrikeResistance()) {
        case StrikeResistance_Iron:
            model->setPropTryToExplodeBubRock(true);
            return true;
        case StrikeResistance_ClosedBog:
            model->setBubBogDropped(true);
            return true;
        case StrikeResistance_None:
            return false;
    }
    return false;
}

void SkillsHits::hitKind(MBubble* bubble, float delay) {
    if (!bubble->onBoosterHit(delay)) bubble->explode(delay);
}

void SkillsHits::hit(MBubble* bubble, float delay) {
    if (!bubble) return;
    if (_rules.resistFirst && resist(bubble)) return;
    AttachBlast blast;
    blast.delay = delay;
    blast.shield = BlastCover::Breaks;
    blast.ice = _rules.iceAtOnce ? BlastCover::BreaksAtOnce : BlastCover::Breaks;
    blast.switchOff = BlastCover::Holds;
    const BlastCover stopped = bubble->blastAttachments(blast);
    if (stopped == BlastCover::Holds) GameModelController::getInstance()->setPropTryToExplodeSwitchOff(true);
    if (stopped != BlastCover::Passes) return;
    if (bubble->isSwitchOn()) {
        bubble->explode(delay);
        return;
    }
    if (MBubble* head = bubble->getStrikeHead()) {
        if (wasHit(head)) return;
        // Noted before the hit, so that the strike's next cell over the same big bubble stops at
        // wasHit.
        _heads.push_back(head);
        hitKind(head, delay);
        return;
    }
    // A big bubble already hit through one of its cells takes no second hit.
    if (wasHit(bubble)) return;
    if (bubble->onBoosterHit(delay)) return;
    if (!_rules.resistFirst && resist(bubble)) return;
    bubble->explode(delay);
}
