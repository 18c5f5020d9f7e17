// CoreFunc: player groups and random draws.
#include <algorithm>
#include <cstdlib>

#include "CoreFunc.h"
#include "CoreFuncState.h"
#include "QuorvidFile.h"
#include "QuorvidPlatform.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "gtuser2/GTUser.h"

namespace {

// Sorts players into groups and makes even or weighted random picks. The launch test keeps its
// value in the platform store, while the parallel group lives in the user defaults with a copy in
// memory. parallelGroupInit has to run before parallelGroupGet, which reads that copy alone. The
// weighted draws place a random value among running totals of the weights, and the string helpers
// build on randomIndex and randomInt.
struct ParallelGroupState {
    int group = -1;
    // Tells whether the stored group has been read in this run; group can't tell, since it may
    // still be -1 after the read.
    bool initialised = false;
};
ParallelGroupState& parallelGroup() {
    static ParallelGroupState state;
    return state;
}

}  // namespace

REGISTER_STATIC_STATE_RESET(CoreFunc);

void CoreFuncState::resetDraws() {
    // The stored setting stays, so the next parallelGroupInit reads it back.
    parallelGroup() = ParallelGroupState();
}

// ---- groups ---------------------------------------------------------------------

int CoreFunc::getABCTestForFirstLaunchRandom(const std::string& key, const std::vector<int>& values,
                                             int count, const std::vector<int>* weights) {
    if (!QuorvidFile::getInstance()->isFirstLaunchGame()) return QuorvidPlatform::getIntForKey(key, 0);

    if (count <= 0 || count > static_cast<int>(values.size())) {
        engine::log("group draw %s: %d values asked of a list of %zu; keeping 0", key.c_str(), count,
                    values.size());
        return 0;
    }
    int index = QuorvidTool::getInstance()->randomInt(0, count - 1);
    if (weights) {
        // Cut to count so a weighted pick can't pass the allowed values. With no weights left,
        // randomIndex gives -1 and the even pick above stands.
        std::vector<int> firstWeights(weights->begin(),
                                      weights->begin() + std::min<size_t>(weights->size(), count));
        const int weighted = randomIndex(firstWeights);
        if (weighted >= 0) index = weighted;
    }
    const int value = values[index];
    QuorvidPlatform::setIntForKey(key, value);
    return value;
}

int CoreFunc::parallelGroupInit(const std::vector<uint16_t>& groups, bool redraw) {
    ParallelGroupState& state = parallelGroup();
    if (!state.initialised) {
        state.initialised = true;
        // Read even when a redraw is wanted, so an empty groups list still leaves the stored group
        // to fall back on.
        state.group = engine::UserDefault::getInstance()->getIntegerForKey("group_parallel_1", -1);
        if (state.group >= 0 && !redraw) return state.group;
    } else if (!redraw) {
        return state.group;
    }
    if (groups.empty()) {
        engine::log("parallelGroupInit: no groups to draw from; keeping %d", state.group);
        return state.group;
    }
    state.group = groups[static_cast<size_t>(rand()) % groups.size()];
    engine::UserDefault::getInstance()->setIntegerForKey("group_parallel_1", state.group);
    return state.group;
}

int CoreFunc::parallelGroupGet() {
    return parallelGroup().group;
}

int CoreFunc::getUserGroup() {
    return gtuser2::GTUser::getInstance()->getUserGroup();
}

bool CoreFunc::isFirstLaunchGame() {
    return QuorvidFile::getInstance()->isFirstLaunchGame();
}

// ---- random draws -----------------------------------------------------------------

namespace {

// Both ratio draws: v, then the direction bit, then a scan that stops where v
// first falls below the running total.
template <class T, class Draw>
int ratioDraw(const T* ratios, int count, Draw drawValue) {
    if (!ratios || count <= 0) return -1;
    T sum = 0;
    for (int i = 0; i < count; ++i) sum += ratios[i];
    // The negated test also turns away a float sum that is not a number.
    if (!(sum > 0)) return -1;
    const T v = drawValue(sum);
    const int d = rand();
    // The direction changes which index a value lands on: for ratios 2, 3, 5 and v = 4 the front
    // scan passes total 2 and stops at 5, index 1, while the back scan stops at once on index 2.
    if (d & 1) {
        int index = count - 1;
        T total = ratios[index];
        while (!(v < total)) {
            if (--index < 0) return -1;
            total += ratios[index];
        }
        return index;
    }
    int index = 0;
    T total = ratios[0];
    while (!(v < total)) {
        if (++index >= count) return -1;
        total += ratios[index];
    }
    return index;
}

}  // namespace

int CoreFunc::getRandomIndexForRatioArray(const int* ratios, int count) {
    return ratioDraw<int>(ratios, count, [](int sum) { return rand() % sum; });
}

int CoreFunc::getRandomIndexForRatioArray1(const std::vector<int>& ratios) {
    return getRandomIndexForRatioArray(ratios.data(), static_cast<int>(ratios.size()));
}

int CoreFunc::getRandomIndexForRatioArray2(const std::vector<float>& ratios) {
    return ratioDraw<float>(ratios.data(), static_cast<int>(ratios.size()), [](float sum) {
        const int whole = static_cast<int>(sum);
        const int r = rand();
        // The modulo needs a nonzero whole part; a sum of 7.5 gives whole numbers from 0 to 6.
        return static_cast<float>(whole > 0 ? r % whole : r);
    });
}

int CoreFunc::randomIndex(const std::vector<int>& weights) {
    if (weights.empty()) return -1;
    std::vector<long long> cumulative(weights.size());
    long long total = 0;
    // 64-bit totals keep large weights from overflowing int. Weights 2, 0, 3 give 2, 2, 5, so v =
    // 2 skips the empty middle range and picks index 2.
    for (size_t i = 0; i < weights.size(); ++i) cumulative[i] = total += weights[i];
    const int r = rand();
    const long long v = total > 0 ? r % total : r;
    long long below = 0;
    for (size_t i = 0; i < cumulative.size(); ++i) {
        if (below <= v && v < cumulative[i]) return static_cast<int>(i);
        below = cumulative[i];
    }
    return 0;
}

int CoreFunc::randomInt(int a, int b) {
    if (a == b) return a;
    // Widened before subtracting, because the distance between two ints may not fit an int. For a
    // = 7 and b = 3 the span is 4, the step 0 to 4 and the result between 7 and 3.
    const long long span = b > a ? static_cast<long long>(b) - a : static_cast<long long>(a) - b;
    const long long step = rand() % (span + 1);
    return static_cast<int>(b > a ? a + step : a - step);
}

int CoreFunc::randomRange(int a, int b) {
    return randomInt(a, b);
}

std::string CoreFunc::randomString(const std::string& prefix, int a, int b) {
    return prefix + std::to_string(a == b ? a : randomRange(a, b));
}

std::string CoreFunc::randomString(const std::string& prefix, const std::vector<int>& values,
                                   const std::vector<int>& weights) {
    const int index = randomIndex(weights);
    // The index comes from weights, which may be empty or longer than values, so it is checked
    // before use.
    if (index < 0 || index >= static_cast<int>(values.size())) {
        engine::log("randomString %s: drawn index %d outside %zu values", prefix.c_str(), index,
                    values.size());
        return prefix;
    }
    return prefix + std::to_string(values[index]);
}
