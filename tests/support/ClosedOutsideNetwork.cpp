// Linked into every test program: a request to any host but the loopback goes
// to a proxy at a closed port and fails at once (libcurl reads these at each
// transfer), so no test waits on a name server or reaches the outside network.
#include <cstdlib>

namespace {

[[maybe_unused]] const bool kClosed = [] {
    setenv("all_proxy", "http://127.0.0.1:9", 1);
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    return true;
}();

}  // namespace
