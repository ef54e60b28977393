#include "toolkit/qt/window_commands.h"

#include <QAction>
#include <QKeySequence>

namespace toolkit {

void AddWindowCommand(QWidget& window, QWidget* menuHolder, const QString& text,
    const QString& keys, std::function<void()> run)
{
    auto* action = new QAction(text, &window);
    // Qt also matches the key without the level that Alt selects, so "Alt+Print" is found on X
    // keyboards that send Sys_Req while Alt is held.
    action->setShortcut(QKeySequence(keys, QKeySequence::PortableText));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window, [run = std::move(run)] { run(); });
    window.addAction(action);
    if (menuHolder && !text.isEmpty()) {
        menuHolder->setContextMenuPolicy(Qt::ActionsContextMenu);
        menuHolder->addAction(action);
    }
}

} // namespace toolkit
