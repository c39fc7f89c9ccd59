// The forms layer: what every window of the program relies on, over Qt
// Widgets. A window is one object for the whole run; loading builds its
// widgets from its design, unloading destroys them while the object and its
// variables live on. Places and sizes are in twips, 15 to a pixel.
#pragma once

#include "screens/description.h"

#include <QClipboard>
#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QSvgRenderer;
class QWindow;

namespace forms {

// ---------------------------------------------------------------------------
// One scale for places, sizes and fonts: 15 twips to a device-independent
// pixel (96 dpi) times the design's scale, which is 1 unless the screen is
// too small for the largest window (placement.h); a point is 20 twips.

inline constexpr double kTwipsPerPixel = 15.0;

// At the design's scale (placement.h), 1 unless the screen is too small.
int pixels(double twips);
// A size the design gives in pixels (a picture's side, a border), at the
// design's scale; never less than one.
int scaledPixels(int pixels);
QRect twipsRect(double left, double top, double width, double height);

// The design's font "MS Sans Serif" at a point size of the design; a
// Greek-capable sans-serif stands in where it is missing.
QFont designFont(double points, bool bold = true, bool underline = false);

// The family that really draws designFont() on this machine.
QString standInFamily();

class Window;

// ---------------------------------------------------------------------------
// The runtime: message boxes, the end of the program, and the count of loaded
// windows (the program ends when none is loaded any more).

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
    // The shown windows as the program last put them, the front one last.
    std::vector<Window*> stack_;
    // The program's window that has the keyboard, or had it last.
    Window* focused_ = nullptr;

    QString title_;
    std::vector<Window*> loaded_;
    bool ended_ = false;
    std::vector<std::pair<QKeySequence, Window*>> openingKeys_;
};

// ---------------------------------------------------------------------------
// A window of the design.

enum class Border { FixedSingle, Sizable, None };
enum class Placement { CentreScreen, WindowSystem };

struct WindowDesign {
    QString caption;
    QString accessibleName; // what the window is, for a screen reader
    double width = 0;       // client area, twips
    double height = 0;      // client area, twips
    Border border = Border::FixedSingle;
    Placement placement = Placement::CentreScreen;
    bool taskbarEntry = true;
    // Opens under the windows shown after it and goes back under them
    // whenever another window of the program comes forward; brought to the
    // front itself (a click on it, the window manager's activation) it
    // stands in front like any other window, unless a message box is open.
    bool opensBehind = false;
    QColor foreColor;        // invalid: the window system's default
    QFont font;              // the window font; default: the system's
    QKeySequence openingKey; // shows this window from any window; empty: none
    ControlDesigns controls; // every control of the design, once
};

class Window {
public:
    Window(Runtime& runtime, QString designName);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Builds the window from its design and runs its Load handler, unseen.
    // Nothing when it is loaded already.
    void load();
    // Loads if needed, then visible, in front and active (modeless).
    void show();
    void hide();
    // Destroys the window and its controls; its variables live on.
    void unload();
    void refresh();

    bool isLoaded() const { return form_ != nullptr; }
    bool isVisible() const;

    // The window's top edge on the screen, in twips; reads back exactly what
    // was set.
    float top();
    void setTop(float twips);

    // The window itself (loads it if needed). For tests and the runtime.
    QWidget* widget();
    const QString& designName() const { return designName_; }
    // The window's design, without loading it.
    WindowDesign description() const { return design(); }

protected:
    Runtime& runtime() { return runtime_; }

    virtual WindowDesign design() const = 0;
    // Creates the controls of the design on the loaded window.
    virtual void buildControls(QWidget& form) = 0;
    // Forgets the controls; their widgets are gone with the window.
    virtual void dropControls() = 0;
    // The design's Load handler.
    virtual void onLoad() {}
    // The title bar's close box: unloads, unless a window says otherwise.
    virtual void onCloseBox() { unload(); }

    // The place of a control of the design (for build()).
    Place place(std::string_view name) const { return find(controls_, name).place; }

    // Connects a handler so that it runs only while the program is running.
    void onClick(QAbstractButton* button, std::function<void()> handler);

    // The design's timer: ticks every interval while the window is loaded.
    QTimer* addTimer(int intervalMs, std::function<void()> handler);

private:
    friend class Runtime;
    class FormWidget;
    // The keyboard order of the design's controls; the first that can take
    // the focus gets it when the window is shown.
    void applyTabOrder();
    void focusFirstControl();
    // Shown, and either in the task bar or on the screen: the user can get
    // to it.
    bool withinReach() const;
    // Shown again on the screen when the window system had put it away.
    void bringBack();

    Runtime& runtime_;
    QString designName_;
    FormWidget* form_ = nullptr;
    ControlDesigns controls_; // of the loaded window
    std::vector<QPointer<QWidget>> tabOrder_;
    std::optional<float> top_;
    bool taskbarEntry_ = true;
    bool opensBehind_ = false;
    bool keptBehind_ = false; // asked to stay under the others, and not told otherwise
};

// A window whose controls are the struct Controls: referring to a control of
// a window that is not loaded loads it first, without showing it.
template <class Controls> class Form : public Window {
public:
    using Window::Window;

    Controls& controls() {
        load();
        return *controls_;
    }

protected:
    virtual Controls build(QWidget& form) = 0;

private:
    void buildControls(QWidget& form) final { controls_.emplace(build(form)); }
    void dropControls() final { controls_.reset(); }

    std::optional<Controls> controls_;
};

// ---------------------------------------------------------------------------
// Controls

// Every control carries its design name as its object name, and stands at a
// Place of the design (screens/description.h).

// A text box: one line. It takes up to kLongestText UTF-16 units, however
// they come (typed, pasted, dropped or set by the program); a paste or a
// drop that brings more fills the box and leaves the rest.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    // Far above any length that the program's rules tell apart (30 digits,
    // counts of 32767) and above the longest text the program writes into a
    // box itself (the expansion of a 32767-digit text, 414861 characters),
    // yet small enough that a box full of it stays cheap to hold and draw.
    static constexpr int kLongestText = 1 << 19;

    TextBox(QWidget* parent, const char* name, Place place, QFont font, QColor textColor = {},
            Qt::Alignment alignment = Qt::AlignLeft);
    void setLocked(bool locked) { setReadOnly(locked); }
    // Where the caret is drawn in the box, which scrolls a text wider than
    // itself to keep the caret in view.
    QRect caretRect() const { return cursorRect(); }
    // Empties the box. Unlike clear() it keeps no undo copy of what was
    // there, which on an entry of millions of characters costs a lot.
    void empty() { setText(QString()); }
    // The label that prompts for this box also names it for screen readers
    // (without the arrow or colon that points at the box).
    void setPrompt(QLabel* label);
    // What Ctrl+V, Shift+Insert, the middle button and the menu's paste do:
    // inserts the clipboard's text (or the selection's) at the cursor, as
    // much of it as there is room for.
    void pasteFrom(QClipboard::Mode mode);

    // From this many characters on, the caret of a box that has the focus
    // stands still: each blink redraws the whole text, which on a box near
    // its bound keeps a good part of a processor busy for as long as the
    // box has the focus.
    static constexpr int kSteadyCaretFrom = 4096;

    ~TextBox() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Room left for an insertion that replaces the selection.
    qsizetype room() const;
    // The caret blinks, or stands still while this box has the focus and a
    // long text.
    void settleCaret();
};

// A label: wraps its caption as a label does, and fits it to the font that
// really draws it.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const char* name, const QString& caption, Place place, QFont font,
          QColor color = {}, Qt::Alignment alignment = Qt::AlignLeft);
    // Where the caption is drawn, and the flags it is laid out with.
    QRect captionRect() const { return contentsRect(); }
    int textFlags() const { return int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0); }

private:
    void fitCaption();
};

// A push button that Space and Enter press. With a picture it shows the
// picture centred above its wrapped caption; without one the style draws the
// caption on one line in its middle. Either way the caption is fitted to the
// font that really draws it.
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const char* name, const QString& caption, Place place, QFont font,
           const QString& picture = {});
    bool hasPicture() const { return renderer_ != nullptr; }
    // Where the caption is drawn (under the picture, or where the style puts
    // a plain button's label), and the flags it is drawn with.
    QRect captionRect() const;
    int textFlags() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitCaption();
    QSvgRenderer* renderer_ = nullptr;
};

// A picture at its natural size (an image or a borderless picture box),
// with its left and top in twips that read back exactly what was set.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget* parent, const char* name, const QString& picture, double left, double top);
    // A place without width and height keeps the natural size.
    Picture(QWidget* parent, const char* name, const QString& picture, Place place);

    float left() const { return left_; }
    float top() const { return top_; }
    void setLeft(float twips);
    void setTop(float twips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    QSvgRenderer* renderer_ = nullptr;
    QSize natural_;
    float left_ = 0;
    float top_ = 0;
};

// A rectangle outline drawn behind the other controls.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, const char* name, Place place, QColor border, int borderPixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor border_;
    int borderPixels_;
};

// A horizontal or vertical line between two points, in twips.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, const char* name, double x1, double y1, double x2, double y2,
         int thicknessPixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine line_;
    int thickness_;
};

// A frame with a caption; the controls inside it are placed relative to it.
QWidget* makeFrame(QWidget* parent, const char* name, const QString& caption, Place place,
                   QFont font);

} // namespace forms
