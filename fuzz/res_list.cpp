// The resource lists of "res.json": parsed, then every list joined as the
// scenes join them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "MBaseScene.h"
#include "TQSceneMng.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const json11::Json document =
        TQSceneMng::parseResConfig(std::string(reinterpret_cast<const char*>(data), size));
    if (!document.is_null() && !document.is_object()) __builtin_trap();
    for (const char* member : {"resListShare", "resListHome", "resListGame"})
        for (const json11::Json& name : MBaseScene::joinResourceList(document, member))
            if (!name.is_string()) __builtin_trap();
    return 0;
}
