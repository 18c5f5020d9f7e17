#include "components/Social/LeaderboardRecord.h"

#include "CoreFunc.h"

void LeaderboardRecord::normaliseStars(ProtoCommon::LeaderboardData& data) {
    for (int i = 0; i < data.players_size(); ++i) {
        ProtoCommon::LeaderboardPlayer* row = data.mutable_players(i);
        // -0.0 compares equal to 0 but has a bit set, which the writer would send.
        if (row->stars() == 0.0f) row->set_stars(0.0f);
    }
}

bool LeaderboardRecord::save(ProtoCommon::LeaderboardData& data) {
    normaliseStars(data);
    return CoreFunc::protobufSave(kSaveFileName, data);
}
