// The main window class of the toolkit: builds a fixed-size window and its controls from a stored
// layout, binds event handlers to controls by name, and offers the window-wide operations (message
// box, immediate repaint, close, the picture commands). The Qt types stay behind this header.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/surface.h"
#include "toolkit/window_spec.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QImage;

namespace toolkit {

// The texts of the picture commands, in the program's language; the toolkit holds none.
struct PictureTexts {
    std::string_view documentName; // the print job's and the PDF's; the file offered is its .png
    std::string_view saveTitle;
    std::string_view pngFilter; // "<name> (*.png)"
    std::string_view pdfFilter; // "<name> (*.pdf)"
    std::string_view notSaved; // a failed save's message, before the file and the reason
    std::string_view printTitle;
    std::string_view cannotPrint; // the message when printing cannot be loaded, before the reason
    std::string_view notPrinted; // a failed print's message, before the printer or file
};

class Form : public ControlDirectory, public Dialogs {
public:
    using EventHandler = std::function<void(Control& sender)>;
    // The typed character, which the handler may replace or cancel by setting it to 0.
    using KeyHandler = std::function<void(Control& sender, char32_t& key)>;

    // Creates the window, still hidden, and its controls in stored order. Each control's Qt
    // object name is its stored name.
    Form(const WindowSpec& window, std::span<const ControlSpec> controls, const IconSpec& icon);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Control& ControlNamed(std::string_view name) override;
    Label& LabelNamed(std::string_view name) override;
    Surface& SurfaceNamed(std::string_view name) override;
    Edit& EditNamed(std::string_view name);

    // Click: buttons, the drawing surface, memos. Change: edits and memos. KeyPress: edits.
    void OnClick(std::string_view name, EventHandler handler);
    void OnChange(std::string_view name, EventHandler handler);
    void OnKeyPress(std::string_view name, KeyHandler handler);
    // A command of the window: runs on its keys (as Qt writes them, "Ctrl+S") while the window is
    // active and, when it has a text, from the context menu of the control named, which is the
    // handler's sender.
    void AddCommand(
        std::string_view name, std::string_view text, std::string_view keys, EventHandler handler);

    void ShowMessage(std::string_view text) override;
    // Carries out every pending repaint of the window at once.
    void RepaintAll();
    // Shows the window centred on the screen with the stored active control focused.
    void Show();
    // Closes the window; the program ends once the running handler returns.
    void Close();

    // The window's client area as it is painted on the screen, at the screen's device pixel
    // ratio: the picture that is copied, saved, printed and exported.
    QImage Picture() const;
    // Writes the picture as PNG, whole or not at all, once the platform's pending events have been
    // delivered; the reason when it could not.
    std::optional<std::string> WritePicture(const std::string& path) const;
    // The picture commands. None of them changes the window, and the keyboard focus returns to
    // the control that held it.
    // Puts the picture on the clipboard as an image.
    void CopyPicture();
    // Asks for a file and saves the picture there, as PNG or PDF; a failure is shown in a message
    // box. The dialog is built on first use and keeps its folder for the next save.
    void SavePicture(const PictureTexts& texts);
    // Asks for a printer and prints the picture on one page; a failure is shown in a message box.
    void PrintPicture(const PictureTexts& texts);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace toolkit
