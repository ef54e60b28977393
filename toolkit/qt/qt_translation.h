// Qt's own texts (dialogs, key names, the reasons of failed file operations) speak the language the
// application was started with from their first appearance on, but its translation is not read
// before the window's first frame: it is installed on the first input event, or here, before a
// dialog or a message box of the toolkit is built without one.
#pragma once

namespace toolkit {

// Installs the translation if it is not yet; without an application or a language it does nothing.
void InstallQtTranslation();

} // namespace toolkit
