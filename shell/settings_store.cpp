#include "shell/settings_store.h"

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <strings.h>
#include <thread>

namespace shell {
namespace {

using Log = std::function<void(const std::string&)>;

void say(const Log& log, const std::string& line) {
    if (log) log(line);
}

// How long one read or save waits, over all its statements, for another program's lock on the file
// (a backup, a second copy of the app). A longer wait would leave the child looking at a frozen
// screen, so after it the store counts as unreadable.
class Patience {
public:
    static int wait(void* self, int) {
        auto& p = *static_cast<Patience*>(self);
        if (std::chrono::steady_clock::now() >= p.until_) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return 1;
    }

private:
    std::chrono::steady_clock::time_point until_ = std::chrono::steady_clock::now() + std::chrono::seconds(1);
};

// One connection, closed on every path out.
class Db {
public:
    Db(const std::string& path, int flags, const Log& log, Patience& patience)
        : log_(log), patience_(patience) {
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            say(log_, "settings: cannot open " + path + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
            sqlite3_close(db_);
            db_ = nullptr;
            return;
        }
        sqlite3_busy_handler(db_, &Patience::wait, &patience_);
    }
    ~Db() { sqlite3_close(db_); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    explicit operator bool() const { return db_ != nullptr; }
    sqlite3* get() const { return db_; }

    bool exec(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
        say(log_, std::string("settings: ") + (err ? err : sqlite3_errmsg(db_)) + " in: " + sql);
        sqlite3_free(err);
        return false;
    }
    // True when the query gives a row; false when it gives none or cannot run.
    bool has(const char* sql) {
        sqlite3_stmt* st = nullptr;
        bool row =
            sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW;
        sqlite3_finalize(st);
        return row;
    }
    void fail(const char* what) { say(log_, std::string("settings: ") + what + ": " + sqlite3_errmsg(db_)); }

private:
    sqlite3* db_ = nullptr;
    const Log& log_;
    Patience& patience_;
};

struct Stmt {
    sqlite3_stmt* s = nullptr;
    ~Stmt() { sqlite3_finalize(s); }
};

}  // namespace

bool isLanguageCode(const std::string& code) {
    static constexpr std::array<const char*, 14> kCodes = {"en", "ru", "ge", "sp", "fr", "hi", "ja",
                                                           "ko", "it", "po", "ch", "ta", "tu", "vi"};
    for (const char* c : kCodes)
        if (code == c) return true;
    return false;
}

std::string readLanguage(const std::string& dbPath, const Log& log) {
    Patience patience;
    {
        Db db(dbPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, log, patience);
        if (!db) return "";
        // Written only when the table or its row is missing, so a store that cannot be written (a
        // read-only file, or one another program holds) is still read without a complaint.
        // A file that is not a database fails here without being written to.
        const bool table = db.has("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
        if (!table || !db.has("SELECT 1 FROM settings WHERE id = 1")) {
            // One transaction: the first launch waits for one write to the disk, not two.
            const bool tx = db.exec("BEGIN IMMEDIATE");
            if (!table)
                db.exec(
                    "CREATE TABLE IF NOT EXISTS settings (id INTEGER PRIMARY KEY, name text, value integer)");
            db.exec("INSERT OR IGNORE INTO settings (id, name, value) VALUES (1, 'LANGUAGE', '')");
            if (tx) db.exec("COMMIT");
        }
    }

    // Reading never needs to write, so the second connection cannot change the file.
    Db db(dbPath, SQLITE_OPEN_READONLY, log, patience);
    if (!db) return "";
    Stmt st;
    if (sqlite3_prepare_v2(db.get(), "SELECT * FROM settings", -1, &st.s, nullptr) != SQLITE_OK) {
        db.fail("cannot read the settings table");
        return "";
    }
    // Columns are found by name: a table made by something else may have them elsewhere, or not at all.
    int nameCol = -1, valueCol = -1;
    for (int i = 0; i < sqlite3_column_count(st.s); ++i) {
        const char* col = sqlite3_column_name(st.s, i);
        if (!col) continue;
        if (strcasecmp(col, "name") == 0 && nameCol < 0) nameCol = i;
        if (strcasecmp(col, "value") == 0 && valueCol < 0) valueCol = i;
    }
    if (nameCol < 0 || valueCol < 0) {
        say(log, "settings: the settings table has no name and value columns");
        return "";
    }

    std::string language;
    bool isText = false;
    int rc;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(st.s, nameCol);
        if (!name || std::string(reinterpret_cast<const char*>(name)) != "LANGUAGE") continue;
        // The code is stored as text; a number or a blob in its place is no language.
        isText = sqlite3_column_type(st.s, valueCol) == SQLITE_TEXT;
        const unsigned char* value = sqlite3_column_text(st.s, valueCol);
        language = value ? reinterpret_cast<const char*>(value) : "";
    }
    if (rc != SQLITE_DONE) {
        db.fail("cannot read the settings table");
        return "";
    }
    if (language.empty()) return "";
    if (!isText || !isLanguageCode(language)) {
        say(log, "settings: stored language is not a known code: " + language);
        return "";
    }
    return language;
}

bool saveLanguage(const std::string& dbPath, const std::string& code, const Log& log) {
    // Start-up has made the file; a save never creates one.
    Patience patience;
    Db db(dbPath, SQLITE_OPEN_READWRITE, log, patience);
    if (!db) return false;
    Stmt st;
    if (sqlite3_prepare_v2(db.get(), "UPDATE settings SET value = ? WHERE name = 'LANGUAGE'", -1, &st.s,
                           nullptr) != SQLITE_OK) {
        db.fail("cannot save the language");
        return false;
    }
    sqlite3_bind_text(st.s, 1, code.c_str(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st.s) != SQLITE_DONE) {
        db.fail("cannot save the language");
        return false;
    }
    if (sqlite3_changes(db.get()) == 0) {
        say(log, "settings: no LANGUAGE row to save the language into");
        return false;
    }
    return true;
}

}  // namespace shell
