/*
 * Provides the app's system services in two forms: one that acts on a Linux desktop and one that
 * records requests in memory. The desktop form settles its documents folder, creates it and loads
 * the preferences once, in its constructor; lookups then read the map in memory, and an accepted
 * change rewrites the whole file. The recording form keeps alert and share requests beside their
 * callbacks, in lists that grow together, so that a later call can answer one by its index. Both
 * build preference keys the same way.
 */
#include "engine/platform.h"

#include "engine/internal/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace eng {
namespace {

std::string prefKey(const std::string& category, const std::string& key) { return category + "/" + key; }

// A name that would break the one-line-per-preference file is refused rather than written.
bool safePrefName(const std::string& category, const std::string& key) {
    if (category.empty() || key.empty()) return false;
    // A slash is refused in the category alone: were it allowed there, "a/b" with "c" and "a" with
    // "b/c" would share the key "a/b/c".
    if (category.find_first_of("/=\n\r") != std::string::npos) return false;
    if (key.find_first_of("=\n\r") != std::string::npos) return false;
    return true;
}

std::string defaultDocumentsDir() {
    // XDG says relative values are to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/wobblenook";
    std::string home;
    // An empty HOME counts as unset; the password entry is asked next, and the working directory
    // is the last resort.
    if (const char* h = std::getenv("HOME"); h && h[0]) {
        home = h;
    } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
        home = pw->pw_dir;
    } else {
        home = ".";
    }
    return home + "/.local/share/wobblenook";
}

bool isWebAddress(const std::string& url) {
    auto startsWith = [&](const char* prefix) {
        const size_t n = std::strlen(prefix);
        if (url.size() <= n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace

DesktopPlatform::DesktopPlatform(std::string documentsDir, std::string assetsDir)
    : documents_(documentsDir.empty() ? defaultDocumentsDir() : std::move(documentsDir)),
      assets_(std::move(assetsDir)) {
    // With an error_code the call reports failure instead of throwing, and a folder that already
    // exists is no error. A failure is logged and construction goes on, with preferences still
    // usable in memory.
    std::error_code ec;
    fs::create_directories(documents_, ec);
    if (ec) log("cannot create documents folder " + documents_ + ": " + ec.message());
    loadPreferences();
}

void DesktopPlatform::loadPreferences() {
    const std::string path = documents_ + "/preferences.txt";
    std::ifstream in(path);
    if (!in) return;  // none saved yet
    // Entries gather here and replace prefs_ only after the whole file has parsed, so a damaged
    // line leaves no partial set.
    std::map<std::string, bool> read;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty()) continue;
        const size_t slash = line.find('/');
        // The first slash and the last equals sign bound the name: in "sound/on=true" they sit at
        // 5 and 8, and eq > slash + 1 demands at least one character between them.
        const size_t eq = line.rfind('=');
        bool ok = slash != std::string::npos && eq != std::string::npos && slash > 0 && eq > slash + 1;
        std::optional<bool> value;
        if (ok) {
            const std::string v = line.substr(eq + 1);
            if (v == "true")
                value = true;
            else if (v == "false")
                value = false;
            else
                ok = false;
        }
        if (!ok) {
            log(path + " is damaged (line " + std::to_string(lineNo) + "); preferences start empty");
            return;
        }
        read[line.substr(0, eq)] = *value;
    }
    // getline stops in the same way at the end of the file and on a read error; bad() tells the
    // two apart.
    if (in.bad()) {
        log("cannot read " + path + "; preferences start empty");
        return;
    }
    prefs_ = std::move(read);
}

bool DesktopPlatform::savePreferences() {
    std::string text;
    for (const auto& [k, v] : prefs_) text += k + "=" + (v ? "true" : "false") + "\n";
    // A crash or a full disk never leaves a half-written preferences file behind.
    const std::string error = replaceFile(documents_ + "/preferences.txt", text);
    if (!error.empty()) log(error);
    return error.empty();
}

void DesktopPlatform::setPreference(const std::string& category, const std::string& key, bool value) {
    if (!safePrefName(category, key)) {
        log("preference name refused: \"" + category + "\" / \"" + key + "\"");
        return;
    }
    // Memory is updated first because savePreferences writes out the whole map; if the write
    // fails, the new value still holds for this run.
    prefs_[prefKey(category, key)] = value;
    savePreferences();
}

std::optional<bool> DesktopPlatform::preference(const std::string& category, const std::string& key) const {
    auto it = prefs_.find(prefKey(category, key));
    if (it == prefs_.end()) return std::nullopt;
    return it->second;
}

void DesktopPlatform::openURL(const std::string& url) {
    if (!isWebAddress(url)) {
        log("not opening \"" + url + "\": only http and https addresses are opened");
        return;
    }
    // Everything the children need is prepared before fork: after it only exec-safe calls.
    std::string prog = "xdg-open";
    std::string arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};

    const pid_t child = ::fork();
    if (child < 0) {
        log(std::string("cannot start xdg-open: ") + std::strerror(errno));
        return;
    }
    if (child == 0) {
        // Fork again and let the middle process exit at once, so the opener is adopted by init
        // and never lingers as a zombie of the app.
        const pid_t grandchild = ::fork();
        // _exit skips the exit handlers and stdio buffers copied from the app, which exit would
        // run and flush a second time. The code tells the parent whether the second fork worked.
        if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
        const int devnull = ::open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            ::dup2(devnull, STDIN_FILENO);
            ::dup2(devnull, STDOUT_FILENO);
            // If a standard descriptor was closed, open may return 0, 1 or 2, and closing that one
            // would undo the redirection. Stderr stays the app's own.
            if (devnull > STDERR_FILENO) ::close(devnull);
        }
        ::execvp(argv[0], argv);
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) log("cannot start xdg-open");
}

void DesktopPlatform::showShare(const ShareRequest& request, std::function<void(const ShareEvent&)>) {
    log("no share sheet on the desktop; not shared: " + request.message);
}

void DesktopPlatform::showAlert(const AlertRequest& request, std::function<void(int button)> done) {
    if (presenter_) {
        presenter_(request, std::move(done));
        return;
    }
    std::string line = "alert: " + request.title + " " + request.text;
    for (const auto& b : request.buttons) line += " [" + b + "]";
    log(line);
}

LocalTime DesktopPlatform::localTime() const {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0, so 127 and 0 become 2027 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void DesktopPlatform::log(const std::string& line) { std::fprintf(stderr, "wobblenook: %s\n", line.c_str()); }

std::unique_ptr<DesktopPlatform> makeDesktopPlatform(std::string documentsDir, std::string assetsDir) {
    return std::make_unique<DesktopPlatform>(std::move(documentsDir), std::move(assetsDir));
}

// ---- RecordingPlatform ----

RecordingPlatform::RecordingPlatform(std::string documentsDir, std::string assetsDir)
    : documents(std::move(documentsDir)), assets(std::move(assetsDir)) {
    // With no folder given, the disk is left untouched.
    if (!documents.empty()) {
        std::error_code ec;
        fs::create_directories(documents, ec);
    }
}

void RecordingPlatform::setPreference(const std::string& category, const std::string& key, bool value) {
    preferences[prefKey(category, key)] = value;
}

std::optional<bool> RecordingPlatform::preference(const std::string& category, const std::string& key) const {
    auto it = preferences.find(prefKey(category, key));
    if (it == preferences.end()) return std::nullopt;
    return it->second;
}

void RecordingPlatform::showShare(const ShareRequest& r, std::function<void(const ShareEvent&)> done) {
    shares.push_back(r);
    shareDone_.push_back(std::move(done));
}

void RecordingPlatform::showAlert(const AlertRequest& r, std::function<void(int button)> done) {
    alerts.push_back(r);
    alertDone_.push_back(std::move(done));
}

void RecordingPlatform::pressAlertButton(size_t alertIndex, int button) {
    if (alertIndex >= alertDone_.size() || !alertDone_[alertIndex]) return;
    // An alert closes when a button is pressed, so it answers once.
    auto done = std::move(alertDone_[alertIndex]);
    // Cleared before the call, so a second press from inside the callback is ignored. Running the
    // moved-out callback also lets it raise another alert, which may reallocate alertDone_.
    alertDone_[alertIndex] = nullptr;
    done(button);
}

void RecordingPlatform::completeShare(size_t shareIndex, const ShareEvent& event) {
    if (shareIndex >= shareDone_.size() || !shareDone_[shareIndex]) return;
    auto done = std::move(shareDone_[shareIndex]);
    shareDone_[shareIndex] = nullptr;
    done(event);
}

}  // namespace eng
