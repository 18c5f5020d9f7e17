#pragma once
// One value-based conversion event, built from one definition of the
// conversion-event document: a condition type ("eventType1" ... "eventType11")
// with its thresholds, and what a firing reports to which service (a
// server-to-server conversion, a numbered Facebook-side event through the
// scheduler's queue, a numbered analytics event, a named custom conversion).
// One-shot types fire once per install, their state stored under the
// definition's "eventName"; the others fire each time their counter of the
// conversion-event bookkeeping crosses its next threshold. Created
// autoreleased, retained by the scheduler's list. Engine thread only.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/base/Ref.h"
#include "json11/json11.h"

namespace ad {

class AdWorthEventDataUtils;

// The one-shot state of an event.
enum EVENT_STATE : int {
    EVENT_STATE_UNREAD = -1,  // not yet read from the stored settings
    EVENT_STATE_NOT_SENT = 0,
    EVENT_STATE_SENT = 2,
};

// A definition as the document holds it; members in key order.
using AdWorthEventDefinition = json11::Json::object;
// The parameters of a custom event.
using AdWorthEventParams = std::map<std::string, json11::Json>;

// The reporting keys of a definition; "sendPurchase" is read after
// "sendGoogleValue" and wins; no key fills sendFacebookValue.
struct needSendPlatform {
    explicit needSendPlatform(const AdWorthEventDefinition& definition);

    std::string sendGoogle;
    int sendFacebook = -1;
    int sendFirebase = -1;
    std::string sendCostom;
    float sendGoogleValue = -1.f;
    float sendFirebaseValue = -1.f;
    float sendFacebookValue = 0.f;
};

// The 64-bit FNV-1a hash of a NUL-terminated text, each byte taken as a
// signed char and widened before the exclusive-or.
uint64_t hash_(const char* text);

class AdWorthEvent : public engine::Ref {
public:
    // Every time key, worth key, Facebook-side and analytics number a
    // definition loaded this process names; emptied only by resetForTest.
    static std::set<int> _checkTimeKeyIsExist;
    static std::set<int> _checkWorthKeyIsExist;
    static std::set<int> _FacebookEvents;
    static std::set<int> _FirebaseEvents;

    // The four sets empty again (tests, relaunch).
    static void resetForTest();

    // Null only when the allocation fails.
    static AdWorthEvent* create(const AdWorthEventDefinition& definition, const std::string& type);
    ~AdWorthEvent() override = default;

    // Why a definition is left out (empty when it is usable): a repeating type
    // whose interval or worth threshold is not above 0 would fire on every
    // tick. A one-shot type is always usable; without "eventName" it is never
    // marked sent and fires on every tick its condition holds.
    static std::string refusalOf(const AdWorthEventDefinition& definition, const std::string& type);
    // Whether the type is one of the eleven.
    static bool isKnownType(const std::string& type);

    // Whether the condition holds now (a one-shot type also records itself sent).
    bool checkEventSend();
    // Reports the event: server-to-server type, the Facebook queue, analytics,
    // the custom conversion, the server-to-server purchase, in that order.
    void sendMsgToPlatform();

    // The first day's play-time test and the interstitial-or-purchase test.
    bool isFirstDayPlayTimeOverLimitMins();
    bool isInterAdOrPurchaseOK();

    // Stores the state under the event's name and flushes; nothing without a name.
    void updateEventStatus(EVENT_STATE state);

    // Single reports with no caller in the event flow.
    void sendStandardEventToFacebook(int id, float value);
    void sendStandardEventToFirebase(int id);
    void sendStandardEventToFirebase(int id, float value);
    void sendCustomEventToFirebase(const std::string& name);
    void sendCustomEventToFirebase(const std::string& name, const AdWorthEventParams& params);
    void sendCustomEventToFacebook(const std::string& name, const AdWorthEventParams& params);

    // The server-to-server conversion type a "sendGoogle" name selects; 0 for none.
    static int _changeToS2SEventType(const std::string& name);
    static constexpr const char* kFirstOpenName = "FIRST_OPEN";
    static constexpr const char* kCustomName = "CUSTOM";

    const std::string& getEventType() const { return _eventType; }
    bool isSendWithGameStart() const { return _isSendWithGameStart; }
    EVENT_STATE getEventState() const { return _eventState; }
    float getSendFacebookValue() const { return _sendFacebookValue; }
    float getSendFirebaseValue() const { return _sendFirebaseValue; }

private:
    AdWorthEvent() = default;
    void _init(const AdWorthEventDefinition& definition, const std::string& type);
    void _checkKeyIsHaveRepeat();
    void _setEventsIndex();
    bool _checkIsCanSendCustomEvent(int id, const std::string& platform) const;

    bool hasParameter(const std::string& key) const { return _params.count(key) != 0; }
    // The parameter lookups; absent keys give the default, another JSON type
    // 0, false or empty; numbers are clamped to the target's range.
    int _getIntParameter(const std::string& key, int absent = -1) const;
    float _getFloatParameter(const std::string& key, float absent = -1.f) const;
    bool _getBoolParameter(const std::string& key, bool absent = false) const;
    std::string _getStringParameter(const std::string& key) const;

    void _setEventNameAndEventValue();
    int _getUserDefaultValue(const std::string& key, int defaultValue = 0) const;
    void _setUserDefaultValue(const std::string& key, int value);

    // The play condition: the first-day test, or more play than "playTimeMins".
    bool playConditionHolds();
    // "timeLimitHour" absent or not reached yet.
    bool beforeHourLimit() const;
    // A one-shot check around its condition: read the state, refuse once sent,
    // record it sent when the condition holds.
    template <class Condition>
    bool oneShot(Condition condition);

    bool _checkEventType1();
    bool _checkEventType2();
    bool _checkEventType3();
    bool _checkEventType4();
    bool _checkEventType5();
    bool _checkEventType6();
    bool _checkEventType7();
    bool _checkEventType8();
    bool _checkEventType9();
    bool _checkEventType10();
    bool _checkEventType11();

    using Check = bool (AdWorthEvent::*)();
    struct TypeRecord {
        const char* name;
        Check check;
        bool oneShot;
    };
    static const TypeRecord* typeRecord(const std::string& type);
    static const TypeRecord kTypes[];

    // The bookkeeping as it is now (reached afresh, never held).
    static AdWorthEventDataUtils* dataUtils();

    std::string _eventType;
    AdWorthEventDefinition _params;
    bool _isSendWithGameStart = false;
    std::string _sendGoogle;
    int _sendFacebook = -1;
    int _sendFirebase = -1;
    std::string _sendCostom;
    float _sendGoogleValue = -1.f;
    float _sendFirebaseValue = -1.f;
    float _sendFacebookValue = 0.f;
    int _timeKey = -1;
    int _worthKey = -1;
    std::string _eventName;
    EVENT_STATE _eventState = EVENT_STATE_UNREAD;
};

}  // namespace ad
