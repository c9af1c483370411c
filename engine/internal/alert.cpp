// The alert box laid out: a shade, the box, its title and text, and a row of label buttons.
#include "engine/internal/alert.h"

#include <algorithm>

#include "engine/widgets.h"

namespace eng {

AlertBox::AlertBox(float cw, float ch, const std::string& title, const std::string& text,
                   std::vector<std::string> labels, std::function<void(int)> onDone)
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
    auto& t1 = g.add<Text>(title, TextStyle{24 * u, true, w - 40 * u});
    t1.setFill(0.1f, 0.1f, 0.1f);
    t1.at(cw / 2, ch / 2 - 70 * u);
    auto& t2 = g.add<Text>(text, TextStyle{17 * u, false, w - 40 * u});
    t2.setFill(0.2f, 0.2f, 0.2f);
    t2.at(cw / 2, ch / 2 - 10 * u);
    if (labels.empty()) labels.push_back("OK");
    // The buttons keep one look: the box answers on the lift, with no pressed state in between.
    const ButtonLook look{{0.23f, 0.65f, 1, 1}, {1, 1, 1, 1}};
    float bw = std::min(160 * u, (w - 40 * u) / labels.size() - 10 * u);
    for (size_t i = 0; i < labels.size(); ++i) {
        float bx = cw / 2 + (static_cast<float>(i) - (labels.size() - 1) / 2.0f) * (bw + 16 * u);
        auto& b = g.add<LabelButton>(bw, 48 * u, 10 * u, labels[i], TextStyle{20 * u, true});
        b.setLook(look, look);
        b.at(bx, ch / 2 + 75 * u);
        buttons.push_back(&b);
    }
}

int AlertBox::buttonAt(Point p) const {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->shape().hitTest(p)) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace eng
