#pragma once
// Fixed-width base-62 fields of the play record: the writer clamps a value into
// what its width holds, the reader never reads past the end of its text (a read
// past it fails the reader and answers -1). Every read either takes characters
// or fails, so a read of any text ends within its length.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/BoundedReader.h"

class RecordText {
public:
    explicit RecordText(std::string_view text) : _reader(text) {}

    // The widest value a field of width characters holds (62^width - 1).
    static long long capacity(int width);
    // value in width characters: clamped to 0..capacity(width) (negatives as zeros).
    static std::string field(long long value, int width);

    // The next width characters as a number; -1 when one does not decode or the
    // text ends first (the reader then fails).
    int field(int width);
    // Elements of width characters up to the closing end character, which is
    // taken too, appended to out. False, the reader failed, when an element does
    // not decode or the text ends before end.
    bool list(int width, char end, std::vector<int>& out);
    // The next character, without taking it; 0 at the end.
    char peek() const { return atEnd() ? '\0' : static_cast<char>(_reader.data()[_reader.position()]); }
    // Takes the next character when it is c; otherwise fails.
    bool expect(char c);
    // The characters up to the next c, which is taken too; fails when there is no c.
    bool until(char c, std::string& out);
    // The characters not read yet.
    std::string_view rest() const;
    bool atEnd() const { return _reader.atEnd(); }
    bool ok() const { return _reader.ok(); }
    // True while every field read so far decoded.
    bool digitsOk() const { return !_badDigit; }
    size_t position() const { return _reader.position(); }

private:
    engine::BoundedReader _reader;
    bool _badDigit = false;
};
