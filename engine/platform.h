// The system the app runs on: its folders, preferences, links, share sheet, alerts, clock and log,
// with the desktop's implementation and a recording one for tests.
#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct LocalTime {
    int year, month, day, hour, minute, second;
};

struct AlertRequest {
    std::string title, text;
    std::vector<std::string> buttons;
};

struct ShareRequest {
    std::string service, message;
    std::vector<std::string> images;
    std::vector<std::string> urls;
};

struct ShareEvent {
    std::string name, type, action;
    bool limitReached = false;
};

// The services the app asks of the system it runs on.
class Platform {
public:
    virtual ~Platform() = default;
    virtual std::string documentsDir() const = 0;  // writable, created if missing
    virtual std::string assetsDir() const = 0;     // pictures and sounds that ship with the app
    virtual void setPreference(const std::string& category, const std::string& key,
                               bool value) = 0;  // persisted
    virtual std::optional<bool> preference(const std::string& category, const std::string& key) const = 0;
    virtual void openURL(const std::string& url) = 0;
    virtual void requestExit() = 0;
    virtual bool exitRequested() const = 0;
    // Hide the status bar, sticky immersive; on the desktop the window itself is full screen.
    virtual void setImmersive() = 0;
    virtual bool canShowShare(const std::string& service) const = 0;
    virtual void showShare(const ShareRequest&, std::function<void(const ShareEvent&)> done) = 0;
    // Non-blocking: returns at once, done gets the index of the pressed button later.
    virtual void showAlert(const AlertRequest&, std::function<void(int button)> done) = 0;
    virtual LocalTime localTime() const = 0;
    virtual void log(const std::string& line) = 0;  // console diagnostics
};

using AlertPresenter = std::function<void(const AlertRequest&, std::function<void(int)>)>;

// Linux desktop. Preferences live in documentsDir/preferences.txt as "category/key=true|false" lines.
class DesktopPlatform : public Platform {
public:
    // An empty documentsDir means $XDG_DATA_HOME/wobblenook, else ~/.local/share/wobblenook.
    DesktopPlatform(std::string documentsDir, std::string assetsDir);

    std::string documentsDir() const override { return documents_; }
    std::string assetsDir() const override { return assets_; }
    void setPreference(const std::string& category, const std::string& key, bool value) override;
    std::optional<bool> preference(const std::string& category, const std::string& key) const override;
    void openURL(const std::string& url) override;
    void requestExit() override { exit_ = true; }
    bool exitRequested() const override { return exit_; }
    void setImmersive() override {}
    bool canShowShare(const std::string&) const override { return false; }
    void showShare(const ShareRequest&, std::function<void(const ShareEvent&)> done) override;
    void showAlert(const AlertRequest&, std::function<void(int button)> done) override;
    LocalTime localTime() const override;
    void log(const std::string& line) override;

    // The engine draws alerts itself; until it sets a presenter, alerts only go to the log.
    void setAlertPresenter(AlertPresenter presenter) { presenter_ = std::move(presenter); }

private:
    void loadPreferences();
    bool savePreferences();

    std::string documents_, assets_;
    std::map<std::string, bool> prefs_;  // "category/key" -> value
    bool exit_ = false;
    AlertPresenter presenter_;
};

// Returned as the desktop type so the app can set the alert presenter; it converts to unique_ptr<Platform>.
std::unique_ptr<DesktopPlatform> makeDesktopPlatform(std::string documentsDir, std::string assetsDir);

// For tests: records every request; time is fixed, the share sheet can be switched on,
// and alerts and shares keep their callbacks so a test can answer them.
class RecordingPlatform : public Platform {
public:
    explicit RecordingPlatform(std::string documentsDir = {}, std::string assetsDir = {});

    std::string documentsDir() const override { return documents; }
    std::string assetsDir() const override { return assets; }
    void setPreference(const std::string& category, const std::string& key, bool value) override;
    std::optional<bool> preference(const std::string& category, const std::string& key) const override;
    void openURL(const std::string& url) override { openedURLs.push_back(url); }
    void requestExit() override { exitCalls++; }
    bool exitRequested() const override { return exitCalls > 0; }
    void setImmersive() override { immersive = true; }
    bool canShowShare(const std::string&) const override { return shareAvailable; }
    void showShare(const ShareRequest& r, std::function<void(const ShareEvent&)> done) override;
    void showAlert(const AlertRequest& r, std::function<void(int button)> done) override;
    LocalTime localTime() const override { return now; }
    void log(const std::string& line) override { logs.push_back(line); }

    // Answer alert number alertIndex as if the user pressed button `button`.
    void pressAlertButton(size_t alertIndex, int button);
    // Finish share number shareIndex with the event the system would send.
    void completeShare(size_t shareIndex, const ShareEvent& event);

    std::string documents, assets;
    std::vector<std::string> openedURLs, logs;
    std::vector<AlertRequest> alerts;
    std::vector<ShareRequest> shares;
    std::map<std::string, bool> preferences;  // "category/key" -> value
    bool shareAvailable = false;
    bool immersive = false;
    int exitCalls = 0;
    LocalTime now{2027, 1, 1, 12, 0, 0};

private:
    std::vector<std::function<void(int)>> alertDone_;
    std::vector<std::function<void(const ShareEvent&)>> shareDone_;
};

}  // namespace eng
