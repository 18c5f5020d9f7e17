#include "components/ScreenRecord/ScreenRecordData.h"

#include <algorithm>

#include "components/ScreenRecord/RecordText.h"

namespace {

constexpr char kSectionEnd = '@';

std::string channelText(std::string text) {
    std::replace(text.begin(), text.end(), kSectionEnd, '#');
    return text;
}

bool refuse(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

int ScreenRecordData::drawWidth(RecordDraw list) {
    switch (list) {
        case RecordDraw_MeteorCell:
        case RecordDraw_NormalColor:
        case RecordDraw_BatCell:
        case RecordDraw_BuddyCell:
        case RecordDraw_RocketCell:
            return 2;
        default:
            return 1;
    }
}

std::string ScreenRecordData::toText() {
    extraBubbles = std::min(extraBubbles, StepData::kMaxSwitchNum);
    levelStartBooster = std::min(levelStartBooster, StepData::kMaxSwitchNum);
    std::string out;
    out += RecordText::field(levelType, 1);
    out += RecordText::field(level, 2);
    out += RecordText::field(endType, 1);
    out += RecordText::field(aimLine ? 1 : 0, 1);
    out += RecordText::field(swapBubble ? 1 : 0, 1);
    out += RecordText::field(extraBubbles, 1);
    out += RecordText::field(levelStartBooster, 1);
    out += RecordText::field(luck.userGroup, 1);
    out += RecordText::field(luck.levelLucky, 2);
    out += RecordText::field(luck.globalLucky, 2);
    out += RecordText::field(luck.continuousSuccess, 2);
    out += RecordText::field(luck.additionalSteps, 1);
    out += channelText(channel) + kSectionEnd;
    out += channelText(subChannel) + kSectionEnd;
    for (int list = 0; list < RecordDraw_ListCount; ++list) {
        const int width = drawWidth(static_cast<RecordDraw>(list));
        for (const int value : draws[list]) out += RecordText::field(value, width);
        out += kSectionEnd;
    }
    for (size_t i = 0; i + 1 < steps.size(); ++i) out += steps[i].toString() + kSectionEnd;
    return out;
}

bool ScreenRecordData::parse(std::string_view text, std::string* error) {
    *this = ScreenRecordData();
    if (text.empty()) return refuse(error, "the record is empty");
    RecordText in(text);
    const auto header = [&](int width) { return in.field(width); };
    levelType = header(1);
    level = header(2);
    endType = header(1);
    aimLine = header(1) == 1;
    swapBubble = header(1) == 1;
    extraBubbles = header(1);
    levelStartBooster = header(1);
    luck.userGroup = header(1);
    luck.levelLucky = header(2);
    luck.globalLucky = header(2);
    luck.continuousSuccess = header(2);
    luck.additionalSteps = header(1);
    if (!in.ok())
        return refuse(error, "the header runs past the end (" + std::to_string(text.size()) + " of " +
                                 std::to_string(kHeaderSize) + " characters)");
    if (!in.digitsOk()) return refuse(error, "the header holds a character that is not a base-62 digit");
    if (!in.until(kSectionEnd, channel) || !in.until(kSectionEnd, subChannel))
        return refuse(error, "the channel section has no end");
    for (int list = 0; list < RecordDraw_ListCount; ++list) {
        const int width = drawWidth(static_cast<RecordDraw>(list));
        while (!in.atEnd() && in.peek() != kSectionEnd) {
            const size_t at = in.position();
            const int value = in.field(width);
            if (value < 0)
                return refuse(error, "draw list " + std::to_string(list + 3) +
                                         " has a bad value at character " + std::to_string(at));
            draws[list].push_back(value);
        }
        if (!in.expect(kSectionEnd))
            return refuse(error, "draw list " + std::to_string(list + 3) + " runs past the end");
    }
    while (!in.atEnd()) {
        std::string stepText;
        if (!in.until(kSectionEnd, stepText))
            return refuse(error, "step " + std::to_string(steps.size() + 1) + " has no end");
        std::optional<StepData> step = StepData::createForData(stepText);
        if (!step) {
            levelType = -1;
            return refuse(error, "step " + std::to_string(steps.size() + 1) +
                                     " is refused (a list without its end "
                                     "or a target cell off the board)");
        }
        steps.push_back(std::move(*step));
    }
    return true;
}
