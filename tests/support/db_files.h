// Reading and writing the settings database and other files directly, as another program would.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace testfiles {

// Runs SQL on the file directly.
inline void sql(const std::string& db, const std::string& text) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(h, text.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(h);
}

// First column of the first row of a query, as text ("<none>" when there is no row).
inline std::string query(const std::string& db, const std::string& text) {
    sqlite3* h = nullptr;
    sqlite3_stmt* st = nullptr;
    std::string out = "<none>";
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(h, text.c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        out = t ? reinterpret_cast<const char*>(t) : "<null>";
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    return out;
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Another program's connection that holds the whole file in a write transaction (no one can read
// it meanwhile) from construction until release(), or until `forMs` has passed when that is given.
class HeldLock {
public:
    explicit HeldLock(const std::string& db, int forMs = -1) {
        EXPECT_EQ(sqlite3_open(db.c_str(), &h_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(h_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(h_);
        if (forMs >= 0)
            timer_ = std::thread([this, forMs] {
                std::this_thread::sleep_for(std::chrono::milliseconds(forMs));
                end();
            });
    }
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    void release() {
        if (timer_.joinable())
            timer_.join();
        else
            end();
    }

private:
    void end() {
        if (!h_) return;
        sqlite3_exec(h_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(h_);
        h_ = nullptr;
    }
    sqlite3* h_ = nullptr;
    std::thread timer_;
};

}  // namespace testfiles
