#pragma once
// The zip format's traditional encryption: a byte stream cipher of three keys
// set up from the password and moved on by every plain byte.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class ZipCipher {
public:
    explicit ZipCipher(const std::string& password);
    void decrypt(uint8_t* data, size_t size);
    void encrypt(uint8_t* data, size_t size);

private:
    uint8_t keyByte() const;
    void updateKeys(uint8_t plain);

    uint32_t _keys[3];
};

}  // namespace engine
