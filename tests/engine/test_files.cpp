// Writing a file whole on a disk that fills up part way.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/internal/files.h"
#include "tests/support/db_files.h"

namespace fs = std::filesystem;

namespace {

// The disk as a stand-in write: it takes at most `chunk` bytes a call and has `room` bytes left;
// `interrupts` calls are cut off by a signal first.
size_t gRoom, gChunk;
int gInterrupts;

// Keeps the contract of write(2): a count that may be short, or -1 with errno set. The globals are
// used up as it runs, so they must be set again before every replaceFile.
ssize_t fillingDisk(int fd, const void* data, size_t size) {
    if (gInterrupts > 0) {
        --gInterrupts;
        errno = EINTR;
        return -1;
    }
    if (gRoom == 0) {
        errno = ENOSPC;
        return -1;
    }
    // With room 16384 and chunk 1000 it takes sixteen full chunks, then 384 bytes, and only the
    // following call fails with ENOSPC.
    const size_t n = std::min({size, gChunk, gRoom});
    gRoom -= n;
    return ::write(fd, data, n);
}

std::string picture(size_t n) {
    std::string s(n, '\0');
    // The pattern (0, 131, 11, ...) repeats every 251 bytes, which divides neither 1000 nor 4096,
    // so a chunk lost or written twice shows up in the comparison.
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 131 % 251);
    return s;
}

TEST(ReplaceFile, IsThereWholeOrNotAtAllAndOldContentSurvivesAFailure) {
    struct Case {
        const char* what;
        size_t room, chunk;
        int interrupts;
        bool saved;
    };
    const Case cases[] = {
        {"room enough, one write", 1 << 20, 1 << 20, 0, true},
        {"room enough, short writes", 1 << 20, 1000, 0, true},
        {"interrupted writes are taken up again", 1 << 20, 4096, 3, true},
        {"full at once", 0, 1 << 20, 0, false},
        {"full part way", 16384, 1 << 20, 0, false},
        {"full part way, short writes", 16384, 1000, 1, false},
    };
    // More than the 16384 bytes of the part-way cases, so those fail after some data is already
    // written.
    const std::string bytes = picture(40000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string tmpl = (fs::path(::testing::TempDir()) / "files-XXXXXX").string();
        // mkdtemp fills in the X's in place, so dir can be taken from tmpl only afterwards.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        const fs::path dir = tmpl;
        for (bool existed : {false, true}) {
            const std::string path = (dir / "ss_photo.jpg").string();
            // A pass that saved leaves its file behind, which would spoil the next starting state.
            fs::remove(path);
            if (existed) testfiles::writeBytes(path, "the old one");
            gRoom = c.room, gChunk = c.chunk, gInterrupts = c.interrupts;
            // An empty string means success; otherwise the text must name the path and the
            // system's reason.
            const std::string error = eng::replaceFile(path, bytes, fillingDisk);
            EXPECT_EQ(error.empty(), c.saved) << error;
            if (c.saved) {
                EXPECT_EQ(testfiles::readBytes(path), bytes);
            } else {
                EXPECT_NE(error.find(path), std::string::npos) << error;
                EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
                EXPECT_EQ(fs::exists(path), existed);
                if (existed) {
                    EXPECT_EQ(testfiles::readBytes(path), "the old one");
                }
            }
            int files = 0;
            for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++files;
            // One file if the write succeeded or an old one was there, none otherwise; a leftover
            // partial file would raise the count.
            EXPECT_EQ(files, c.saved || existed ? 1 : 0) << "nothing else is left beside it";
        }
        fs::remove_all(dir);
    }
}

}  // namespace
