#pragma once
// Kill tests: a step run in a forked child that is killed with SIGKILL when a
// chosen file reaches a chosen stage of its atomic write.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "engine/platform/FileUtils.h"

namespace write_kill {

using Stage = engine::FileUtils::WriteStage;

struct KillPoint {
    const char* file;  // the end of the written path
    Stage stage;
    int nth = 1;  // at the nth write of that file reaching the stage
};

inline KillPoint& current() {
    static KillPoint point{};
    return point;
}

inline int& reached() {
    static int n = 0;
    return n;
}

inline void killAtStage(Stage stage, const std::string& target) {
    const std::string file = current().file;
    if (stage == current().stage && target.size() >= file.size() &&
        target.compare(target.size() - file.size(), file.size(), file) == 0 && ++reached() >= current().nth)
        raise(SIGKILL);
}

// Runs step in a child killed at the kill point; true when it was killed there.
inline bool killedDuring(const KillPoint& at, const std::function<void()>& step) {
    const pid_t child = fork();
    if (child == 0) {
        current() = at;
        reached() = 0;
        engine::FileUtils::setWriteStageHookForTest(&killAtStage);
        step();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace write_kill
