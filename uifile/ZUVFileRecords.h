#pragma once
// The loader-free records of the UI-file layout (header, string cache,
// sequences, keyframes) are the engine's builder-format records: the game's
// reader, the engine's reader and the tools share them.
#include "engine/builder/BuilderFileRecords.h"
#include "uifile/ZUVBitReader.h"

namespace zuvream {

using namespace engine::builder;

}  // namespace zuvream
