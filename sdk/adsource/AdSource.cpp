#include "sdk/adsource/AdSource.h"

#include <new>

#include "engine/base/ClampedCast.h"

namespace adsource {

AdSource* AdSource::create() {
    auto* record = new (std::nothrow) AdSource();
    if (!record) return nullptr;
    return engine::finishCreate(record, record->init());
}

AdSource* AdSource::create(AdSourceFromType kind, const std::string& channel, const std::string& subChannelFrom,
                           const std::string& subChannelCreative, const std::string& country, float price,
                           const std::string& campaignId) {
    auto* record = new (std::nothrow) AdSource();
    if (!record) return nullptr;
    return engine::finishCreate(
        record, record->init(kind, channel, subChannelFrom, subChannelCreative, country, price, campaignId));
}

bool AdSource::init() { return init(ADSOURCE_FROM_NONE, "", "", "", "", 0.f, ""); }

bool AdSource::init(AdSourceFromType kind, const std::string& channel_, const std::string& subChannelFrom_,
                    const std::string& subChannelCreative_, const std::string& country_, float price_,
                    const std::string& campaignId_) {
    fromType = kind;
    channel = channel_;
    subChannelFrom = subChannelFrom_;
    subChannelCreative = subChannelCreative_;
    country = country_;
    price = price_;
    campaignId = campaignId_;
    return true;
}

int AdSource::getPriorityByFromType(int kind) {
    switch (kind) {
        case ADSOURCE_FROM_FACEBOOK_API:
            return 3;
        case ADSOURCE_FROM_S2S:
            return 2;
        case ADSOURCE_FROM_GOOGLE_BROADCAST:
        case ADSOURCE_FROM_GOOGLE_API:
            return 1;
        case ADSOURCE_FROM_GOOGLE_S2S:
            return 4;
        default:
            return 0;
    }
}

int AdSource::getPriority() const {
    if (channel == "facebook" && (fromType == ADSOURCE_FROM_GOOGLE_BROADCAST || fromType == ADSOURCE_FROM_GOOGLE_API))
        return 3;
    return getPriorityByFromType(fromType);
}

AdSource::JsonMap AdSource::toJson() const {
    return {{"ft", static_cast<int>(fromType)},
            {"ch", channel},
            {"scf", subChannelFrom},
            {"scc", subChannelCreative},
            {"c", country},
            {"cmpid", campaignId},
            {"p", static_cast<double>(price)}};
}

namespace {
const json11::Json& member(const AdSource::JsonMap& map, const char* key) {
    static const json11::Json none;
    const auto it = map.find(key);
    return it == map.end() ? none : it->second;
}
}  // namespace

void AdSource::initWithJsonObject(const JsonMap& map) {
    if (map.empty()) return;
    fromType = static_cast<AdSourceFromType>(member(map, "ft").int_value());
    channel = member(map, "ch").string_value();
    subChannelFrom = member(map, "scf").string_value();
    subChannelCreative = member(map, "scc").string_value();
    country = member(map, "c").string_value();
    // Narrowing a double past the float range is undefined: clamp it first.
    const double p = member(map, "p").number_value();
    constexpr double kFloatMax = 3.4028234663852886e38;
    price = static_cast<float>(p > kFloatMax ? kFloatMax : (p < -kFloatMax ? -kFloatMax : p));
    if (map.count("cmpid")) campaignId = member(map, "cmpid").string_value();
}

}  // namespace adsource
