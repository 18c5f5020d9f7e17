/*
 * Turns numbers into fixed-width base-62 text and reads such text back, each read moving one
 * shared position forward.
 */
#include "components/ScreenRecord/RecordText.h"

#include <algorithm>

#include "CoreFunc.h"

long long RecordText::capacity(int width) {
    long long cap = 1;
    // Ten digits are the limit because 62^10 still fits a long long and 62^11 does not. Width 2
    // gives 3843.
    for (int i = 0; i < width && i < 10; ++i) cap *= 62;
    return cap - 1;
}

std::string RecordText::field(long long value, int width) {
    // The int limit takes over from width 6, where 62^6 - 1 exceeds it. At width 2, 5000 becomes
    // 3843 and -7 becomes 0.
    const long long clamped = std::clamp(value, 0LL, std::min(capacity(width), 2147483647LL));
    return CoreFunc::convert10To62(static_cast<int>(clamped), width);
}

int RecordText::field(int width) {
    const std::string_view digits = _reader.view(static_cast<size_t>(width));
    if (!_reader.ok()) return -1;
    const int value = CoreFunc::convert62To10(std::string(digits));
    // A bad digit is marked apart from the reader's state, so ok alone does not reveal it.
    if (value < 0) _badDigit = true;
    return value;
}

bool RecordText::list(int width, char end, std::vector<int>& out) {
    while (_reader.ok() && !atEnd() && peek() != end) {
        const int value = field(width);
        if (value < 0) {
            // Elements read before the bad one stay in out.
            _reader.fail();
            return false;
        }
        out.push_back(value);
    }
    return expect(end);
}

bool RecordText::expect(char c) {
    // peek answers 0 at the end, so without the atEnd test a '\0' asked for there would match.
    if (!_reader.ok() || peek() != c || atEnd()) {
        _reader.fail();
        return false;
    }
    _reader.skip(1);
    return true;
}

std::string_view RecordText::rest() const {
    return std::string_view(reinterpret_cast<const char*>(_reader.data()) + _reader.position(),
                            _reader.remaining());
}

bool RecordText::until(char c, std::string& out) {
    const std::string_view left = rest();
    const size_t at = left.find(c);
    if (!_reader.ok() || at == std::string_view::npos) {
        _reader.fail();
        return false;
    }
    out.assign(left.substr(0, at));
    _reader.skip(at + 1);
    return true;
}
