#pragma once
// The bytes a save file holds for a record: the record, then its checksum.
#include <string>

#include "engine/base/ChecksumTrailer.h"

inline std::string summed(const std::string& record) {
    return record + engine::ChecksumTrailer::of(record, engine::ChecksumTrailer::Form::Protobuf);
}
