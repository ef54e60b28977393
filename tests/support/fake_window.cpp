/*
 * Keeps every control of the fake window in one map by name, owned there, and hands out references
 * to them. The program's lookups make a control on first use. The test's own lookups report a
 * failure for a name the program never looked up, yet still make the control so the test goes on.
 */
#include "tests/support/fake_window.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace support {

template <typename Kind> Kind& FakeWindow::Lookup(std::string_view name, bool create)
{
    auto found = controls_.find(name);
    if (found == controls_.end()) {
        if (!create)
            ADD_FAILURE() << "the program never looked up a control named " << name;
        // A label is made with its name as caption; other kinds are default-made.
        if constexpr (std::is_same_v<Kind, FakeLabel>)
            found = controls_
                        .emplace(std::string(name), std::make_unique<FakeLabel>(std::string(name)))
                        .first;
        else
            found = controls_.emplace(std::string(name), std::make_unique<Kind>()).first;
    }
    // A name held by another kind fails the test and returns one static stray per kind, shared by
    // every such call.
    if (auto* control = dynamic_cast<Kind*>(found->second.get()))
        return *control;
    ADD_FAILURE() << name << " was looked up as another kind of control";
    static Kind stray;
    return stray;
}

// Any kind of control is a control; a new one is a plain control.
toolkit::Control& FakeWindow::ControlNamed(std::string_view name)
{
    // An existing control of any kind is returned as it is, without the kind check Lookup makes.
    if (const auto found = controls_.find(name); found != controls_.end())
        return *found->second;
    return Lookup<FakeControl>(name, true);
}

toolkit::Label& FakeWindow::LabelNamed(std::string_view name)
{
    return Lookup<FakeLabel>(name, true);
}

toolkit::Surface& FakeWindow::SurfaceNamed(std::string_view name)
{
    return Lookup<RecordingSurface>(name, true);
}

FakeControl& FakeWindow::Control(std::string_view name)
{
    return Lookup<FakeControl>(name, false);
}

FakeLabel& FakeWindow::Label(std::string_view name)
{
    return Lookup<FakeLabel>(name, false);
}

RecordingSurface& FakeWindow::Surface(std::string_view name)
{
    return Lookup<RecordingSurface>(name, false);
}

std::vector<std::string> FakeWindow::LabelNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, control] : controls_)
        if (dynamic_cast<const FakeLabel*>(control.get()))
            names.push_back(name);
    return names;
}

} // namespace support
