/*
 * Exercises the language store, readLanguage and saveLanguage, on real SQLite files in a new
 * temporary folder for each test. A test first puts the file into some state, through the store
 * itself, raw SQL or raw bytes. It then calls the store and checks three things: the returned
 * value, what a separate connection sees in the file, and whether a line was logged. Damaged or
 * unexpected files go through one parameterized test, and the lock tests open a second connection
 * to compete with the store.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "shell/settings_store.h"
#include "tests/support/db_files.h"

namespace fs = std::filesystem;

namespace {

class StoreTest : public ::testing::Test {
public:  // the bad-store table builds its fixtures through these
    // Makes only the folder: no file exists at db until the store or the test creates it, which
    // the first-read and save-without-a-file tests depend on. mkdtemp writes the final name over
    // the X's in tmpl, so dir has to be taken after the call.
    void SetUp() override {
        std::string tmpl = (fs::path(::testing::TempDir()) / "store-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        db = (dir / "zebmowlish.db").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    void sql(const std::string& text) { testfiles::sql(db, text); }
    std::string query(const std::string& text) { return testfiles::query(db, text); }
    static std::string bytes(const std::string& path) { return testfiles::readBytes(path); }

    fs::path dir;
    std::string db;
    std::vector<std::string> logs;
    // Captures this, so the callback must not be used after the fixture is gone. Each logged line
    // becomes one entry, which lets tests count lines as well as check for silence.
    std::function<void(const std::string&)> log = [this](const std::string& l) { logs.push_back(l); };
};

TEST_F(StoreTest, FirstReadCreatesFileTableAndEmptyRow) {
    EXPECT_EQ(shell::readLanguage(db, log), "");
    EXPECT_TRUE(fs::is_regular_file(db));
    EXPECT_EQ(
        query(
            "SELECT group_concat(name || ':' || type || ':' || pk, ',') FROM pragma_table_info('settings')"),
        "id:INTEGER:1,name:TEXT:0,value:INTEGER:0");
    EXPECT_EQ(query("SELECT id || '|' || name || '|' || value || '|' || typeof(value) FROM settings"),
              "1|LANGUAGE||text");
    EXPECT_EQ(query("SELECT count(*) FROM settings"), "1");
    EXPECT_TRUE(logs.empty());
}

TEST_F(StoreTest, SavedCodeComesBackAsTextOnLaterLaunches) {
    ASSERT_EQ(shell::readLanguage(db, log), "");
    ASSERT_TRUE(shell::saveLanguage(db, "ja", log));
    // The value column is declared INTEGER, yet SQLite converts only text that looks like a
    // number, so "ja" keeps the type text.
    EXPECT_EQ(query("SELECT typeof(value) || ':' || value FROM settings WHERE id = 1"), "text:ja");
    EXPECT_EQ(shell::readLanguage(db, log), "ja");
    EXPECT_EQ(shell::readLanguage(db, log), "ja");  // the start-up insert leaves the row alone

    ASSERT_TRUE(shell::saveLanguage(db, "tu", log));  // chosen again from the menu
    EXPECT_EQ(shell::readLanguage(db, log), "tu");
    // Still one row after two saves: a save overwrites row 1 and does not add another.
    EXPECT_EQ(query("SELECT count(*) FROM settings"), "1");
    EXPECT_TRUE(logs.empty());
}

TEST_F(StoreTest, EveryCodeRoundTrips) {
    const char* codes[] = {"en", "ru", "ge", "sp", "fr", "hi", "ja",
                           "ko", "it", "po", "ch", "ta", "tu", "vi"};
    ASSERT_EQ(shell::readLanguage(db, log), "");
    for (const char* code : codes) {
        EXPECT_TRUE(shell::isLanguageCode(code));
        ASSERT_TRUE(shell::saveLanguage(db, code, log));
        EXPECT_EQ(shell::readLanguage(db, log), code);
    }
    // Matching is exact: upper case, a trailing space and a longer word that begins with a code
    // are all refused.
    for (const char* notCode : {"", "EN", "de", "en ", "english"})
        EXPECT_FALSE(shell::isLanguageCode(notCode));
}

// Saving does not check the text against the known codes; it stores whatever it is given, and the
// filter sits on the reading side. Spliced into the statement, the quote would end the literal and
// the rest would run as SQL. Finding the whole string in row 1 shows that it travelled as a value.
TEST_F(StoreTest, CodeIsBoundNotSpliced) {
    ASSERT_EQ(shell::readLanguage(db, log), "");
    ASSERT_TRUE(shell::saveLanguage(db, "x'); DROP TABLE settings; --", log));
    EXPECT_EQ(query("SELECT value FROM settings WHERE id = 1"), "x'); DROP TABLE settings; --");
    EXPECT_EQ(shell::readLanguage(db, log), "");  // not a code
}

struct BadStore {
    const char* what;
    // The cases are built when the suite is registered, before any fixture or folder exists, so
    // the path and the fixture are handed over only when the test runs.
    std::function<void(StoreTest&, const std::string& db)> make;
    bool rawFile;  // the file's bytes must survive untouched
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's description in
// place of a dump of the struct's bytes.
void PrintTo(const BadStore& c, std::ostream* os) { *os << c.what; }

class BadStoreTest : public StoreTest, public ::testing::WithParamInterface<BadStore> {};

TEST_P(BadStoreTest, ReadsAsNoLanguageAndLeavesTheFileAlone) {
    const BadStore& c = GetParam();
    c.make(*this, db);
    // Taken after make and before the first store call, so the later comparison covers both the
    // read and the refused save.
    const std::string before = c.rawFile ? bytes(db) : "";

    EXPECT_EQ(shell::readLanguage(db, log), "") << c.what;
    EXPECT_FALSE(logs.empty()) << c.what << ": a failed read says so on the console";
    if (c.rawFile) {
        EXPECT_FALSE(shell::saveLanguage(db, "en", log)) << c.what;
        EXPECT_EQ(bytes(db), before) << c.what;
        EXPECT_FALSE(fs::exists(db + "-journal")) << c.what;
    }
}

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadStoreTest,
    ::testing::Values(
        BadStore{"garbage bytes",
                 [](StoreTest&, const std::string& db) {
                     std::string junk;
                     // The multiplier is odd, so each run of 256 bytes holds every byte value
                     // once. The first bytes are 11, 48 and 85, so the file does not begin with
                     // SQLite's header text.
                     for (int i = 0; i < 3000; ++i) junk += static_cast<char>((i * 37 + 11) % 256);
                     writeFile(db, junk);
                 },
                 true},
        BadStore{"database header then garbage",
                 [](StoreTest&, const std::string& db) {
                     // The explicit length keeps the zero byte that ends the header text; without
                     // it the string would stop at 15 characters. With the 4080 bytes below, the
                     // file is 4096 bytes long. The first two of those, 5 and 96, fall on the page
                     // size field and give 5 * 256 + 96 = 1376, which is not a power of two and so
                     // not a valid size.
                     std::string junk("SQLite format 3\0", 16);
                     for (int i = 0; i < 4080; ++i) junk += static_cast<char>((i * 91 + 5) % 256);
                     writeFile(db, junk);
                 },
                 true},
        BadStore{
            "settings table of other columns",
            [](StoreTest& t, const std::string&) {
                // The table has the expected name but none of the columns id, name and value.
                t.sql(
                    "CREATE TABLE settings (k text, v text); INSERT INTO settings VALUES ('LANGUAGE', 'ja')");
            },
            false},
        BadStore{"value stored as a number",
                 [](StoreTest& t, const std::string&) {
                     // Table and row are as expected, but 7 stays an integer in this column, so
                     // the type of the value is what makes the read fail.
                     t.sql(
                         "CREATE TABLE settings (id INTEGER PRIMARY KEY, name text, value integer);"
                         "INSERT INTO settings VALUES (1, 'LANGUAGE', 7)");
                 },
                 false},
        BadStore{"value is text but no code",
                 [](StoreTest& t, const std::string&) {
                     // Everything matches up to the last step: the row exists and holds text, and
                     // only the list of codes turns it down.
                     t.sql(
                         "CREATE TABLE settings (id INTEGER PRIMARY KEY, name text, value integer);"
                         "INSERT INTO settings VALUES (1, 'LANGUAGE', 'klingon')");
                 },
                 false},
        BadStore{"a directory in place of the file",
                 [](StoreTest&, const std::string& db) { fs::create_directory(db); }, false}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them to
        // be unique, so "garbage bytes" becomes "garbage_bytes". Two descriptions that differ only
        // in punctuation would collide.
        std::string n = info.param.what;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// A failed read must leave a foreign table as it was: no columns added and no LANGUAGE row
// inserted beside the existing one.
TEST_F(StoreTest, OtherColumnsTableIsNotAltered) {
    sql("CREATE TABLE settings (k text, v text); INSERT INTO settings VALUES ('LANGUAGE', 'ja')");
    EXPECT_EQ(shell::readLanguage(db, log), "");
    EXPECT_EQ(query("SELECT group_concat(name, ',') FROM pragma_table_info('settings')"), "k,v");
    EXPECT_EQ(query("SELECT count(*) FROM settings"), "1");
}

// Saving relies on the row that a read creates. With the table present but empty, the save matches
// no row, reports that in exactly one line and inserts nothing.
TEST_F(StoreTest, SaveWithoutTheRowReportsFailure) {
    sql("CREATE TABLE settings (id INTEGER PRIMARY KEY, name text, value integer)");
    EXPECT_FALSE(shell::saveLanguage(db, "ru", log));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(query("SELECT count(*) FROM settings"), "0");
}

// Unlike a read, a save does not create the database, so a path with no file is still empty
// afterwards.
TEST_F(StoreTest, SaveWithoutAFileCreatesNothing) {
    EXPECT_FALSE(shell::saveLanguage(db, "ru", log));
    EXPECT_FALSE(fs::exists(db));
    EXPECT_FALSE(logs.empty());
}

// Another program holding the file for a moment (a backup, a second copy of the app) delays a read or
// a save; it does not lose the stored language or the child's choice.
TEST_F(StoreTest, ALockHeldForAMomentIsWaitedFor) {
    ASSERT_EQ(shell::readLanguage(db, log), "");
    ASSERT_TRUE(shell::saveLanguage(db, "ja", log));
    {
        // The lock is let go by HeldLock's own timer thread after 200 ms, so the call below can
        // block this thread and still succeed. The end of the block joins that thread before the
        // next lock is taken.
        testfiles::HeldLock other(db, 200);
        EXPECT_EQ(shell::readLanguage(db, log), "ja");
    }
    {
        testfiles::HeldLock other(db, 200);
        EXPECT_TRUE(shell::saveLanguage(db, "vi", log));
    }
    EXPECT_EQ(query("SELECT value FROM settings WHERE id = 1"), "vi");
    EXPECT_TRUE(logs.empty()) << (logs.empty() ? "" : logs.front());
}

// A lock that is not let go gives up after a while, as an unreadable store does, and changes nothing.
TEST_F(StoreTest, ALockThatStaysReadsAsNoLanguage) {
    ASSERT_EQ(shell::readLanguage(db, log), "");
    ASSERT_TRUE(shell::saveLanguage(db, "ja", log));
    // With no duration given, nothing frees the lock until release(), so both calls below have to
    // give up by themselves.
    testfiles::HeldLock other(db);
    EXPECT_EQ(shell::readLanguage(db, log), "");
    EXPECT_FALSE(shell::saveLanguage(db, "vi", log));
    EXPECT_FALSE(logs.empty());
    other.release();
    // The refused save of "vi" left no trace, and the store is usable again once the lock is gone.
    EXPECT_EQ(shell::readLanguage(db, log), "ja");
}

// Both calls fail on this file, and a failure is normally logged, so the store has to cope with
// having no callback at that point.
TEST_F(StoreTest, WorksWithoutALogger) {
    writeFile(db, "not a database at all, just some words to fill a page of text here");
    EXPECT_EQ(shell::readLanguage(db, nullptr), "");
    EXPECT_FALSE(shell::saveLanguage(db, "en", nullptr));
}

}  // namespace

// A store that cannot be written at the moment (another program holds its write lock; a read-only
// file acts the same) is read with nothing logged when it already holds the table and the row.
TEST_F(StoreTest, StoreThatCannotBeWrittenIsReadSilentlyWhenNothingNeedsWriting) {
    ASSERT_EQ(shell::readLanguage(db, log), "");
    ASSERT_TRUE(shell::saveLanguage(db, "ko", log));
    logs.clear();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock but still lets others read, unlike the exclusive
    // transaction that HeldLock opens.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_EQ(shell::readLanguage(db, log), "ko");
    EXPECT_TRUE(logs.empty()) << (logs.empty() ? "" : logs.front());

    // A fresh store that cannot be made still says so.
    std::string fresh = (dir / "fresh.db").string();
    {
        sqlite3* f = nullptr;
        ASSERT_EQ(sqlite3_open(fresh.c_str(), &f), SQLITE_OK);
        // The CREATE TABLE commits on its own before the transaction begins, so the file is a
        // valid database that lacks the settings table. The write lock then keeps the store from
        // adding it.
        ASSERT_EQ(sqlite3_exec(f, "CREATE TABLE other (x); BEGIN IMMEDIATE", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        EXPECT_EQ(shell::readLanguage(fresh, log), "");
        // logs was just seen to be empty, so any entry here comes from the fresh store.
        EXPECT_FALSE(logs.empty());
        sqlite3_exec(f, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(f);
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}
