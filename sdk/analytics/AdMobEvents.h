#pragma once
// The values of a server-to-server conversion: the kinds of conversion and of
// outcome, one conversion to send and the outcome handed to its callback.
#include <cstdint>
#include <string>

enum S2SEVENT_TYPE : int32_t {
    S2SEVENT_NONE = 0,
    S2SEVENT_FIRST_OPEN = 1,
    S2SEVENT_IN_APP_PURCHASE = 2,
    S2SEVENT_VIEW_ITEM_LIST = 3,
    S2SEVENT_VIEW_ITEM = 4,
    S2SEVENT_ADD_TO_CART = 5,
    S2SEVENT_SESSION_START = 6,
    S2SEVENT_VIEW_SEARCH_RESULTS = 7,
    S2SEVENT_ECOMMERCE_PURCHASE = 8,
    S2SEVENT_CUSTOM = 9,
};

enum S2SRESULT_TYPE : int32_t {
    S2SRESULT_ATTRIBUTED = 0,
    S2SRESULT_NOT_ATTRIBUTED = 1,
    S2SRESULT_ERROR = 2,
};

// The event name a kind sends; empty for none, custom and unknown kinds.
std::string s2sEventName(int type);

// One conversion to send.
class AdMobRequestEvent {
public:
    AdMobRequestEvent() = default;
    // name: none takes the kind's own name.
    AdMobRequestEvent(S2SEVENT_TYPE type, const char* name);

    S2SEVENT_TYPE GetEventType() const { return _type; }
    const std::string& GetEventName() const { return _name; }
    // The purchase value in US dollars (purchase conversions only).
    float GetEventParam1Float() const { return _param1; }
    void SetEventParam1Float(float value) { _param1 = value; }
    // none keeps the name.
    void SetEventName(const char* name);
    // Kinds 1 to 8 take their own name too; the others keep the name.
    void SetEventType(S2SEVENT_TYPE type);

private:
    S2SEVENT_TYPE _type = S2SEVENT_NONE;
    std::string _name;
    float _param1 = 0.f;
};

// The outcome of one conversion; valid during its callback only (the callee
// copies what it keeps).
class AdMobResponseEvent {
public:
    AdMobResponseEvent(const std::string& channel, const std::string& subchannel, const std::string& material,
                       const std::string& country, float price, S2SRESULT_TYPE result);

    const std::string& GetChannel() const { return _channel; }
    const std::string& GetSubchannel() const { return _subchannel; }
    const std::string& GetMaterial() const { return _material; }
    const std::string& GetCountry() const { return _country; }
    float GetPrice() const { return _price; }
    S2SRESULT_TYPE GetResultType() const { return _result; }
    // Empty unless the result is an error.
    const std::string& GetErrorMsg() const { return _error; }
    void SetErrorMsg(const std::string& text) { _error = text; }

private:
    std::string _channel, _subchannel, _material, _country;
    float _price = 0.f;
    S2SRESULT_TYPE _result = S2SRESULT_ERROR;
    std::string _error;
};
