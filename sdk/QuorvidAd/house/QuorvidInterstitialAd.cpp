/*
 * Keeps a current index into the placement's list, which getValidAdResData moves past ads that are
 * not ready and closeAd moves on by one.
 */
#include "QuorvidAd/house/QuorvidInterstitialAd.h"

json11::Json QuorvidInterstitialAd::getValidAdResData() {
    const long count = getAdMaxNum();
    if (count == 0) return json11::Json();
    // A damaged store may leave the index out of the list.
    if (_adIndex < 0 || _adIndex >= count) _adIndex = 0;
    for (long tries = 0; tries < count; ++tries) {
        json11::Json data = getAdResData(_adIndex);
        if (!data.is_null()) return data;
        _adIndex = _adIndex + 1 >= count ? 0 : _adIndex + 1;
    }
    return json11::Json();
}

void QuorvidInterstitialAd::closeAd() {
    ++_adIndex;
    // With three ads, 2 becomes 3 and wraps to 0; an empty list also ends at 0.
    if (_adIndex >= getAdMaxNum()) _adIndex = 0;
}
