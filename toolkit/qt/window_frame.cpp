#include "toolkit/qt/window_frame.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace toolkit {

namespace {

// A window manager that announces the request answers at once; this only bounds a hung one.
constexpr auto FrameAnswerTimeout = std::chrono::milliseconds(500);
constexpr auto FramePollInterval = std::chrono::milliseconds(2);

template <typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
            xcb_intern_atom(connection, false, std::uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property, empty when it has none of that type.
std::vector<std::uint32_t> Property(
    xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
            xcb_get_property(connection, false, window, property, type, 0, 4096), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return { values, values + xcb_get_property_value_length(reply.get()) / 4 };
}

// A running EWMH window manager names its check window on the root and on that window itself;
// a list of supported features left behind by one that has ended counts for nothing.
bool ManagerAnswersFrameRequests(xcb_connection_t* connection, xcb_window_t root)
{
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<std::uint32_t> manager = Property(connection, root, check, XCB_ATOM_WINDOW);
    if (manager.size() != 1 || Property(connection, manager[0], check, XCB_ATOM_WINDOW) != manager)
        return false;
    const std::vector<std::uint32_t> supported
        = Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::ranges::find(supported, Atom(connection, "_NET_REQUEST_FRAME_EXTENTS"))
        != supported.end();
}

// The frame's width on each side, in the window's pixels. On X11 the window manager is asked for
// it (EWMH _NET_REQUEST_FRAME_EXTENTS) before the window is first shown, and there is none without
// a window manager that answers; other platforms know it themselves.
QMargins ExpectedFrame(QWidget& window)
{
    // The offscreen platform offers the interface too, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        window.winId();
        return window.windowHandle()->frameMargins();
    }
    const xcb_window_t id = xcb_window_t(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    if (!ManagerAnswersFrameRequests(connection, root))
        return {};

    xcb_client_message_event_t request {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, false, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&request));
    xcb_flush(connection);

    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    const auto deadline = std::chrono::steady_clock::now() + FrameAnswerTimeout;
    do {
        // Left, right, top, bottom, in device pixels.
        const std::vector<std::uint32_t> frame
            = Property(connection, id, extents, XCB_ATOM_CARDINAL);
        if (frame.size() == 4) {
            const qreal ratio = window.devicePixelRatioF();
            return QMargins(qRound(frame[0] / ratio), qRound(frame[2] / ratio),
                qRound(frame[1] / ratio), qRound(frame[3] / ratio));
        }
        std::this_thread::sleep_for(FramePollInterval);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

} // namespace

void CentreWithFrame(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const QMargins frame = ExpectedFrame(window);
    const QSize framed = window.size().grownBy(frame);
    const int left = available.left() + (available.width() - framed.width()) / 2;
    const int top = available.top() + (available.height() - framed.height()) / 2;
    // Placed by its client area, which the window manager leaves where it is asked to be: a
    // position that includes the frame would be taken as the client's while the frame is unknown.
    const QPoint client = QPoint(std::max(left, available.left()), std::max(top, available.top()))
        + QPoint(frame.left(), frame.top());
    window.setGeometry(QRect(client, window.size()));
}

} // namespace toolkit
