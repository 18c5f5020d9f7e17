/*
 * Encrypts or decrypts a byte stream in place, one byte at a time. The three keys carry over from
 * call to call, so an object serves one stream, fed in order from its first byte.
 */
#include "engine/base/ZipCipher.h"

#include <zlib.h>

namespace engine {

namespace {

uint32_t crcStep(uint32_t crc, uint8_t byte) {
    static const z_crc_t* table = get_crc_table();
    return static_cast<uint32_t>(table[(crc ^ byte) & 0xffu]) ^ (crc >> 8);
}

}  // namespace

ZipCipher::ZipCipher(const std::string& password) : _keys{0x12345678u, 0x23456789u, 0x34567890u} {
    for (const char c : password) updateKeys(static_cast<uint8_t>(c));
}

uint8_t ZipCipher::keyByte() const {
    const uint32_t temp = (_keys[2] | 2u) & 0xffffu;
    return static_cast<uint8_t>((temp * (temp ^ 1u)) >> 8);
}

void ZipCipher::updateKeys(uint8_t plain) {
    _keys[0] = crcStep(_keys[0], plain);
    _keys[1] = (_keys[1] + (_keys[0] & 0xffu)) * 134775813u + 1u;
    _keys[2] = crcStep(_keys[2], static_cast<uint8_t>(_keys[1] >> 24));
}

void ZipCipher::decrypt(uint8_t* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        data[i] = static_cast<uint8_t>(data[i] ^ keyByte());
        // data[i] is plain by now; the keys must move on by the plain byte, not the ciphered one.
        updateKeys(data[i]);
    }
}

void ZipCipher::encrypt(uint8_t* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        // Kept aside because the next line overwrites it while updateKeys still needs it.
        const uint8_t plain = data[i];
        data[i] = static_cast<uint8_t>(plain ^ keyByte());
        updateKeys(plain);
    }
}

}  // namespace engine
