// The runtime of the forms layer: message boxes, the end of the program, and
// the count of loaded windows (the program ends when none is loaded any more).
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <utility>
#include <vector>

class QWidget;
class QWindow;

namespace forms {

class Window;

class Runtime : public QObject {
    Q_OBJECT
public:
    explicit Runtime(QString applicationTitle, QObject* parent = nullptr);
    ~Runtime() override;

    const QString& title() const { return title_; }

    // A modal box with the prompt exactly as given, one OK button, no icon;
    // returns when the user has dismissed it.
    void messageBox(const QString& prompt);

    // Stops the program at once: every window goes, no further handler runs.
    void end();
    bool ended() const { return ended_; }

    int loadedWindows() const { return static_cast<int>(loaded_.size()); }

    // The key shows the window (loading it if need be) from whichever window
    // of the program has the focus. Nothing for an empty key.
    void opensWith(const QKeySequence& key, Window& window);

signals:
    // The program has stopped: by end(), or because no window is loaded.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Window;
    void loaded(Window* window);
    void unloaded(Window* window);
    // A window was hidden, unloaded, minimised or put away by the window
    // system: once events have settled, the program must still have a window
    // the user can reach.
    void windowsChanged();
    void keepOneWithinReach();
    bool reachCheckDue_ = false;

    // The window system gave the keyboard to another window (or to none).
    void focusMoved(QWindow* focus);
    // The window of the program whose widget is that window; none for a
    // message box or a window of another program.
    Window* windowOf(const QWindow* handle) const;
    // The windows that open behind the others go under them.
    void sendBehind();
    // The window is now in front of the program's other windows.
    void cameForward(Window* window);
    // The window that had the keyboard has gone: once events have settled,
    // the keyboard goes to the window of the program now in front.
    void focusLeft(Window* window);
    void handOverFocus();
    bool handOverDue_ = false;
    // The program's window in front, shown and not minimised; none when
    // every window is hidden or minimised.
    QWidget* frontWindow() const;
    // The shown windows as the program last put them, the front one last.
    std::vector<Window*> stack_;
    // The program's window that has the keyboard, or had it last.
    Window* focused_ = nullptr;

    QString title_;
    std::vector<Window*> loaded_;
    bool ended_ = false;
    std::vector<std::pair<QKeySequence, Window*>> openingKeys_;
};

} // namespace forms
