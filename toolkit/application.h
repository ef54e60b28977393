// The start of Qt's platform, on the desktop's display or offscreen, and its event loop. The Qt
// types stay behind this header.
#pragma once

#include <memory>
#include <string_view>

namespace toolkit {

// The program's event loop and the one desktop application object: Qt's platform started, on the
// desktop's display or offscreen.
class Application {
public:
    // Told which display could not be opened (": DISPLAY is not set", " \":7\" (DISPLAY)"), the
    // program ends itself; the toolkit aborts should it return.
    using NoDisplay = void (*)(std::string_view display);

    // Qt's own texts (dialogs, key names, the reasons of failed file operations) speak
    // `language` ("de") whatever the user's locale, through Qt's translation
    // qtbase_<language>.qm among Qt's installed translations. They stay English when the
    // language is empty or that file is missing. The file is read after the first frame, on the
    // first input event or before the first dialog.

    // Connects to the desktop's display. Qt's own messages of the start are let through once the
    // platform has started; Qt's options are not read from any command line.
    Application(const char* programPath, std::string_view language, NoDisplay noDisplay);
    // Starts Qt's offscreen platform, a screen of 96 dpi at `scale` device pixels a pixel whatever
    // the desktop around is set to, for pictures made without a display. Qt's messages of the
    // start are dropped.
    Application(const char* programPath, int scale, std::string_view language, NoDisplay noDisplay);
    // For tests that start Qt with their own arguments and platform.
    Application(int& argc, char** argv, std::string_view language);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Processes user events until the main window is closed; returns the exit code.
    int Run();

private:
    void Start(
        const char* programPath, std::string_view language, NoDisplay noDisplay, bool passMessages);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace toolkit
