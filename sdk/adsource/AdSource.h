#pragma once
// One attribution record: where the install came from according to one
// source, with the source's priority and the record's stored JSON form.
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "json11/json11.h"

namespace adsource {

enum AdSourceFromType : int32_t {
    ADSOURCE_FROM_FACEBOOK_API = 0,
    ADSOURCE_FROM_S2S = 1,
    ADSOURCE_FROM_GOOGLE_BROADCAST = 2,
    ADSOURCE_FROM_GOOGLE_API = 3,
    ADSOURCE_FROM_GOOGLE_S2S = 4,
    ADSOURCE_FROM_NONE = 99,
};

class AdSource : public engine::Ref {
public:
    using JsonMap = std::map<std::string, json11::Json>;

    // Autoreleased; whoever keeps one retains it.
    static AdSource* create();
    static AdSource* create(AdSourceFromType kind, const std::string& channel, const std::string& subChannelFrom,
                            const std::string& subChannelCreative, const std::string& country, float price,
                            const std::string& campaignId);

    // The empty record: kind 99, empty texts, price 0.
    bool init();
    bool init(AdSourceFromType kind, const std::string& channel, const std::string& subChannelFrom,
              const std::string& subChannelCreative, const std::string& country, float price,
              const std::string& campaignId);

    static int getPriorityByFromType(int kind);
    // A referrer record whose channel is exactly "facebook" ranks as the deep link.
    int getPriority() const;

    // "c", "ch", "cmpid", "ft", "p", "scc", "scf".
    JsonMap toJson() const;
    // An empty map changes nothing; "cmpid" only when present.
    void initWithJsonObject(const JsonMap& map);

    AdSourceFromType fromType = ADSOURCE_FROM_NONE;
    std::string channel;
    std::string subChannelFrom;
    std::string subChannelCreative;
    std::string country;
    std::string campaignId;
    float price = 0.f;

private:
    AdSource() = default;
};

}  // namespace adsource
