// The program as a user starts it, on SDL's dummy display (one display of 1024 x 768).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Ran {
    int status = -1;  // the exit code, or -1 when it did not exit by itself
    std::string output;
};

// Runs the program with `args` for at most two seconds; then it is asked to quit, as a window
// manager's close does.
Ran program(const std::string& args) {
    const fs::path docs = fs::path(::testing::TempDir()) / ("program-docs-" + std::to_string(::getpid()));
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -s TERM 2 '" WOBBLE_PROGRAM
                            "' " +
                            args + " --documents '" + docs.string() + "' 2>&1";
    Ran r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) && WEXITSTATUS(st) != 124 ? WEXITSTATUS(st) : -1;
    std::error_code ec;
    fs::remove_all(docs, ec);
    return r;
}

TEST(Program, AWindowLargerThanTheDisplayIsRefusedWithTheUsage) {
    struct Case {
        const char* size;
        bool refused;
    };
    for (const Case& c : {Case{"16384x16384", true}, Case{"1025x768", true}, Case{"1024x769", true},
                          Case{"1024x768", false}, Case{"800x600", false}}) {
        SCOPED_TRACE(c.size);
        const Ran r = program(std::string("--window ") + c.size);
        const bool usage = r.output.find("usage: wobblenook") != std::string::npos;
        EXPECT_EQ(usage, c.refused) << r.output;
        if (c.refused) {
            EXPECT_EQ(r.status, 2) << r.output;
            EXPECT_NE(r.output.find("1024x768"), std::string::npos)
                << "names the display's size: " << r.output;
        } else {
            EXPECT_NE(r.status, 2) << r.output;
        }
    }
}

}  // namespace
