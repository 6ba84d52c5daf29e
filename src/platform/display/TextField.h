// A node that shows a text in Latin or Chinese script.
#pragma once

#include "platform/display/Node.h"

namespace wok {

class TextField : public Node {
public:
    TextField(std::string text, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setColor(Rgb color);

private:
    std::string text_;
    TextStyle style_;
};

} // namespace wok
