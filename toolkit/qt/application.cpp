#include "toolkit/form.h"
#include "toolkit/qt/desktop_style.h"

#include <QApplication>

namespace toolkit {

struct Application::Impl {
    Impl(int& argc, char** argv)
        : app(argc, argv)
    {
        ApplyDesktopStyle();
    }
    QApplication app;
};

Application::Application(int& argc, char** argv)
{
    // A screen of 1.5 device pixels a pixel is served at 2, so that the chart's pixels always
    // scale by whole factors and stay sharp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    impl_ = std::make_unique<Impl>(argc, argv);
}

Application::~Application() = default;

int Application::Run()
{
    return impl_->app.exec();
}

} // namespace toolkit
