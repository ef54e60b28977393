#include "toolkit/form.h"

#include "toolkit/color.h"
#include "toolkit/qt/control_factory.h"
#include "toolkit/qt/message_box.h"
#include "toolkit/qt/picture_dialogs.h"
#include "toolkit/qt/picture_file.h"
#include "toolkit/qt/qt_values.h"
#include "toolkit/qt/tab_chain.h"
#include "toolkit/qt/window_frame.h"
#include "toolkit/qt/window_icon.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QImage>
#include <QKeySequence>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace toolkit {

namespace {

constexpr Qt::WindowFlags MainWindowFlags = Qt::Window | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
    | Qt::WindowCloseButtonHint;

// The desktop colours, fixed to the classic scheme; controls inherit them from the window.
QPalette WindowPalette(const WindowSpec& window)
{
    QPalette colours;
    colours.setColor(QPalette::Window, ToQColor(window.color));
    colours.setColor(QPalette::WindowText, ToQColor(window.font.color));
    colours.setColor(QPalette::Button, ToQColor(clBtnFace));
    colours.setColor(QPalette::ButtonText, ToQColor(clBlack));
    colours.setColor(QPalette::Base, ToQColor(clWindow));
    colours.setColor(QPalette::Text, ToQColor(clBlack));
    colours.setColor(QPalette::Light, ToQColor(clBtnHighlight));
    colours.setColor(QPalette::Midlight, ToQColor(clBtnFace));
    colours.setColor(QPalette::Mid, ToQColor(clBtnShadow));
    colours.setColor(QPalette::Dark, ToQColor(clBtnShadow));
    colours.setColor(QPalette::Shadow, ToQColor(clBlack));
    return colours;
}

// The top-level window of a form: fixed client size, caption, icon, colours and font.
std::unique_ptr<QWidget> CreateMainWindow(const WindowSpec& window, const IconSpec& icon)
{
    // Every control sets its own font; making the window's the application's, before the first
    // control is built, spares loading the desktop's default font that no control would show.
    QApplication::setFont(ToQFont(window.font));
    auto widget = std::make_unique<QWidget>(nullptr, MainWindowFlags);
    // A fixed size also leaves the maximise button without effect.
    widget->setFixedSize(window.clientWidth, window.clientHeight);
    widget->setWindowTitle(ToQString(window.caption));
    widget->setPalette(WindowPalette(window));
    widget->setAutoFillBackground(true);
    widget->setFont(ToQFont(window.font));
    const QImage iconImage = IconImage(icon);
    widget->setWindowIcon(QIcon(QPixmap::fromImage(iconImage)));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ApplicationIconImage(icon))));
    return widget;
}

// Centres the window with its frame on the screen's available area, its frame's left and top edge
// no further left or up than the area's, and shows it.
void ShowCentred(QWidget& window)
{
    CentreWithFrame(window);
    window.show();
}

enum class Event { Click, Change, KeyPress };

struct EventSupport {
    ControlKind kind;
    bool click;
    bool change;
    bool keyPress;
};

constexpr EventSupport EventSupportOfKinds[] = {
    { ControlKind::PaintBox, true, false, false },
    { ControlKind::Label, false, false, false },
    { ControlKind::Button, true, false, false },
    { ControlKind::Edit, false, true, true },
    { ControlKind::Memo, true, true, false },
    { ControlKind::Panel, false, false, false },
};

bool Raises(ControlKind kind, Event event)
{
    for (const EventSupport& support : EventSupportOfKinds) {
        if (support.kind == kind) {
            return event == Event::Click ? support.click
                : event == Event::Change ? support.change
                                         : support.keyPress;
        }
    }
    return false;
}

[[noreturn]] void ProgrammingError(const char* what, std::string_view name)
{
    qFatal("%s: %s", what, std::string(name).c_str());
}

// Gives the keyboard focus back to the control that held it, once a dialog that took it has
// closed.
class FocusKeeper {
public:
    FocusKeeper()
        : focused_(QApplication::focusWidget())
    {
    }
    ~FocusKeeper()
    {
        if (!focused_)
            return;
        focused_->window()->activateWindow();
        focused_->setFocus(Qt::ActiveWindowFocusReason);
    }
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

private:
    QPointer<QWidget> focused_;
};

} // namespace

struct Form::Impl {
    std::unique_ptr<QWidget> window;
    std::map<std::string, BuiltControl, std::less<>> controls;
    std::string activeControl;
    std::unique_ptr<QFileDialog> saveDialog;

    const BuiltControl& Named(std::string_view name) const
    {
        const auto found = controls.find(name);
        if (found == controls.end())
            ProgrammingError("No control of this name", name);
        return found->second;
    }

    QWidget* ParentFor(const ControlSpec& control) const
    {
        if (control.parent.empty())
            return window.get();
        const BuiltControl& parent = Named(control.parent);
        if (parent.kind != ControlKind::Panel)
            ProgrammingError("A control's parent must be a panel", control.name);
        return parent.widget;
    }

    ControlEvents& EventsOf(std::string_view name, Event event) const
    {
        const BuiltControl& control = Named(name);
        if (!Raises(control.kind, event))
            ProgrammingError("The control does not raise this event", name);
        return *control.events;
    }
};

Form::Form(const WindowSpec& window, std::span<const ControlSpec> controls, const IconSpec& icon)
    : impl_(std::make_unique<Impl>())
{
    impl_->window = CreateMainWindow(window, icon);
    impl_->activeControl = std::string(window.activeControl);
    std::vector<BuiltControl> created;
    for (const ControlSpec& control : controls) {
        // A parent panel comes earlier in the stored order than the controls it holds.
        const BuiltControl built = CreateControl(control, impl_->ParentFor(control));
        if (!impl_->controls.emplace(std::string(control.name), built).second)
            ProgrammingError("Two controls of one name", control.name);
        created.push_back(built);
    }
    // Created in stored order, the controls already lie each over the earlier ones; raising the
    // windowed ones in turn lifts them above the labels and the surface, the last raised on top.
    // Showing or hiding a control later never changes this.
    for (const BuiltControl& control : created) {
        if (IsWindowed(control.kind))
            control.widget->raise();
    }
    ApplyFocusChain(
        FocusChain(controls, [this](std::string_view name) { return impl_->Named(name).widget; }));
}

Form::~Form() = default;

Control& Form::ControlNamed(std::string_view name)
{
    return *impl_->Named(name).control;
}

Label& Form::LabelNamed(std::string_view name)
{
    Label* label = impl_->Named(name).label;
    if (!label)
        ProgrammingError("The control is no label", name);
    return *label;
}

Surface& Form::SurfaceNamed(std::string_view name)
{
    Surface* surface = impl_->Named(name).surface;
    if (!surface)
        ProgrammingError("The control is no drawing surface", name);
    return *surface;
}

Edit& Form::EditNamed(std::string_view name)
{
    Edit* edit = impl_->Named(name).edit;
    if (!edit)
        ProgrammingError("The control is no edit field", name);
    return *edit;
}

void Form::OnClick(std::string_view name, EventHandler handler)
{
    Control& sender = ControlNamed(name);
    impl_->EventsOf(name, Event::Click).click
        = [handler = std::move(handler), &sender] { handler(sender); };
}

void Form::OnChange(std::string_view name, EventHandler handler)
{
    Control& sender = ControlNamed(name);
    impl_->EventsOf(name, Event::Change).change
        = [handler = std::move(handler), &sender] { handler(sender); };
}

void Form::OnKeyPress(std::string_view name, KeyHandler handler)
{
    Control& sender = ControlNamed(name);
    impl_->EventsOf(name, Event::KeyPress).keyPress
        = [handler = std::move(handler), &sender](char32_t& key) { handler(sender, key); };
}

void Form::AddCommand(
    std::string_view name, std::string_view text, std::string_view keys, EventHandler handler)
{
    Control& sender = ControlNamed(name);
    QWidget& window = *impl_->window;
    auto* action = new QAction(ToQString(text), &window);
    // Qt also matches the key without the level that Alt selects, so "Alt+Print" is found on X
    // keyboards that send Sys_Req while Alt is held.
    action->setShortcut(QKeySequence(ToQString(keys), QKeySequence::PortableText));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window,
        [handler = std::move(handler), &sender] { handler(sender); });
    window.addAction(action);
    // The entries of the context menu stand in the order the commands were added.
    if (!text.empty()) {
        QWidget* menuHolder = impl_->Named(name).widget;
        menuHolder->setContextMenuPolicy(Qt::ActionsContextMenu);
        menuHolder->addAction(action);
    }
}

void Form::ShowMessage(std::string_view text)
{
    ShowMessageBox(impl_->window.get(), ToQString(text));
}

void Form::RepaintAll()
{
    impl_->window->repaint();
}

void Form::Show()
{
    ShowCentred(*impl_->window);
    if (!impl_->activeControl.empty())
        impl_->Named(impl_->activeControl).widget->setFocus(Qt::ActiveWindowFocusReason);
    impl_->window->activateWindow();
}

void Form::Close()
{
    impl_->window->close();
}

QImage Form::Picture() const
{
    return impl_->window->grab().toImage();
}

std::optional<std::string> Form::WritePicture(const std::string& path) const
{
    // A window just shown becomes the active one, with the focused button framed, once the
    // platform's events have been delivered.
    QCoreApplication::processEvents();
    if (const auto failure = SavePng(Picture(), QString::fromStdString(path)))
        return failure->toStdString();
    return std::nullopt;
}

void Form::CopyPicture()
{
    // Offered pixel for pixel, among the clipboard's formats as PNG.
    QGuiApplication::clipboard()->setImage(Picture());
}

void Form::SavePicture(const PictureTexts& texts)
{
    const FocusKeeper focus;
    SavePictureWithDialog(impl_->saveDialog, impl_->window.get(), Picture(), texts);
}

void Form::PrintPicture(const PictureTexts& texts)
{
    const FocusKeeper focus;
    PrintPictureWithDialog(impl_->window.get(), Picture(), texts);
}

} // namespace toolkit
