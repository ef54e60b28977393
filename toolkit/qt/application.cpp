#include "toolkit/form.h"

#include <QApplication>
#include <QStyleFactory>

namespace toolkit {

struct Application::Impl {
    Impl(int& argc, char** argv)
        : app(argc, argv)
    {
        // One look on every desktop: the classic style, whose sunken edit frames and plain
        // bevelled buttons are the look the layout was made for, and which paints less.
        if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
            QApplication::setStyle(classic);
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
