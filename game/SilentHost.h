#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Host.h"

namespace vo::game {

// A window nobody looks at, for tools that play the game by themselves: every
// dialog is closed at once, the name question is answered with OK on `name`,
// and error texts are kept for the tool to report.
class SilentHost final : public Host {
public:
    explicit SilentHost(std::string name = std::string()) : name_(std::move(name)) {}

    void timerChanged(bool, int) override {}
    void cursorChanged(bool) override {}
    void confinePointer() override {}
    void releasePointer() override {}
    void showMessage(const std::string&) override {}
    void showError(const std::string& text) override { errors.push_back(text); }
    std::optional<std::string> askName(const std::string&) override { return name_; }
    void openWebSite() override {}
    void refresh() override {}

    std::vector<std::string> errors;

private:
    std::string name_;
};

}  // namespace vo::game
