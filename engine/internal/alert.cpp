// The alert box the engine draws on top of everything, and the touches it takes while it is up.
#include "engine/internal/alert.h"

#include <algorithm>

namespace eng {

Stage::AlertBox::AlertBox(float cw, float ch, const std::string& title, const std::string& text,
                          std::vector<std::string> buttons, std::function<void(int)> onDone)
    : group(std::make_shared<Group>()), done(std::move(onDone)) {
    Group& g = *group;
    float u = std::min(cw / 960, ch / 640);
    float w = 520 * u, h = 240 * u;
    auto& shade = g.add<Rect>(cw, ch);
    shade.at(cw / 2, ch / 2);
    shade.setFill(0, 0, 0, 0.45f);
    auto& box = g.add<Rect>(w, h, 14 * u);
    box.at(cw / 2, ch / 2);
    box.setFill(0.97f, 0.97f, 0.97f).setStroke(2 * u, {0.3f, 0.3f, 0.3f, 1});
    auto& t1 = g.add<Text>(title, FontSpec{24 * u, true, w - 40 * u});
    t1.setFill(0.1f, 0.1f, 0.1f);
    t1.at(cw / 2, ch / 2 - 70 * u);
    auto& t2 = g.add<Text>(text, FontSpec{17 * u, false, w - 40 * u});
    t2.setFill(0.2f, 0.2f, 0.2f);
    t2.at(cw / 2, ch / 2 - 10 * u);
    if (buttons.empty()) buttons.push_back("OK");
    this->buttons = static_cast<int>(buttons.size());
    float bw = std::min(160 * u, (w - 40 * u) / buttons.size() - 10 * u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        float bx = cw / 2 + (static_cast<float>(i) - (buttons.size() - 1) / 2.0f) * (bw + 16 * u);
        auto& b = g.add<Rect>(bw, 48 * u, 10 * u);
        b.at(bx, ch / 2 + 75 * u);
        b.setFill(0.23f, 0.65f, 1);
        b.name = "alertButton" + std::to_string(i + 1);
        auto& l = g.add<Text>(buttons[i], FontSpec{20 * u, true});
        l.at(bx, ch / 2 + 75 * u);
    }
}

int Stage::AlertBox::buttonAt(Point p) const {
    for (auto* c : group->childList())
        if (c->name.rfind("alertButton", 0) == 0 && c->hitTest(p)) return std::stoi(c->name.substr(11));
    return 0;
}

void Stage::showAlert(const std::string& title, const std::string& text, std::vector<std::string> buttons,
                      std::function<void(int)> done) {
    if (alert_) alert_->group->removeAll();
    alert_ = std::make_shared<AlertBox>(contentW_, contentH_, title, text, std::move(buttons), std::move(done));
    alert_->owner = current_;
}

void Stage::closeAlertOf(const Scene* owner) {
    if (!alert_ || alert_->owner != owner) return;
    // No answer: the scene its callback would reach is going.
    auto box = std::move(alert_);
    box->group->removeAll();
}

void Stage::alertTouch(const PendingTouch& pt) {
    if (pt.phase == Phase::Ended || pt.phase == Phase::Cancelled) {
        // A finger lifted under the alert ends its touch, so it does not block the next one.
        touches_.erase(pt.id);
        focus_.erase(pt.id);
        if (firstFinger_ == pt.id) firstFinger_ = -1;
    }
    if (pt.phase != Phase::Ended) return;
    int index = alert_->buttonAt({pt.x, pt.y});
    if (index != 0) answerAlert(index);
}

void Stage::answerAlert(int button) {
    auto box = std::move(alert_);
    if (!box) return;
    box->group->removeAll();
    if (box->done) box->done(button);
}

}  // namespace eng
