#include "plan_window/main_window_link.h"

namespace plan_window {

MainWindowLink::MainWindowLink(window::Tquirb& main)
    : main_(main)
{
    main_.SetPlanOpener([this](double f1, double f2) { Open(f1, f2); });
}

MainWindowLink::~MainWindowLink()
{
    main_.SetPlanOpener({});
}

void MainWindowLink::Open(double f1, double f2)
{
    if (!window_) {
        window_ = std::make_unique<PlanWindow>([this](analysis::SearchedInput input,
                                                   const std::string& text) {
            main_.EnterInput(
                input == analysis::SearchedInput::F1 ? window::Input::F1 : window::Input::F2, text);
        });
    }
    window_->SetMainInputs(f1, f2);
    window_->Present();
}

} // namespace plan_window
