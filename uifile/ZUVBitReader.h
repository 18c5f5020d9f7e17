#pragma once
// The UI files' field reader is the engine's builder-format field reader:
// both formats share the bit-packed layout.
#include "engine/builder/BuilderBitReader.h"

namespace zuvream {

using ZUVBitReader = engine::builder::BuilderBitReader;
using ZUVByteCodeTable = engine::builder::BuilderByteCodeTable;
inline constexpr const ZUVByteCodeTable& kZUVByteCodes = engine::builder::kBuilderByteCodes;

}  // namespace zuvream
