/*
 * Turns the record of a played level into one line of text and back. Both directions walk the same
 * order: header fields, two channel names, draw sections, then steps, with drawWidth giving the
 * element widths to both, so a change of order on one side must be made on the other. toText
 * leaves out the last step and hangs the further lists on the first one. parse lets that first
 * step decide the layout: characters past its own lists go to readExtraLists, none at all to
 * readEarlierLayout.
 */
#include "components/ScreenRecord/ScreenRecordData.h"

#include <algorithm>

#include "components/ScreenRecord/RecordText.h"

namespace {

// Ends sections and steps alike. "*" and "~" stand inside a step, so parse can cut out a whole
// step at the next "@" before reading its lists.
constexpr char kSectionEnd = '@';
constexpr char kListEnd = '*';
// Opens the lists past the sections, after the first step's own lists.
constexpr char kExtraListsMark = '~';

// An "@" inside a name would end its section early and shift everything after it. "ab@c" is
// written as "ab#c" and reads back that way.
std::string channelText(std::string text) {
    std::replace(text.begin(), text.end(), kSectionEnd, '#');
    return text;
}

// The result is false so that a caller can set the reason and return in one statement; a null
// error drops the reason.
bool refuse(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

// Two base-62 digits reach 62 * 62 - 1 = 3843, one digit 61. Changing the width of a list makes
// records already written read wrongly.
int ScreenRecordData::drawWidth(RecordDraw list) {
    switch (list) {
        case RecordDraw_MeteorCell:
        case RecordDraw_NormalColor:
        case RecordDraw_BatCell:
        case RecordDraw_BuddyCell:
        case RecordDraw_RocketCell:
        case RecordDraw_LevelSeed:
        case RecordDraw_ThrowTarget:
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
    for (int list = 0; list < RecordDraw_SectionCount; ++list) {
        const int width = drawWidth(static_cast<RecordDraw>(list));
        for (const int value : draws[list]) out += RecordText::field(value, width);
        out += kSectionEnd;
    }
    // The test adds to i because size() - 1 would wrap around on an empty step list. A record with
    // a single step writes none either.
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        out += steps[i].toString();
        if (i == 0) {
            // Written even when the lists after it are empty, which keeps such a record from being
            // taken for the earlier layout.
            out += kExtraListsMark;
            for (int list = RecordDraw_SectionCount; list < RecordDraw_ListCount; ++list) {
                const int width = drawWidth(static_cast<RecordDraw>(list));
                for (const int value : draws[list]) out += RecordText::field(value, width);
                out += kListEnd;
            }
        }
        out += kSectionEnd;
    }
    return out;
}

// A lone "~" is accepted and leaves the further lists empty, but a list that has begun needs its
// "*".
bool ScreenRecordData::readExtraLists(std::string_view text, std::string* error) {
    RecordText in(text);
    if (!in.expect(kExtraListsMark))
        return refuse(error, "step 1 has characters past its lists that are not the record's further lists");
    // A writer of fewer lists leaves the later ones out: they read empty.
    for (int list = RecordDraw_SectionCount; list < RecordDraw_ListCount && !in.atEnd(); ++list) {
        if (!in.list(drawWidth(static_cast<RecordDraw>(list)), kListEnd, draws[list]))
            return refuse(error, "step 1's further list " +
                                     std::to_string(list - RecordDraw_SectionCount + 1) +
                                     " holds a bad value or has no end");
    }
    if (!in.atEnd()) return refuse(error, "step 1 has characters past the record's further lists");
    return true;
}

// Rocket cells {500, 12, 30} become the seed {500} and the cells {12, 30}. An empty rocket section
// leaves the seed list empty.
void ScreenRecordData::readEarlierLayout() {
    std::vector<int>& rockets = draws[RecordDraw_RocketCell];
    if (!rockets.empty()) {
        draws[RecordDraw_LevelSeed] = {rockets.front()};
        rockets.erase(rockets.begin());
    }
    draws[RecordDraw_RandomKind] = std::move(draws[RecordDraw_ColorBubble]);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    draws[RecordDraw_ColorBubble].clear();
    draws[RecordDraw_DropSpread] = std::move(draws[RecordDraw_Earthquake]);
    draws[RecordDraw_Earthquake].clear();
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
    // Asked once after the last header field, so on failure the fields already assigned keep what
    // was read.
    if (!in.ok())
        return refuse(error, "the header runs past the end (" + std::to_string(text.size()) + " of " +
                                 std::to_string(kHeaderSize) + " characters)");
    if (!in.digitsOk()) return refuse(error, "the header holds a character that is not a base-62 digit");
    if (!in.until(kSectionEnd, channel) || !in.until(kSectionEnd, subChannel))
        return refuse(error, "the channel section has no end");
    for (int list = 0; list < RecordDraw_SectionCount; ++list) {
        const int width = drawWidth(static_cast<RecordDraw>(list));
        // Noted before the list is read, so that the message gives its start. The number in the
        // message counts the two channel sections first, which makes the first draw list number 3.
        const size_t at = in.position();
        if (!in.list(width, kSectionEnd, draws[list]))
            return refuse(error, "draw list " + std::to_string(list + 3) + " from character " +
                                     std::to_string(at) + " holds a bad value or runs past the end");
    }
    while (!in.atEnd()) {
        const size_t number = steps.size() + 1;
        std::string stepText;
        if (!in.until(kSectionEnd, stepText))
            return refuse(error, "step " + std::to_string(number) + " has no end");
        StepData step;
        // Points into stepText, so it has to be used before this pass of the loop ends.
        std::string_view past;
        if (!step.init(stepText, &past)) {
            // Only a refused step marks the level type like this; the other failures leave it as
            // it stood.
            levelType = -1;
            return refuse(error, "step " + std::to_string(number) +
                                     " is refused (a field that does not decode, a list without its end "
                                     "or a target cell off the board)");
        }
        // Decided on the first step alone. A record without steps gets neither treatment and keeps
        // its sections as read.
        if (number == 1) {
            if (past.empty())
                readEarlierLayout();
            else if (!readExtraLists(past, error))
                return false;
        } else if (!past.empty()) {
            return refuse(error, "step " + std::to_string(number) + " has characters past its lists");
        }
        steps.push_back(std::move(step));
    }
    return true;
}
