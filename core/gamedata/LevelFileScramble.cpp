/*
 * XORs bytes in place with the repeating key, wrapping k without a division.
 */
#include "core/gamedata/LevelFileScramble.h"

void LevelFileScramble::apply(uint8_t* bytes, size_t length) {
    size_t k = 0;
    for (size_t i = 0; i < length; ++i) {
        bytes[i] ^= kKey[k];
        if (++k == kKeyLength) k = 0;
    }
}
