// The floor under a still window on this machine, with no toolkit at all: a process that wakes at
// a given pace and sends the X server one request each time, as every picture shown must.
// Prints its own share of one core: the median over equal spans of the given time.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <sys/resource.h>
#include <vector>

namespace {
double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double WallSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s INTERVAL_MS SECONDS SPANS\n", argv[0]);
        return 2;
    }
    const int interval = std::atoi(argv[1]);
    const double seconds = std::atof(argv[2]);
    const int spans = std::max(1, std::atoi(argv[3]));
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }
    std::vector<double> shares;
    for (int i = 0; i < spans; ++i) {
        const double w0 = WallSeconds(), p0 = CpuSeconds();
        while (WallSeconds() - w0 < seconds / spans) {
            poll(nullptr, 0, interval);
            xcb_no_operation(c);
            xcb_flush(c);
        }
        shares.push_back((CpuSeconds() - p0) / (WallSeconds() - w0));
    }
    std::sort(shares.begin(), shares.end());
    std::printf("%.6f\n", shares[shares.size() / 2]);
    xcb_disconnect(c);
    return 0;
}
