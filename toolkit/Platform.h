#pragma once
// Seams to the outside world: message boxes, the shell hand-over, the screen size and the
// program folder. The real program uses Qt and the system; tests install their own.

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

class QWidget;

namespace tk {

enum class MsgButtons { Ok, OkCancel };
enum class MsgIcon { None, Information };
enum class MsgResult { Ok, Cancel };

class Platform {
public:
    virtual ~Platform() = default;
    virtual MsgResult MessageBox(QWidget* parent, const QString& caption, const QString& text,
                                 MsgButtons buttons, MsgIcon icon);
    // Hands a web address to the desktop's browser; failures are not reported.
    virtual void OpenUrl(const QString& address);
    // The screen in device pixels, and the desktop's scale (device pixels per window pixel).
    virtual QSize ScreenSize();
    virtual double ScreenScale();
    // The folder that holds the running program, with a trailing separator.
    virtual QString ProgramFolder();
    // The folder of the program's own files, with a trailing separator: the installed data
    // folder when the program runs installed, else the program folder (a build tree).
    virtual QString DataFolder();
    // Asks where to save a file; an empty text when the pupil cancels. `filter` holds the
    // offered filters separated by ";;", the first chosen at first; `chosenFilter`, when given,
    // receives the one the pupil left chosen.
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                 const QString& filter, QString* chosenFilter = nullptr);
};

// The data folder of a program living in programFolder whose installed data lie at
// relativeData from it: that folder when it exists, else programFolder.
QString DataFolderOf(const QString& programFolder, const QString& relativeData);

// The platform in force (the real one unless a test installed another).
Platform& platform();
// Installs p (not owned); nullptr restores the real platform.
void SetPlatform(Platform* p);

// Records what the program asked of the outside world and answers as told.
class FakePlatform : public Platform {
public:
    struct Box {
        QString caption, text;
        MsgButtons buttons;
        MsgIcon icon;
    };
    MsgResult MessageBox(QWidget*, const QString& caption, const QString& text, MsgButtons buttons,
                         MsgIcon icon) override;
    void OpenUrl(const QString& address) override { urls.push_back(address); }
    QSize ScreenSize() override { return screen; }
    double ScreenScale() override { return scale; }
    QString ProgramFolder() override { return folder; }
    QString DataFolder() override { return folder; }
    QString SaveFileName(QWidget*, const QString&, const QString& suggested, const QString& filter,
                         QString* chosenFilter = nullptr) override
    {
        suggestions.push_back(suggested);
        filters.push_back(filter);
        if (chosenFilter)
            *chosenFilter = saveFilter;
        return saveAs;
    }

    QSize screen{1024, 768};
    double scale = 1;
    QString folder;
    MsgResult answer = MsgResult::Ok;
    std::vector<Box> boxes;
    std::vector<QString> urls;
    QString saveAs;     // the file chosen in a save dialog
    QString saveFilter; // and the filter chosen in it
    std::vector<QString> suggestions;
    std::vector<QString> filters;
};

// Installs a fake platform for the lifetime of a test scope.
class ScopedPlatform {
public:
    explicit ScopedPlatform(Platform& p) { SetPlatform(&p); }
    ~ScopedPlatform() { SetPlatform(nullptr); }
    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;
};

} // namespace tk

namespace tk {

// Window-manager requests that a headless platform (tests, screenshots) cannot carry out;
// there they are skipped instead of warned about.
// A top-level window's own size (its frame left out) in device pixels, fixed for the user. On
// X11 the window gets exactly that (PaintedSizeWithin it); elsewhere the largest size whole
// scaled pixels reach within it (ScaledSizeWithin).
void FixWindowDeviceSize(QWidget* window, QSize device);
void BringToFront(QWidget* window);
// A top-level window's size in the device pixels it has on the screen: Qt rounds a window's
// size to whole scaled pixels (a full-screen window of 1366 device pixels is 911 at 150 %),
// the platform layer keeps its own.
QSize WindowDevicePixels(const QWidget* window);
// The window manager's frame around a window in device pixels (Qt's own margins are rounded to
// whole scaled pixels), and where the frame's top-left corner lies; none before it is framed.
QMargins FrameMarginsInDevicePixels(const QWidget* window);
QPoint FramePositionInDevicePixels(const QWidget* window);
// Moves a window's frame to a device pixel: a position in whole scaled pixels reaches only some
// (at 150 %, two in three). False, and nothing done, before the window manager has framed the
// window and on a headless platform.
bool MoveFrameToDevicePixel(QWidget* window, QPoint device);
// The largest size in whole scaled pixels whose device pixels, as Qt rounds them and as the
// window manager keeps them, stay within `device` (at 150 % and 200 % only an even number of
// device pixels, at 125 % any but 5n + 2).
QSize ScaledSizeWithin(QSize device, double dpr);

} // namespace tk
