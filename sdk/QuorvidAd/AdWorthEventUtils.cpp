/*
 * Turns the event document into live events, tests them on a repeating tick and passes
 * Facebook-side sends through a queue held in two parallel lists. init() loads the events and the
 * stored queue before it starts the ticker, and getInstance() does not call it. A tick refreshes
 * the bookkeeping and checks the events; those that fire report themselves and may append to the
 * queue, and then the front entry is sent. Entry i of the numbers belongs to entry i of the
 * worths, so additions and removals touch both lists and are stored straight after.
 */
#include "QuorvidAd/AdWorthEventUtils.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

#include "QuorvidAd/worth/AdWorthDocuments.h"
#include "QuorvidAd/worth/AdWorthEventDataUtils.h"
#include "QuorvidAppConfig.h"
#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"

namespace ad {

namespace {

AdWorthEventUtils* _AdWorthEventUtils = nullptr;

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// The pieces of text between separators, as a stream splits them: the piece
// after the last separator only when it is not empty.
std::vector<std::string> pieces(const std::string& text, char separator) {
    // "3*8*" gives "3" and "8", so a list written with a separator after each entry reads back
    // with the same count. An empty piece in the middle is kept: "3**8" gives three pieces, the
    // second one empty. Empty text gives none.
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    if (start < text.size()) out.push_back(text.substr(start));
    return out;
}

}  // namespace

AdWorthEventUtils* AdWorthEventUtils::getInstance() {
    if (!_AdWorthEventUtils) {
        _AdWorthEventUtils = new AdWorthEventUtils();
        REGISTER_SINGLETON_RESET(AdWorthEventUtils);
    }
    return _AdWorthEventUtils;
}

void AdWorthEventUtils::destroyInstance() {
    // The pointer is cleared before the release, so code that runs during destruction cannot be
    // handed the dying object. A later getInstance() builds a new one, which needs init() again.
    AdWorthEventUtils* old = _AdWorthEventUtils;
    _AdWorthEventUtils = nullptr;
    if (old) old->release();
}

AdWorthEventUtils::~AdWorthEventUtils() = default;

// The queue has to be read before the ticker can run: an event firing on still empty lists would
// write them over the stored texts and lose the waiting entries.
void AdWorthEventUtils::init() {
    _read();
    _readEventIndexVector();
    _scheduler();
}

// ---- the document --------------------------------------------------------------------

std::vector<AdWorthEventUtils::Definition> AdWorthEventUtils::readDocument(const std::string& text,
                                                                           std::string* reason,
                                                                           std::vector<std::string>* notes) {
    std::vector<Definition> out;
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    if (!error.empty()) {
        if (reason) *reason = "it does not parse: " + error;
        return out;
    }
    // Indexing a json11 value by a missing key yields a null value, so an absent "events" fails
    // the same test as one of the wrong type.
    if (!json.is_object() || !json["events"].is_object()) {
        if (reason) *reason = "it has no \"events\" object";
        return out;
    }
    const auto note = [notes](const std::string& line) {
        if (notes) notes->push_back(line);
    };
    for (const auto& [type, labelled] : json["events"].object_items()) {
        if (!labelled.is_object()) {
            note("type " + type + " is no object and gives no event");
            continue;
        }
        // An unknown type only earns a note; its definitions still pass through the checks below
        // and can become events.
        if (!AdWorthEvent::isKnownType(type)) note("type " + type + " is not known; its events never fire");
        for (const auto& [label, definition] : labelled.object_items()) {
            if (!definition.is_object()) {
                note("event " + type + "/" + label + " is no object and is left out");
                continue;
            }
            const std::string refusal = AdWorthEvent::refusalOf(definition.object_items(), type);
            if (!refusal.empty()) {
                note("event " + type + "/" + label + " is left out: " + refusal);
                continue;
            }
            out.push_back({type, label, definition.object_items()});
        }
    }
    return out;
}

void AdWorthEventUtils::_read() {
    // Cleared first, so each early return below leaves no events and a second load does not add to
    // the first.
    _events.clear();
    _eventsJson.clear();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(kDocumentFile)) {
        QuorvidTool::AdLog("adworth event document %s is missing: no conversion event", kDocumentFile);
        return;
    }
    const long size = files->getFileSize(kDocumentFile);
    // The size is tested before the text is loaded. The limit is 1 << 20 = 1048576 bytes, and a
    // file of exactly that size is still read.
    if (size > kMaxDocumentBytes) {
        engine::log("conversion events: %s is %ld bytes, past %ld, and gives no event", kDocumentFile, size,
                    kMaxDocumentBytes);
        return;
    }
    std::string reason;
    std::vector<std::string> notes;
    const std::string text = files->getStringFromFile(kDocumentFile);
    const std::vector<Definition> definitions = readDocument(text, &reason, &notes);
    if (!reason.empty()) {
        engine::log("conversion events: %s gives no event: %s", kDocumentFile, reason.c_str());
        return;
    }
    for (const std::string& line : notes)
        engine::log("conversion events: %s: %s", kDocumentFile, line.c_str());
    std::string error;
    // The same text has already parsed above, so the error is not tested again. _eventsJson holds
    // the raw members of "events", including those readDocument left out of the definitions.
    _eventsJson = json11::Json::parse(text, error)["events"].object_items();
    for (const Definition& definition : definitions)
        if (AdWorthEvent* event = AdWorthEvent::create(definition.params, definition.type))
            _events.pushBack(event);
}

// ---- the Facebook queue --------------------------------------------------------------

std::vector<int> AdWorthEventUtils::parseIndexList(const std::string& text, char separator) {
    std::vector<int> out;
    for (const std::string& piece : pieces(text, separator)) {
        errno = 0;
        // strtoll stops at the range of long long and the cast then clamps to int, so
        // "99999999999" reads as 2147483647. An empty piece reads 0 and still takes a place in the
        // list.
        const long long number = std::strtoll(piece.c_str(), nullptr, 10);
        out.push_back(engine::clampedCast<int>(number));
    }
    return out;
}

std::vector<float> AdWorthEventUtils::parseWorthList(const std::string& text, char separator) {
    std::vector<float> out;
    // strtod also accepts "nan" and "inf" as numbers, so the value goes through worthNumber before
    // it becomes a float.
    for (const std::string& piece : pieces(text, separator))
        out.push_back(AdWorthDocuments::worthNumber(json11::Json(std::strtod(piece.c_str(), nullptr))));
    return out;
}

std::string AdWorthEventUtils::indexListText(const std::vector<int>& list, char separator) {
    std::string text;
    for (int index : list) text += std::to_string(index) + separator;
    return text;
}

std::string AdWorthEventUtils::worthListText(const std::vector<float>& list) {
    std::ostringstream out;
    // The classic locale keeps the decimal point a dot and adds no digit grouping, whatever the
    // global locale is. The stream's default precision keeps six significant digits, so 0.1234567
    // is stored as 0.123457.
    out.imbue(std::locale::classic());
    for (float worth : list) out << worth << '*';
    return out.str();
}

std::vector<float> AdWorthEventUtils::repairedWorths(const std::vector<int>& indexes,
                                                     const std::vector<float>& worths) {
    std::vector<float> out;
    out.reserve(indexes.size());
    size_t next = 0;
    for (int index : indexes) {
        // Indexes {3, 8, 5, 8} with worths {0.5} give {0, 0.5, 0, 0}: the first 8 takes the only
        // worth, and the second finds none left.
        if (index == kWorthCarryingIndex && next < worths.size())
            out.push_back(worths[next++]);
        else
            out.push_back(0.f);
    }
    return out;
}

std::vector<int> AdWorthEventUtils::readUserDafaultByVector(const std::string& key, char separator) {
    // The separator must be the one the list was saved with. "7,9," read with a comma gives 7 and
    // 9, but read with '*' it is a single piece and gives only 7.
    return parseIndexList(store()->getStringForKey(key), separator);
}

void AdWorthEventUtils::saveUserDafaultByVector(const std::string& key, const std::vector<int>& list,
                                                char separator) {
    store()->setStringForKey(key, indexListText(list, separator));
}

std::pair<std::string, std::string> AdWorthEventUtils::printEventIndexVector() const {
    return {indexListText(_facebookEventIndexes), worthListText(_facebookEventWorths)};
}

void AdWorthEventUtils::_readEventIndexVector() {
    _facebookEventIndexes = parseIndexList(store()->getStringForKey(kIndexListKey));
    _facebookEventWorths = parseWorthList(store()->getStringForKey(kWorthListKey));
    _checkFacebookEventVector();
}

void AdWorthEventUtils::_checkFacebookEventVector() {
    // The two texts sit under separate keys, so their lengths can differ. Unequal lists would pair
    // worths with the wrong numbers and could make _sendFackBookEvent call front() on an empty
    // worth list.
    if (_facebookEventIndexes.size() == _facebookEventWorths.size()) return;
    engine::log("conversion events: %zu queued numbers but %zu worths stored; the worths are rebuilt",
                _facebookEventIndexes.size(), _facebookEventWorths.size());
    _facebookEventWorths = repairedWorths(_facebookEventIndexes, _facebookEventWorths);
    _saveEventIndexVector();
}

// Sets both texts without flushing; a caller that needs them on disk at once flushes itself.
void AdWorthEventUtils::_saveEventIndexVector() {
    const auto [indexes, worths] = printEventIndexVector();
    store()->setStringForKey(kIndexListKey, indexes);
    store()->setStringForKey(kWorthListKey, worths);
}

void AdWorthEventUtils::queueFacebookEvent(int index, float worth) {
    _facebookEventIndexes.push_back(index);
    _facebookEventWorths.push_back(worth);
    // The event may already be stored as sent: its queued send must not wait for the frame's write.
    _saveEventIndexVector();
    store()->flush();
}

void AdWorthEventUtils::_sendFackBookEvent() {
    if (_facebookEventIndexes.empty()) return;
    // The lists are equally long, so a non-empty number list means the worth list has a front too.
    // With one entry sent per tick, four waiting entries take four ticks, about 12 seconds.
    QuorvidPlatform::UserAdWorthEventAllIn1(_facebookEventIndexes.front(), _facebookEventWorths.front());
    _facebookEventIndexes.erase(_facebookEventIndexes.begin());
    _facebookEventWorths.erase(_facebookEventWorths.begin());
    _saveEventIndexVector();
    // Written at once, so a restart never sends the entry again.
    store()->flush();
}

// ---- the tick ------------------------------------------------------------------------

void AdWorthEventUtils::_scheduler() {
    const int first = QuorvidFile::getInstance()->getFirstVersionCode();
    const int start = QuorvidAppConfig::getInstance()->getAdSourceStartUseEventAppVersion();
    // Only the ticker depends on the version: the events and the queue are already loaded, and
    // sendTotalWorthForEventByGame still works on them. With a start version of 120, a first
    // version of 119 gets no tick and 120 does.
    if (first < start) {
        QuorvidTool::AdLog("adworth get first version %d,event version %d,close", first, start);
        return;
    }
    QuorvidTool::AdLog("adworth get first version %d,event version %d,start", first, start);
    _ticker.start(this, kTickSeconds, [this](float) { _tick(); });
}

bool AdWorthEventUtils::isTickScheduled() const {
    return _ticker.isRunning();
}

void AdWorthEventUtils::_tick() {
    // Without a network the whole tick is skipped, checks included, because a one-shot event
    // records itself sent during its check. The queue simply waits for a later tick.
    if (!QuorvidPlatform::isNetworkAvailable()) return;
    AdWorthEventDataUtils* data = AdWorthEventDataUtils::getInstance();
    // The bookkeeping is refreshed before the checks, so that they judge this tick's figures and
    // not those of the previous one.
    data->updateCommonValue();
    data->checkUserFirstLoginDayPlayTime();
    _sendEvent();
    _sendFackBookEvent();
}

void AdWorthEventUtils::_sendEvent() {
    // checkEventSend() is more than a query: once it returns true, a one-shot event is already
    // stored as sent. A true result must therefore be followed by the report, or that event is
    // lost.
    for (AdWorthEvent* event : _events)
        if (event->checkEventSend()) event->sendMsgToPlatform();
}

void AdWorthEventUtils::sendTotalWorthForEventByGame() {
    if (!QuorvidPlatform::isNetworkAvailable()) return;
    for (AdWorthEvent* event : _events) {
        // Type and flag are tested before checkEventSend(), so this pass does not alter the state
        // of other events.
        if (event->getEventType() != "eventType5" || !event->isSendWithGameStart()) continue;
        if (!event->checkEventSend()) continue;
        event->sendMsgToPlatform();
        // This sends the front of the queue, which may be an older entry left from an earlier run
        // and not the one just added.
        _sendFackBookEvent();
    }
}

}  // namespace ad
