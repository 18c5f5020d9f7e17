#include "sdk/analytics/AdMobEvents.h"

namespace {

const char* const kEventNames[] = {
    "",
    "first_open",
    "in_app_purchase",
    "view_item_list",
    "view_item",
    "add_to_cart",
    "session_start",
    "view_search_results",
    "ecommerce_purchase",
};

bool hasOwnName(int type) {
    return type >= S2SEVENT_FIRST_OPEN && type <= S2SEVENT_ECOMMERCE_PURCHASE;
}

}  // namespace

std::string s2sEventName(int type) {
    return hasOwnName(type) ? kEventNames[type] : "";
}

AdMobRequestEvent::AdMobRequestEvent(S2SEVENT_TYPE type, const char* name)
    : _type(type), _name(name ? std::string(name) : s2sEventName(type)) {}

void AdMobRequestEvent::SetEventName(const char* name) {
    if (name) _name = name;
}

void AdMobRequestEvent::SetEventType(S2SEVENT_TYPE type) {
    _type = type;
    if (hasOwnName(type)) _name = s2sEventName(type);
}

AdMobResponseEvent::AdMobResponseEvent(const std::string& channel, const std::string& subchannel,
                                       const std::string& material, const std::string& country, float price,
                                       S2SRESULT_TYPE result)
    : _channel(channel),
      _subchannel(subchannel),
      _material(material),
      _country(country),
      _price(price),
      _result(result) {}
