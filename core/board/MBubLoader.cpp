#include "core/board/MBubLoader.h"

#include <cstdlib>

#include "components/Bubbles/Attach/MAttachFactory.h"
#include "components/Bubbles/MAirBubble.h"
#include "components/Bubbles/MArrowBubble.h"
#include "components/Bubbles/MBeepNoColor.h"
#include "components/Bubbles/MBogBubble2.h"
#include "components/Bubbles/MBombBubble.h"
#include "components/Bubbles/MBuddyBubble.h"
#include "components/Bubbles/MCrossBubble.h"
#include "components/Bubbles/MFlashBubble.h"
#include "components/Bubbles/MHang7Bubble.h"
#include "components/Bubbles/MIceBubble.h"
#include "components/Bubbles/MIronBubble.h"
#include "components/Bubbles/MMeteorBubble.h"
#include "components/Bubbles/MMirrorBubble.h"
#include "components/Bubbles/MOneStepSwitch.h"
#include "components/Bubbles/MPainterBubble.h"
#include "components/Bubbles/MPolluteBubble.h"
#include "components/Bubbles/MRandColorBubble.h"
#include "components/Bubbles/MRocketBuddy.h"
#include "components/Bubbles/MRotMouseBubble.h"
#include "components/Bubbles/MSpitBubble.h"
#include "components/Bubbles/MTaichiGeneratorBubble.h"
#include "components/Bubbles/MTimePoisonBubble.h"
#include "components/Bubbles/MTwoColorBubble.h"
#include "components/Bubbles/MWoodenFrameBubble.h"
#include "components/Bubbles/TrasnparentBubble.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/BubbleCore.h"
#include "core/gamedata/MMapData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/Log.h"

namespace {

// Sets up a bubble made by its class: the kind's own initBase with the
// loader's arguments; none when the set-up fails.
template <class T>
T* setUp(T* bubble, int index, BubbleMode mode, BubType kind, int colour) {
    if (!bubble) return nullptr;
    return bubble->initBase(index, mode, kind, colour) ? bubble : nullptr;
}

int intOf(const engine::ValueMap& entry, const std::string& key, int fallback = 0) {
    const auto it = entry.find(key);
    return it == entry.end() ? fallback : it->second.asInt();
}

// The keys of a bubble entry, made once.
const std::string kId = "id", kIndex = "index", kInvalid = "isInvalid";
const std::string kItems[5] = {"item0", "item1", "item2", "item3", "item4"};

}  // namespace

std::unique_ptr<MBubLoader> MBubLoader::create() {
    std::unique_ptr<MBubLoader> loader(new MBubLoader());
    if (!loader->init()) return nullptr;
    return loader;
}

bool MBubLoader::init() {
    reset();
    return true;
}

MBubLoader::~MBubLoader() {
    reset();
}

void MBubLoader::reset() {
    _bubbleMap.clear();
}

// ---- random draws ---------------------------------------------------------------------------

int MBubLoader::handleScreenRecoder(int colour) {
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    if (recorder->isRecord()) {
        recorder->setRandomNormalColorId(colour);
        return colour;
    }
    if (recorder->isPlay()) return recorder->getRandomNormalColorId();
    return colour;
}

int MBubLoader::drawDirection(int count) {
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    if (recorder->isPlay()) return recorder->getArrowRandomId();
    if (recorder->isRecord()) {
        const int d = rand() % count;
        recorder->setArrowRandomId(d);
        return d;
    }
    return 0;
}

int MBubLoader::drawItemChoice(int count) {
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    if (recorder->isPlay()) return recorder->getArrowRandomId();
    const int choice = rand() % count;
    if (recorder->isRecord()) recorder->setArrowRandomId(choice);
    return choice;
}

int MBubLoader::handleDirection(int a, int b, int c) {
    if (a != b + 5) return 0;
    const int r = rand();
    if (c == 0) return r;
    if (c == -1) return 0;
    return r % c;
}

// ---- building the board -----------------------------------------------------------------------

void MBubLoader::preLoadBubbles(int level) {
    _bubbleMap.clear();
    const engine::ValueVector entries = MMapData::getInstance()->getBubbles(level);
    GameModelController::getInstance()->initLevelBubbleSum();
    int colours = 0;
    for (const engine::Value& value : entries) {
        if (value.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& entry = value.asValueMap();
        const int id = intOf(entry, kId, -1);
        const int index = intOf(entry, kIndex, -1);
        BubbleItemId items;
        items.item0 = intOf(entry, kItems[0]);
        items.item1 = intOf(entry, kItems[1]);
        items.item2 = intOf(entry, kItems[2]);
        items.item3 = intOf(entry, kItems[3]);
        items.item4 = intOf(entry, kItems[4]);
        MBubble* bubble = matchBubble(id, index, items);
        if (!bubble) continue;
        colours |= bubble->getBubColor();
        if (entry.count(kInvalid)) bubble->setIsValid(false);
        _bubbleMap.insert(index, bubble);
    }
    GameModelController::getInstance()->setLevelsColor(colours);
}

void MBubLoader::preLoadGuideBubbles() {
    _bubbleMap.clear();
    MMapData::getInstance()->getGuideBubbles(GameModelController::getInstance()->getGameLevel());
    GameModelController::getInstance()->initLevelBubbleSum();
}

MBubble* MBubLoader::matchBubble(int templateId, int index, BubbleItemId& items) {
    const BubbleTemplateData* row = BubbleCore::getInstance()->getTemplateData(templateId);
    if (!row) return nullptr;
    MMapData* level = MMapData::getInstance();
    const int rowColour = row->color;
    // The row's colour, or a pool colour for a colourless row; through the recorder.
    const auto colourOrPool = [&]() { return handleScreenRecoder(rowColour ? rowColour : level->randLevelBubColor()); };

    MBubble* bubble = nullptr;
    switch (row->type) {
        case BubType_Normal:
            bubble = MBubble::create(index, colourOrPool());
            break;
        case BubType_Buddy:
            bubble = setUp(MBuddyBubble::create(), index, BubbleMode_Sprite, BubType_Normal, colourOrPool());
            break;
        case BubType_RocketBuddy:
            bubble = setUp(MRocketBuddy::create(), index, BubbleMode_Sprite, BubType_Normal, colourOrPool());
            break;
        case BubType_Hang7:
            bubble = setUp(MHang7Bubble::create(), index, BubbleMode_Sprite, BubType_Normal, colourOrPool());
            break;
        case BubType_SpitD1:
        case BubType_Spit: {
            int direction = row->type == BubType_SpitD1 ? 1 : 0;
            int colour = 0;
            if (row->type == BubType_SpitD1 || rowColour) {
                colour = colourOrPool();
            } else {
                colour = handleScreenRecoder(0);
                direction = drawDirection(2);
            }
            auto* spit = setUp(MSpitBubble::create(), index, BubbleMode_Sprite, BubType_Normal, colour);
            if (spit) spit->initWithDirection(direction);
            bubble = spit;
            break;
        }
        case BubType_Cross:
            bubble = setUp(MCrossBubble::create(), index, BubbleMode_Sprite, BubType_Normal,
                           handleScreenRecoder(rowColour));
            break;
        case BubType_ArrowD2:
        case BubType_ArrowD3:
        case BubType_ArrowD1:
        case BubType_ArrowRandom: {
            int direction = row->type == BubType_ArrowD2 ? 2 : row->type == BubType_ArrowD3 ? 3
                            : row->type == BubType_ArrowD1 ? 1 : 0;
            const int colour = colourOrPool();
            if (row->type == BubType_ArrowRandom && !rowColour) direction = drawDirection(4);
            auto* arrow = setUp(MArrowBubble::create(), index, BubbleMode_Spine, BubType_Arrow, colour);
            if (arrow) arrow->initWithDirection(direction);
            bubble = arrow;
            break;
        }
        case BubType_TwoColor: {
            int colour = rowColour;
            if (!colour) {
                colour = level->getLevelRandomColor(2);
                ScreenRecordController* recorder = ScreenRecordController::getInstance();
                if (recorder->isPlay())
                    colour = recorder->getRandomNormalColorId();
                else if (recorder->isRecord())
                    recorder->setRandomNormalColorId(colour);
            }
            bubble = MTwoColorBubble::create(index, colour);
            break;
        }
        case BubType_Transparent:
            bubble = setUp(TrasnparentBubble::create(), index, BubbleMode_Sprite, BubType_Normal, 0);
            break;
        case BubType_Flash:
            bubble = setUp(MFlashBubble::create(), index, BubbleMode_Sprite, BubType_Normal, 0);
            break;
        case BubType_Iron:
            bubble = setUp(MIronBubble::create(), index, BubbleMode_Sprite, BubType_Normal, 0);
            break;
        case BubType_Ice:
            bubble = setUp(MIceBubble::create(), index, BubbleMode_Sprite, BubType_Normal, 0);
            break;
        case BubType_Bomb:
            bubble = setUp(MBombBubble::create(), index, BubbleMode_Sprite, BubType_Normal, 0);
            break;
        case BubType_Meteor:
            bubble = setUp(MMeteorBubble::create(), index, BubbleMode_Sprite, BubType_Normal, 0);
            break;
        case BubType_RotMouse:
            bubble = setUp(MRotMouseBubble::create(), index, BubbleMode_Sprite, BubType_Normal, 0);
            break;
        case BubType_WoodenFrame:
            bubble = MWoodenFrameBubble::create(index);
            break;
        case BubType_Air:
            bubble = MAirBubble::create(index);
            break;
        case BubType_TaichiGenerator: {
            auto* taichi = setUp(MTaichiGeneratorBubble::create(), index, BubbleMode_Spine, BubType_TaichiGenerator, 0);
            if (taichi) taichi->initAroundBubble3(index);
            bubble = taichi;
            break;
        }
        case BubType_Beep:
            bubble = setUp(MBeepNoColor::create(), index, BubbleMode_Item, BubType_Beep, 0);
            break;
        case BubType_Plaster:
            bubble = setUp(MPolluteBubble::create(), index, BubbleMode_Sprite, BubType_Normal, 0);
            break;
        case BubType_Bog2: {
            auto* bog = MBogBubble2::create(index, templateId == 207 ? 0 : 1);
            if (bog) bog->switchStatus(templateId != 206, 0.f, true);
            bubble = bog;
            break;
        }
        case BubType_TimePoison: {
            auto* poison = setUp(MTimePoisonBubble::create(), index, BubbleMode_Sprite, BubType_Normal, 0);
            if (poison) poison->initAroundBubble3(index);
            bubble = poison;
            break;
        }
        case BubType_Mirror:
            bubble = setUp(MMirrorBubble::create(), index, BubbleMode_Sprite, BubType_Normal, 0);
            break;
        case BubType_Painter:
            bubble = setUp(MPainterBubble::create(), index, BubbleMode_Item, BubType_Painter, 0);
            break;
        case BubType_OneStepSwitch: {
            auto* sw = setUp(MOneStepSwitch::create(), index, BubbleMode_Sprite, BubType_Normal, 0);
            if (sw) sw->setStepNum(templateId == 1406 ? -1 : 1);
            bubble = sw;
            break;
        }
        case BubType_RandColor:
            bubble = setUp(MRandColorBubble::create(), index, BubbleMode_Sprite, BubType_Normal, 0);
            break;
        default:
            return nullptr;
    }
    if (!bubble) return nullptr;
    matchAttach(bubble, items, index);
    bubble->initWithAttach();
    return bubble;
}

void MBubLoader::matchAttach(MBubble* bubble, BubbleItemId& items, int index) {
    if (!bubble) return;
    MAttachFactory* factory = MAttachFactory::getInstance();
    if (items.item0 == 1) factory->createAttach(bubble, 13, index);
    switch (items.item4) {
        case 1: factory->createAttach(bubble, 1, index); break;
        case 2: factory->createAttach(bubble, 2, index); break;
        case 3: factory->createAttach(bubble, 6, index); break;
        case 4: factory->createAttach(bubble, 8, index); break;
        case 5: factory->createAttach(bubble, 7, index); break;
        case 6: factory->createAttach(bubble, 6 + drawItemChoice(3), index); break;
        case 7: factory->createAttach(bubble, 14, index); break;
        default: break;
    }
    switch (items.item1) {
        case 1: factory->createAttach(bubble, 4, index); break;
        case 2: factory->createAttach(bubble, 3, index); break;
        case 3: factory->createAttach(bubble, drawItemChoice(2) == 0 ? 3 : 4, index); break;
        default: break;
    }
    if (items.item2 == 1) factory->createAttach(bubble, 12, index);
    if (items.item3 == 1) factory->createAttach(bubble, 9, index);
}

int MBubLoader::getRandomColorInScreen() {
    int colours = 0;
    for (auto it = _bubbleMap.rbegin(); it != _bubbleMap.rend(); ++it) {
        MBubble* b = it->second;
        if (!b || !b->isValid() || b->isWaitExplode() != 0 || b->isExplode()) continue;
        if (!b->isViewScreenIn()) break;
        colours |= b->getBubColor();
    }
    std::vector<BubColor> bits;
    BubbleCore::getColors(colours, bits);
    if (bits.empty()) return 0;
    return bits[static_cast<size_t>(rand()) % bits.size()];
}

void Cij(int n, int k, std::vector<int>& scratch, int kk, std::vector<std::vector<int>>& out) {
    if (k <= 0 || kk <= 0) return;
    if (scratch.size() < static_cast<size_t>(kk)) scratch.resize(static_cast<size_t>(kk));
    if (k == 1) {
        for (int i = 0; i < n; ++i) {
            scratch[static_cast<size_t>(kk - 1)] = i;
            out.emplace_back(scratch.begin(), scratch.begin() + kk);
        }
        return;
    }
    for (int m = n - 1; m >= k - 1; --m) {
        scratch[static_cast<size_t>(k - 2)] = m;
        Cij(m, k - 1, scratch, kk, out);
    }
}
