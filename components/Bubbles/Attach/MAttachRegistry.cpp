/*
 * Keeps the records in two fixed arrays indexed by type and by load code, so a lookup is a range
 * check and one read. A null name marks an empty type slot, and LoadType_None an empty code slot.
 */
#include "components/Bubbles/Attach/MAttachRegistry.h"

bool MAttachRegistry::add(const MAttachRecord& record) {
    const int type = static_cast<int>(record.type);
    // A record without a name is refused, since find() would take its slot for an empty one.
    if (type < 0 || type >= kAttachTypeLimit || !record.name) return false;
    s_types[type] = record;
    return true;
}

bool MAttachRegistry::addLoadCode(const MAttachLoadRecord& record) {
    const int code = static_cast<int>(record.code);
    if (code <= 0 || code >= kLoadTypeLimit) return false;
    s_codes[code] = record;
    return true;
}

const MAttachRecord* MAttachRegistry::find(int type) {
    return type >= 0 && type < kAttachTypeLimit && s_types[type].name ? &s_types[type] : nullptr;
}

const MAttachLoadRecord* MAttachRegistry::findLoadCode(int code) {
    return code > 0 && code < kLoadTypeLimit && s_codes[code].code != LoadType_None ? &s_codes[code]
                                                                                    : nullptr;
}

unsigned MAttachRegistry::traitsOf(int type) {
    const MAttachRecord* record = find(type);
    return record ? record->traits : AttachTrait_None;
}

int MAttachRegistry::typeWith(AttachTrait trait) {
    // Walks upwards, so the lowest type number wins when several records share the trait.
    for (int type = 0; type < kAttachTypeLimit; ++type)
        if (traitsOf(type) & trait) return type;
    return -1;
}
