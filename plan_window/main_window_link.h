// The planning window opened from the main window: built on its first opening only, given the
// main window's F1 and F2 at each opening, and putting the values chosen in it into the main
// window's fields, which then run their analysis.
#pragma once

#include "plan_window/plan_window.h"
#include "window/tquirb.h"

#include <memory>

namespace plan_window {

class MainWindowLink {
public:
    explicit MainWindowLink(window::Tquirb& main);
    ~MainWindowLink();
    MainWindowLink(const MainWindowLink&) = delete;
    MainWindowLink& operator=(const MainWindowLink&) = delete;

    // The planning window once it has been opened; nothing before.
    PlanWindow* Window() const { return window_.get(); }

private:
    void Open(double f1, double f2);

    window::Tquirb& main_;
    std::unique_ptr<PlanWindow> window_;
};

} // namespace plan_window
