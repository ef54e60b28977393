// A window in memory for tests: it makes each control the first time it is looked up by name,
// keeps what the program sets on it, and records the messages shown.
#pragma once

#include "tests/support/recording_surface.h"
#include "toolkit/controls.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// Hidden until shown, so that a test sees every control the program makes visible.
class FakeControl : public toolkit::Control {
public:
    void SetVisible(bool visible) override { visible_ = visible; }
    bool Visible() const override { return visible_; }
    void SetLeft(int left) override { left_ = left; }
    int Left() const override { return left_; }

private:
    bool visible_ = false;
    int left_ = 0;
};

class FakeLabel : public toolkit::Label {
public:
    explicit FakeLabel(std::string caption = {})
        : caption_(std::move(caption))
    {
    }

    void SetVisible(bool visible) override { visible_ = visible; }
    bool Visible() const override { return visible_; }
    void SetLeft(int left) override { left_ = left; }
    int Left() const override { return left_; }
    void SetCaption(std::string_view caption) override { caption_ = std::string(caption); }
    std::string Caption() const override { return caption_; }

private:
    std::string caption_;
    bool visible_ = false;
    int left_ = 0;
};

class FakeWindow : public toolkit::ControlDirectory, public toolkit::Dialogs {
public:
    toolkit::Control& ControlNamed(std::string_view name) override;
    // A new label's caption is its name, as in the stored layout.
    toolkit::Label& LabelNamed(std::string_view name) override;
    toolkit::Surface& SurfaceNamed(std::string_view name) override;
    void ShowMessage(std::string_view text) override { messages_.emplace_back(text); }

    // For the test's own checks: the control must have been looked up by the program before.
    FakeControl& Control(std::string_view name);
    FakeLabel& Label(std::string_view name);
    RecordingSurface& Surface(std::string_view name);

    std::vector<std::string> LabelNames() const;
    const std::vector<std::string>& Messages() const { return messages_; }

private:
    template <typename Kind> Kind& Lookup(std::string_view name, bool create);

    std::map<std::string, std::unique_ptr<toolkit::Control>, std::less<>> controls_;
    std::vector<std::string> messages_;
};

} // namespace support
