#pragma once
// The conversion events' scheduler: loads the definitions of the packaged
// document "ad_worth_event.json" into one AdWorthEvent each and, every 3
// seconds while the device has a network, refreshes the conversion-event
// bookkeeping, checks every event in load order, reports those that fire and
// sends one queued Facebook-side event. The queue survives restarts in two
// stored texts. Also runs the SDK start's pass over the worth-interval events.
// Created by the SDK's start, kept to the end of the process. Engine thread only.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "QuorvidAd/AdWorthEvent.h"
#include "Tool/RepeatingTick.h"
#include "engine/base/Ref.h"
#include "engine/base/RefVector.h"

namespace ad {

class AdWorthEventUtils : public engine::Ref {
public:
    static constexpr const char* kDocumentFile = "ad_worth_event.json";
    static constexpr const char* kTickKey = "AdWorthDataUtils_ScheduleCountTimeInGameForEvent";
    static constexpr const char* kIndexListKey = "eventIndexVectorSaveKey_list";
    static constexpr const char* kWorthListKey = "eventSendWorthFloatSaveKey_list";
    static constexpr float kTickSeconds = 3.f;
    // A document past this is refused unread.
    static constexpr long kMaxDocumentBytes = 1 << 20;
    // The Facebook-side number whose stored worths the length repair keeps.
    static constexpr int kWorthCarryingIndex = 8;

    static AdWorthEventUtils* getInstance();
    static void destroyInstance();
    static void resetForTest() { destroyInstance(); }
    ~AdWorthEventUtils() override;

    // Loads the document and the stored queue, then starts the tick (unless
    // the install's first version is older than the events' start version).
    void init();
    // The SDK start's pass: flagged "eventType5" events checked and reported,
    // each followed by one Facebook-side send. Nothing without a network.
    void sendTotalWorthForEventByGame();
    // Appends one Facebook-side event and its value to the queue; both stored
    // texts are written and flushed at once.
    void queueFacebookEvent(int index, float worth);

    // One definition of the document, as it stands under its type and label.
    struct Definition {
        std::string type;
        std::string label;
        AdWorthEventDefinition params;
    };
    // The definitions of a document text in checking order (type names, then
    // labels, as text). A text that is not a JSON object with an "events"
    // object gives none and its reason; a type or definition that is no
    // object, or that AdWorthEvent refuses, is left out with a note.
    static std::vector<Definition> readDocument(const std::string& text, std::string* reason,
                                                std::vector<std::string>* notes);

    // The stored queue texts: each entry followed by "*". Pieces read by the C
    // library's number rules (a piece that is no number reads 0), clamped to
    // the target's range; NaN reads 0.
    static std::vector<int> parseIndexList(const std::string& text, char separator = '*');
    static std::vector<float> parseWorthList(const std::string& text, char separator = '*');
    static std::string indexListText(const std::vector<int>& list, char separator = '*');
    static std::string worthListText(const std::vector<float>& list);
    // One worth per index, in order: an index 8 takes the next stored worth
    // while one remains, every other index 0.
    static std::vector<float> repairedWorths(const std::vector<int>& indexes,
                                             const std::vector<float>& worths);

    // Int lists under a chosen key and separator.
    static std::vector<int> readUserDafaultByVector(const std::string& key, char separator);
    static void saveUserDafaultByVector(const std::string& key, const std::vector<int>& list, char separator);
    // The two texts the queue is stored as, built without storing them.
    std::pair<std::string, std::string> printEventIndexVector() const;

    const engine::RefVector<AdWorthEvent>& getEvents() const { return _events; }
    const std::vector<int>& getFacebookEventIndexes() const { return _facebookEventIndexes; }
    const std::vector<float>& getFacebookEventWorths() const { return _facebookEventWorths; }
    bool isTickScheduled() const;

private:
    AdWorthEventUtils() = default;
    void _read();
    void _readEventIndexVector();
    void _saveEventIndexVector();
    void _checkFacebookEventVector();
    void _scheduler();
    void _tick();
    void _sendEvent();
    void _sendFackBookEvent();

    engine::RefVector<AdWorthEvent> _events;
    std::vector<int> _facebookEventIndexes;
    std::vector<float> _facebookEventWorths;
    AdWorthEventDefinition _eventsJson;
    RepeatingTick _ticker{kTickKey};
};

}  // namespace ad
