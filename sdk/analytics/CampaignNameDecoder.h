#pragma once
// The campaign names of the app-conversion endpoint's attribution reply read
// as a country and a price: a name of 8 "_" pieces, 3 "@" pieces and 3 "&"
// pieces carries the country's name (after one leading byte) in its first
// "_" piece and the price as the product of the numbers leading the second
// "@" and second "&" pieces. No state.
#include <string>
#include <vector>

struct CampaignCountry {
    const char* code;
    const char* name;
};

// 183 codes with their names in Simplified Chinese, searched in this order
// (the first equal name wins). Some codes are older ones, used as listed.
const std::vector<CampaignCountry>& campaignCountryTable();

// The non-empty pieces of text between separators, in order.
std::vector<std::string> splitNonEmpty(const std::string& text, char separator);

struct DecodedCampaign {
    std::string country;  // empty when the name is not in the table
    float price = 0.f;    // finite, in float range
};

// False when the piece counts do not match.
bool decodeCampaignName(const std::string& name, DecodedCampaign& out);
