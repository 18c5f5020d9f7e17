/*
 * Plays the opening of a gift box. setContent() has the module settle the contents at once; the
 * stage skeleton's "gift_in" event then starts the box, whose own events lead to givePiece(). A
 * card rises, counts its pieces, may play an unlock show and flies to a slot, where toNextSlot()
 * calls givePiece() for the next one, so the cards follow each other along _cursor until the
 * contents are used up. Delayed callbacks hold the layer and its nodes weakly. A step for the
 * after-level chain awards such a box at two levels.
 */
#include "components/Gift/GiftBoxLayer.h"

#include <algorithm>
#include <cstdio>

#include "CoreFunc.h"
#include "GetText.h"
#include "Sound.h"
#include "particles/KWTParticleSystemQuad.h"
#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "common/support/CustomEvents.h"
#include "components/HomeUI/AfterLevelChain.h"
#include "components/HomeUI/MTopbar.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"
#include "components/Shop/GoldCoinBarUI.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "engine/2d/Label.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/spine/AnimationState.h"
#include "engine/spine/Skeleton.h"
#include "spine/QCoreSpine.h"

namespace {

constexpr float kHintTime = 0.26666668f;

// The box's and the stage's animations by box grade.
struct GradeAnims {
    const char* in;
    const char* loop;
    const char* open;
    const char* light;
    const char* lightOut;
    const char* out;
    const char* stageAfterSmoke;
};

// The grade's number is clamped to 0 to 2, so a negative value takes the first row, a value above
// 2 takes the third, and the index stays inside the table.
const GradeAnims& animsOf(GiftBoxGrade grade) {
    static const GradeAnims kAnims[] = {
        {"in_1", "normal_1", "open_1", "light_x1", "lightout_1", "out_1", "1"},
        {"in_2", "normal_2", "open_2", "light_x2", "lightout_2", "out_2", "2"},
        {"in_3", "normal_3", "open_3", "light_x3", "lightout_3", "out_3", "3"},
    };
    return kAnims[std::clamp(static_cast<int>(grade), 0, 2)];
}

// The text of a gift's gift grade on its card.
std::string gradeText(int giftGrade) {
    // Gift grades up to 1 take text 43, grade 2 takes 44, and 3 or more takes 45.
    const int id = giftGrade <= 1 ? 43 : giftGrade == 2 ? 44 : 45;
    return GetText::shared()->getStrByID(id);
}

void setLabel(QCoreLayer* screen, const char* name, const std::string& text) {
    if (!screen) return;
    if (auto* label = screen->getCcbVarByName<engine::Label>(name)) label->setString(text);
}

// A card is the first child of a plain holder node: the holder is moved and scaled while the
// timelines run on the screen inside it. An empty or null holder, or a first child of another
// type, gives null.
QCoreLayer* screenOf(engine::Node* holder) {
    if (!holder || holder->getChildren().empty()) return nullptr;
    return dynamic_cast<QCoreLayer*>(holder->getChildren().front());
}

// The card's labels, progress bar and "light_" timelines belong to this nested screen, while
// "load", "load2" and "out" are played on the card itself.
QCoreLayer* innerOf(QCoreLayer* card) { return card ? card->getCcbVarByName<QCoreLayer>("qc") : nullptr; }

}  // namespace

GiftBoxLayer* GiftBoxLayer::showGiftBox(GiftBoxGrade grade, std::string& title) {
    MMainUsedScene* scene = TQSceneMng::getInstance()->getUIScene();
    // Tested before Layer(), because reading the layer also opens the box through the module;
    // without a scene to show it in, nothing is given out.
    if (!scene) return nullptr;
    GiftBoxLayer* layer = Layer(grade, title);
    if (layer) scene->addChild(layer, kZOrder);
    return layer;
}

GiftBoxLayer* GiftBoxLayer::Layer(GiftBoxGrade grade, std::string& title) {
    auto* layer = dynamic_cast<GiftBoxLayer*>(readScreenWith(kFileName, {{kFileName, GiftBoxLayerLoader::create()}}));
    if (!layer) {
        engine::log("gift box: UI file %s gives no gift box screen; the box is not opened", kFileName);
        return nullptr;
    }
    layer->setContent(grade, title);
    return layer;
}

zuvream::ControlHandler GiftBoxLayer::onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) {
    // The base class answers first; the layer's own selector is tried only when the base gives no
    // handler.
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name)) return handler;
    if (target == this && name == "onStartClick") return static_cast<zuvream::ControlHandler>(&GiftBoxLayer::onStartClick);
    return nullptr;
}

bool GiftBoxLayer::onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    if (target == this) {
        // The UI file counts its slots from 1, so "pos1" goes to _slots[0].
        for (int i = 0; i < kSlots; ++i)
            if (name == "pos" + std::to_string(i + 1)) _slots[i] = node;
        if (name == "lbNode") _lbNode = node;
    }
    return QCoreLayer::onAssignZUVMemberVariable(target, name, node);
}

void GiftBoxLayer::setContent(GiftBoxGrade grade, std::string& title) {
    _grade = grade;
    // A missing slot is only logged: the card meant for it later stays where it is in
    // toNextSlot(), and the sequence goes on.
    for (int i = 0; i < kSlots; ++i)
        if (!_slots[i].get()) engine::log("%s function:%s line:%d pos%d", __FILE__, __func__, __LINE__, i + 1);
    if (!_lbNode.get()) engine::log("%s function:%s line:%d lbNode", __FILE__, __func__, __LINE__);
    if (engine::Node* wrap = findMember("wrap")) CoreFunc::smartScaleHeight(wrap);
    // The box is counted, drawn and paid here, before any of it is shown.
    _contents = GiftBoxModule::getInstance()->openBox(grade);
    setLabel(this, "lb", title);

    QCoreSpine* stage = QCoreSpine::createSpineUI("spine_stage", 1.f);
    QCoreSpine* box = QCoreSpine::createSpineUI("spine_giftbox", 1.f);
    engine::Node* stageHolder = findMember("stage");
    if (stage && stageHolder) {
        stageHolder->addChild(stage);
        stage->setPositionX(engine::Director::getInstance()->getWinSize().width / 2.f);
        stage->play("in", false);
        _stage = stage;
        // The box rides in the stage's slot "pos" and so moves with the stage's animation.
        if (box) stage->addChildFollowingSlot(box, "pos");
        _box = box;
        engine::WeakRef<GiftBoxLayer> self(this);
        // The sequence is driven by skeleton events, not by timers. The box gets its event
        // callback only once "gift_in" has started it, and from then on onBoxEvent() decides each
        // step.
        stage->setEventCallBack([self](engine::spine::TrackEntry*, const char* name, const engine::spine::Event*) {
            GiftBoxLayer* layer = self.get();
            if (!layer || !name) return;
            if (std::string(name) != "gift_in") return;
            layer->playAnimIn();
            if (QCoreSpine* b = layer->_box.get())
                b->setEventCallBack(
                    [self](engine::spine::TrackEntry*, const char* event, const engine::spine::Event*) {
                        if (GiftBoxLayer* l = self.get(); l && event) l->onBoxEvent(event);
                    });
        });
    } else {
        engine::log("gift box: no stage skeleton or \"stage\" member; the box does not open");
    }

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    // _cursor points into _contents, so the map must not be refilled while gifts are still being
    // handed out.
    _cursor = _contents.begin();
    const size_t n = _contents.size();
    // The timeline matches the number of gifts: three gifts play "in3". With none, or with more
    // than five, no timeline is played.
    if (n >= 1 && n <= 5) playAnim("in" + std::to_string(n));
    if (engine::Node* hint = _lbNode.get()) {
        // The hint starts at scale 0 and springs slightly past full size before it settles;
        // shrinkHint() is the way back.
        hint->setScale(0.f);
        hint->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kHintTime, 1.f)));
    }
}

void GiftBoxLayer::playAnimIn() {
    QCoreSpine* box = _box.get();
    if (!box) return;
    const GradeAnims& a = animsOf(_grade);
    engine::spine::TrackEntry* in = box->play(a.in, false);
    box->playQueued(a.loop, true);
    engine::WeakRef<GiftBoxLayer> self(this);
    // The listener sits on the entry clip alone, so the queued loop does not call playAnimOpen()
    // again each time it comes round.
    if (in)
        in->setCompleteListener([self](engine::spine::TrackEntry&) {
            if (GiftBoxLayer* layer = self.get()) layer->playAnimOpen();
        });
}

void GiftBoxLayer::playAnimOpen() {
    QCoreSpine* box = _box.get();
    if (!box) return;
    const GradeAnims& a = animsOf(_grade);
    box->play(a.open, false);
    // The light loops for as long as the cards take; givePiece() replaces it with the light-out
    // clip when no gift is left.
    box->playQueued(a.light, true);
}

// Turns the event names in the box's skeleton into steps: two add effects, "yanwu" moves the stage
// on and lets a tap in, "suipian" hands out a gift, and "stageout" sends the stage off. Other
// names have no effect.
void GiftBoxLayer::onBoxEvent(const std::string& name) {
    QCoreSpine* box = _box.get();
    QCoreSpine* stage = _stage.get();
    if (name == "gift_light") {
        if (!box) return;
        if (KWTParticleSystemQuad* light = CoreFunc::createKWTParticle("gift_light_1.json"))
            box->addChildFollowingSlot(light, "lightpos");
        if (_grade == GiftBoxGrade_2 || _grade == GiftBoxGrade_3)
            if (QCoreLayer* glow = QCoreLayer::Layer("task_gift_light")) box->addChildFollowingSlot(glow, "lightpos");
    } else if (name == "yanwu") {
        if (stage) {
            if (QCoreLayer* smog = QCoreLayer::Layer("task_lz_smog")) stage->addChildFollowingSlot(smog, "pos");
            stage->play(animsOf(_grade).stageAfterSmoke, false);
        }
        // From here a tap can speed up the show. onTouchBegan() locks again with the first one, so
        // further taps change nothing unless this event comes again.
        _tapsLocked = false;
    } else if (name == "xingxing") {
        if (!box) return;
        if (QCoreLayer* stars = QCoreLayer::Layer("task_lz_xing")) {
            // The tag lets givePiece() find the stars again at the end and stop their particles.
            box->addChild(stars, 1, kStarsTag);
            // The position is taken from the bone once; unlike the effects attached to a slot, the
            // stars do not follow the box's later movement.
            if (engine::spine::Bone* bone = box->findBone("pos"))
                stars->setPosition(engine::Vec2(bone->getWorldX(), bone->getWorldY()));
        }
    } else if (name == "suipian") {
        givePiece();
    } else if (name == "stageout") {
        if (stage) stage->play("out", false);
    }
}

bool GiftBoxLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    // A locked tap is still claimed: the listener swallows what this method accepts, so touches do
    // not reach the screens under the box.
    if (_tapsLocked) return true;
    // The flag outlasts this tap: later cards fly in half the time and show their full count in
    // one step.
    _fast = true;
    _tapsLocked = true;
    shrinkHint();
    if (QCoreSpine* box = _box.get()) box->setTimeScale(2.f);
    if (QCoreSpine* stage = _stage.get()) stage->setTimeScale(2.f);
    return true;
}

void GiftBoxLayer::shrinkHint() {
    if (engine::Node* hint = _lbNode.get())
        hint->runAction(engine::EaseBackIn::create(engine::ScaleTo::create(kHintTime, 0.f)));
}

// Takes one gift from the cursor for each call. The calls come from the "suipian" event, from
// toNextSlot() when a card has landed, and from givePieceAnim() when a card could not be built.
// The first call that finds no gift left runs the ending.
void GiftBoxLayer::givePiece() {
    if (_cursor != _contents.end()) {
        const int id = _cursor->first;
        const int pieces = _cursor->second.pieces;
        // Moved on before the card is shown, because givePieceAnim() may call straight back into
        // this method; with the cursor still on the same gift, that would repeat without end.
        ++_cursor;
        Sound::shared()->playSoundEffect("sh_piece_jump.mp3");
        givePieceAnim(id, pieces);
        return;
    }
    // The last card's landing or a further event can call again after the end; the flag keeps the
    // ending to one run.
    if (_handedOut) return;
    _handedOut = true;
    // After a tap the hint has already been shrunk by onTouchBegan().
    if (!_fast) shrinkHint();
    playAnim("anniu");
    if (QCoreSpine* box = _box.get()) {
        const GradeAnims& a = animsOf(_grade);
        box->play(a.lightOut, false);
        box->playQueued(a.out, false);
        // stopSystem() ends the emission only, so stars already in the air live out their time
        // instead of vanishing.
        if (auto* stars = dynamic_cast<QCoreLayer*>(box->getChildByTag(kStarsTag)))
            for (const char* p : {"p1", "p2", "p3"})
                if (auto* particles = stars->getCcbVarByName<engine::ParticleSystem>(p)) particles->stopSystem();
    }
}

// Puts a card inside a holder under "controlNode". givePieceAnim() asks for order 1 for the main
// card and addGift() for order 0 for the flying copies, so the copies rise behind the card. Null
// means that nothing was added, and both callers go on without it.
engine::Node* GiftBoxLayer::getPiece(int id, int z) {
    engine::Node* parent = findMember("controlNode");
    QCoreLayer* card = QCoreLayer::Layer("task_gift");
    if (!parent || !card) {
        engine::log("gift box: no \"controlNode\" or card file task_gift; gift %d is not shown", id);
        return nullptr;
    }
    engine::Node* holder = engine::Node::create();
    parent->addChild(holder, z);
    holder->addChild(card);
    if (QCoreLayer* qc = innerOf(card)) qc->playAnim(std::to_string(id));
    const auto it = _contents.find(id);
    // The count held before this box decides the "xin" mark: it shows for a gift of which none had
    // been collected, and not for coins.
    const int collected = it == _contents.end() ? 0 : it->second.before;
    if (engine::Node* mark = card->getCcbVarByName<engine::Node>("xin")) mark->setVisible(collected == 0 && id != GiftBoxModule::kCoinGift);
    return holder;
}

void GiftBoxLayer::givePieceAnim(int id, int pieces) {
    char text[64];
    std::snprintf(text, sizeof text, "givePieceAnim type:%d ,Num:%d", id, pieces);
    ScreenRecordController::getInstance()->sendMessage(text);
    // These two describe the card now on show: pieceProcessAnim() raises _shown until it meets
    // _toShow. They can be shared by all cards because the next card starts only when the current
    // one has landed.
    _toShow = pieces;
    _shown = 0;
    engine::Node* holder = getPiece(id, 1);
    QCoreLayer* card = screenOf(holder);
    QCoreLayer* qc = innerOf(card);
    if (!holder || !qc) {
        // Nothing to fly: the next gift follows.
        givePiece();
        return;
    }
    holder->setScale(0.f);
    const int collected = _contents.at(id).before;
    // Filed under the gift's id so that pieceProcessAnim(), getCard() and the leaving animation
    // can find the card later; the scene tree, not this map, keeps it alive.
    _cards.emplace(id, engine::WeakRef<engine::Node>(holder));
    if (auto* grade = qc->getCcbVarByName<engine::Label>("lbGrade"))
        grade->setString(gradeText(GiftBoxModule::getInstance()->getGiftGrade(id)));
    setLabel(qc, "lbget", "0");
    // Coins count up from 0 and show what this box gives. Other gifts go on from the number held
    // before: with 12 held and 3 pieces, the card starts at 12 and counts 13, 14, 15.
    if (id == GiftBoxModule::kCoinGift) {
        _coins = 0;
        setPieceProcess(qc, 0, id);
    } else {
        setPieceProcess(qc, collected, id);
    }
    qc->playAnim("light_" + std::to_string(id));

    const float t = _fast ? 0.15f : 0.3f;
    // The fall back takes about 0.133 s, or 0.067 s after a tap. The card rises 430 and drops 30,
    // which leaves it 400 up, the same height that the copies in addGift() reach.
    const float u = (_fast ? 0.5f : 1.f) * 0.13333333333333333f;
    engine::WeakRef<GiftBoxLayer> self(this);
    engine::WeakRef<engine::Node> weakHolder(holder);
    auto after = engine::CallFunc::create([self, weakHolder, id, pieces, collected] {
        GiftBoxLayer* layer = self.get();
        engine::Node* h = weakHolder.get();
        if (!layer || !h) return;
        QCoreLayer* c = screenOf(h);
        // Read when the flight ends, not when it starts, so a tap during the flight still replaces
        // the piece by piece count with a single step.
        if (layer->_fast) {
            setLabel(innerOf(c), "lbget", std::to_string(pieces));
            if (id == GiftBoxModule::kCoinGift) {
                layer->_coins += pieces;
                layer->setPieceProcess(innerOf(c), pieces, id);
            } else {
                layer->setPieceProcess(innerOf(c), collected + pieces, id);
            }
            layer->beforeUnlock(h, id);
            return;
        }
        // Without pieces no copy would fly and pieceProcessAnim() would not run, so the card has
        // to be passed on from here.
        if (pieces <= 0) {
            layer->beforeUnlock(h, id);
            return;
        }
        // The gaps between copies shrink by 0.005 s each: the first three leave at 0.14, 0.275 and
        // 0.405 s. The cap of 0.147 keeps a gap of at least 0.003 s, so the delays go on rising
        // however many pieces there are.
        float delay = 0.f, a = 0.01f;
        for (int i = 0; i < pieces; ++i) {
            delay = delay + 0.15f - a;
            a = std::min(a + 0.005f, 0.147f);
            layer->addGift(id, c, delay);
        }
    });
    holder->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::Sequence::create(engine::MoveBy::create(t, engine::Vec2(0.f, 430.f)),
                                                       engine::MoveBy::create(u, engine::Vec2(0.f, -30.f))),
                              engine::Sequence::create(engine::ScaleTo::create(t, 1.2f),
                                                       engine::EaseBackIn::create(engine::ScaleTo::create(u, 1.f)))),
        after));
}

// Sends one copy of the gift up to the card after delay seconds. Its arrival counts one piece on
// the card, then the copy removes itself. The result is the time of arrival, 0.2 s after the
// start.
float GiftBoxLayer::addGift(int id, QCoreLayer* card, float delay) {
    engine::Node* holder = getPiece(id, 0);
    QCoreLayer* piece = screenOf(holder);
    if (QCoreLayer* qc = innerOf(piece)) {
        // A copy shows the picture alone; counts and progress belong to the main card.
        for (const char* name : {"controlNode", "controlNode2"})
            if (engine::Node* node = qc->getCcbVarByName<engine::Node>(name)) node->setVisible(false);
        if (engine::Node* coin = qc->getCcbVarByName<engine::Node>("lbCoin")) coin->setVisible(false);
    }
    engine::WeakRef<GiftBoxLayer> self(this);
    engine::WeakRef<QCoreLayer> weakCard(card);
    // A piece without a copy is counted at once. If it were dropped, _shown would stay below
    // _toShow and the next gift would not follow.
    if (!holder) {
        if (card) pieceProcessAnim(card, id);
        return delay + 0.2f;
    }
    holder->setScale(0.f);
    holder->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::Spawn::create(engine::MoveBy::create(0.2f, engine::Vec2(0.f, 400.f)), engine::ScaleTo::create(0.2f, 1.f)),
        engine::CallFunc::create([self, weakCard, id] {
            GiftBoxLayer* layer = self.get();
            QCoreLayer* c = weakCard.get();
            if (!layer || !c) return;
            Sound::shared()->playSoundEffect("sh_piece_response.mp3");
            c->playAnim("load");
            layer->pieceProcessAnim(c, id);
        }),
        engine::RemoveSelf::create(), nullptr));
    return delay + 0.2f;
}

// Counts one arrived piece: raises the shared counter, redraws the progress and the number
// received, and passes the card on with the last piece.
void GiftBoxLayer::pieceProcessAnim(QCoreLayer* card, int id) {
    ++_shown;
    QCoreLayer* qc = innerOf(card);
    const int collected = _contents.count(id) ? _contents.at(id).before : 0;
    if (id == GiftBoxModule::kCoinGift) {
        ++_coins;
        setPieceProcess(qc, _coins, id);
    } else {
        setPieceProcess(qc, collected + _shown, id);
    }
    setLabel(qc, "lbget", std::to_string(_shown));
    // Equality lets only the last arrival through: with 3 pieces the third call moves the card on,
    // and it does so once.
    if (_shown == _toShow) {
        const auto it = _cards.find(id);
        if (it != _cards.end())
            if (engine::Node* holder = it->second.get()) beforeUnlock(holder, id);
    }
}

void GiftBoxLayer::updatePercent(QCoreLayer*, int id) { GiftBoxModule::getInstance()->getCollectNum(id); }

void GiftBoxLayer::setPieceProcess(QCoreLayer* qc, int value, int id) {
    if (!qc) return;
    if (id == GiftBoxModule::kCoinGift) {
        setLabel(qc, "lbCoin", std::to_string(value));
        return;
    }
    const int num = GiftBoxModule::getInstance()->getGiftTotalNum(id);
    // A value of 15 out of 20 fills 75 percent. A total of 0 gives an empty bar instead of a
    // division by zero.
    if (auto* bar = qc->getCcbVarByName<engine::ProgressTimer>("progress"))
        bar->setPercentage(num > 0 ? static_cast<float>(value) / static_cast<float>(num) * 100.f : 0.f);
    setLabel(qc, "lbNum", std::to_string(value));
    setLabel(qc, "lbTotal", std::to_string(num));
}

// The fork after counting: a gift that this box unlocks plays its second light timeline and
// continues in playUnlockAnim(), while any other goes straight to its slot. Both ways end in
// toNextSlot(), which keeps the sequence running.
void GiftBoxLayer::beforeUnlock(engine::Node* holder, int id) {
    const auto it = _contents.find(id);
    QCoreLayer* card = screenOf(holder);
    QCoreLayer* qc = innerOf(card);
    if (it != _contents.end() && it->second.unlocks && qc) {
        // The box's opening has unlocked the gift already; the card shows it.
        engine::WeakRef<GiftBoxLayer> self(this);
        engine::WeakRef<engine::Node> weakHolder(holder);
        // Set before the timeline starts, so that a callback placed at its very beginning is not
        // missed.
        qc->callFuncCallBack = [self, weakHolder, id](engine::Node*, int) {
            GiftBoxLayer* layer = self.get();
            engine::Node* h = weakHolder.get();
            if (!layer || !h) return;
            if (QCoreLayer* inner = innerOf(screenOf(h))) inner->callFuncCallBack = nullptr;
            layer->playUnlockAnim(h, id);
        };
        qc->playAnim("light_" + std::to_string(id) + "_2");
        return;
    }
    toNextSlot(holder, card);
}

void GiftBoxLayer::toNextSlot(engine::Node* holder, QCoreLayer* screen) {
    engine::Node* parent = findMember("controlNode");
    // Slots are filled in the order in which cards get here, not by gift id. Past the last slot
    // the pointer is null and the card only shrinks in place.
    engine::Node* slot = _slotIndex < kSlots ? _slots[_slotIndex].get() : nullptr;
    ++_slotIndex;
    engine::Vec2 target = holder->getPosition();
    // The slot may hang under another parent, so its origin goes through world space into the
    // space of "controlNode", where the holder lives. A slot's position used directly could land
    // the card elsewhere.
    if (slot && parent) target = parent->convertToNodeSpace(slot->convertToWorldSpace(engine::Vec2::ZERO));
    engine::WeakRef<GiftBoxLayer> self(this);
    engine::WeakRef<QCoreLayer> weakScreen(screen);
    holder->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(0.2f, target), engine::ScaleTo::create(0.2f, 0.9f)),
        engine::CallFunc::create([self, weakScreen] {
            GiftBoxLayer* layer = self.get();
            if (!layer) return;
            // The next gift starts only after this card has landed, which keeps one main card in
            // flight at a time. It runs even if the card's screen is gone by then.
            layer->givePiece();
            if (QCoreLayer* s = weakScreen.get()) {
                engine::WeakRef<QCoreLayer> again(s);
                s->playAnim("load2", [again] {
                    if (QCoreLayer* shown = again.get()) shown->playAnim("2");
                });
            }
        }),
        nullptr));
}

void GiftBoxLayer::playUnlockAnim(engine::Node* holder, int id) {
    // Two gifts have a show file of their own. The rest share "task_hz_show", which has a place
    // for the gift's role skeleton.
    const char* file = id == GiftBoxModule::kAbsorbGift   ? "task_hz_show4"
                       : id == GiftBoxModule::kEnergyGift ? "task_hz_show3"
                                                          : "task_hz_show";
    QCoreLayer* show = QCoreLayer::Layer(file);
    // If the show cannot be read, the plain card takes the slot instead, so the gifts after it
    // still come.
    if (!show) {
        toNextSlot(holder, screenOf(holder));
        return;
    }
    engine::Node* showHolder = engine::Node::create();
    addChild(showHolder);
    // The show hangs under the layer and not under "controlNode", so the card's place is converted
    // through world space to make the show appear exactly over it.
    showHolder->setPosition(convertToNodeSpace(holder->convertToWorldSpace(engine::Vec2::ZERO)));
    showHolder->addChild(show);
    if (file == std::string("task_hz_show")) {
        engine::Node* control = show->getCcbVarByName<engine::Node>("control");
        if (QCoreSpine* role = QCoreSpine::createSpineUI(GiftBoxModule::getPropRoleName(id), 1.f); role && control) {
            control->addChild(role);
            role->play("debut_1", false);
            role->playQueued("debut_2", true);
        }
    }
    engine::WeakRef<GiftBoxLayer> self(this);
    engine::WeakRef<engine::Node> weakCard(holder);
    engine::WeakRef<engine::Node> weakShow(showHolder);
    // At the frame the show's timeline chooses, the show takes the card's place: the card is
    // removed and the id now leads to the show, so getCard() and the leaving animation reach the
    // screen that is visible.
    show->callFuncCallBack = [self, weakCard, weakShow, id](engine::Node*, int) {
        GiftBoxLayer* layer = self.get();
        if (!layer) return;
        if (engine::Node* card = weakCard.get()) card->removeFromParent();
        layer->_cards[id] = weakShow;
    };
    show->playAnim("show", [self, weakShow] {
        GiftBoxLayer* layer = self.get();
        engine::Node* h = weakShow.get();
        engine::Node* parent = layer ? layer->findMember("controlNode") : nullptr;
        if (!layer || !h || !parent) return;
        // Taken while the node still has its old parent; once it is detached, its place on screen
        // can no longer be worked out.
        const engine::Vec2 world = h->convertToWorldSpace(engine::Vec2::ZERO);
        // Between the two parents nothing else is sure to own the node, and removeFromParent()
        // could destroy it without this reference.
        h->retain();
        h->removeFromParent();
        parent->addChild(h);
        h->release();
        // Puts the show back at the same point of the screen under its new parent. toNextSlot()
        // needs it there, because it computes its target in the space of "controlNode".
        h->setPosition(parent->convertToNodeSpace(world));
        layer->toNextSlot(h, screenOf(h));
    });
}

// Gives null for an id that has no card yet and for one whose node has since been removed.
QCoreLayer* GiftBoxLayer::getCard(int id) const {
    const auto it = _cards.find(id);
    return it == _cards.end() ? nullptr : screenOf(it->second.get());
}

void GiftBoxLayer::onStartClick(engine::Ref* sender, engine::Control::EventType) {
    // The flag makes the button work once; a second press would start the leaving timelines again.
    if (_closing) return;
    _closing = true;
    CoreFunc::playBtnEfx();
    if (auto* button = dynamic_cast<engine::Control*>(sender)) button->setEnabled(false);
    // The coins were paid when the box opened; the cards leave.
    for (const auto& [id, held] : _cards)
        if (QCoreLayer* screen = screenOf(held.get())) screen->playAnim("out");
    if (MTopbar* topbar = MTopbar::getInstance())
        if (GoldCoinBarUI* bar = topbar->getGoldCoinBar()) bar->refreshUI();
    engine::WeakRef<GiftBoxLayer> self(this);
    // The layer stays in the scene until its own "out" timeline ends, which gives the cards time
    // to leave with it.
    playAnim("out", [self] {
        if (GiftBoxLayer* layer = self.get()) layer->closed();
    });
}

void GiftBoxLayer::closed() {
    // Removal may release the last reference, and both the callback and _userData are members
    // still needed after it.
    retain();
    removeFromParent();
    // Moved out before it is called, so it runs at most once, and code that it starts finds the
    // layer already off the scene and without a pending callback.
    std::function<void()> callback = std::move(_closed);
    _closed = nullptr;
    if (callback) callback();
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(CustomEvents::kDailyLoginOut,
                                                                               _userData);
    release();
}

namespace {

// The home page's level reward: a player whose last level has become 5 or 7
// gets a grade 0 box, once for each; the chain goes on when its screen closes.
bool levelRewardStep(MHomeLayer&, const std::function<void()>& next) {
    const int last = MPlayerData::getInstance()->getLastLevel();
    if (last != 5 && last != 7) return false;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const int given = store->getIntegerForKey(GiftBoxLayer::kLevelRewardKey, 0);
    // The stored number is the last level rewarded. A player at level 5 with 0 stored gets a box
    // and 5 is stored; coming back at 5 gives none, since 5 is not below 5; at level 7 the test
    // passes once more.
    if (given >= last) return false;
    // Stored with the box's own write as it opens.
    store->setIntegerForKey(GiftBoxLayer::kLevelRewardKey, last);
    std::string title = GetText::shared()->getStrByID(GiftBoxLayer::kLevelRewardTitle);
    GiftBoxLayer* box = GiftBoxLayer::showGiftBox(GiftBoxGrade_0, title);
    if (!box) {
        // No box was shown, so the old number is put back and a later visit can try again.
        store->setIntegerForKey(GiftBoxLayer::kLevelRewardKey, given);
        return false;
    }
    // Setting the callback after the box is on screen is early enough, because closed() runs only
    // after the player has pressed the button and the "out" timeline has ended.
    box->setClosedCallback(next);
    return true;
}

// The step is registered by this constant's initialisation, before any home page runs the chain.
const bool kAfterLevelStep = AfterLevelChain::add({"GiftBoxLayer::levelReward", &levelRewardStep});

}  // namespace
