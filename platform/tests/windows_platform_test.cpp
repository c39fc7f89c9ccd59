// The Windows side of the platform part, on Qt's Windows platform: a window
// left out of the task bar, the frame a titled window gets, and a paste read
// no further than the room it fills.
#include "platform/clipboard.h"
#include "platform/desktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <windows.h>

#include <psapi.h>

#include <cstring>
#include <optional>
#include <string>

namespace {

// Puts `text` on the system's clipboard as another program would: Qt does
// not own it afterwards.
bool putOnClipboard(const std::wstring& text) {
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory) {
        CloseClipboard();
        return false;
    }
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    const bool put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    return put;
}

// How many UTF-16 units of text the system's clipboard holds, read in place.
qsizetype clipboardUnits() {
    if (!OpenClipboard(nullptr))
        return 0;
    qsizetype units = 0;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT))
        units = qsizetype(GlobalSize(data) / sizeof(wchar_t)) - 1;
    CloseClipboard();
    return units;
}

SIZE_T privateBytes() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof(counters));
    return counters.PrivateUsage;
}

} // namespace

class WindowsPlatformTest : public QObject {
    Q_OBJECT

private slots:
    void aWindowLeftOutOfTheTaskbarIsAToolWindowAndStillComesForward() {
        QWidget window;
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const HWND hwnd = reinterpret_cast<HWND>(window.winId());
        QVERIFY(!(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW));

        forms::leaveOutOfTaskbar(&window);
        QVERIFY(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
        QVERIFY(IsWindowVisible(hwnd));

        // Another window in front, then this one brought forward again.
        QWidget other;
        other.resize(200, 100);
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window.raise();
        window.activateWindow();
        QTRY_VERIFY(window.isActiveWindow());
    }

    void theExpectedFrameIsTheOneATitledWindowGets() {
        const std::optional<QMargins> frame = forms::expectedFrame();
        QVERIFY(frame);
        // A title bar above, thin borders elsewhere.
        QVERIFY2(frame->top() > frame->bottom() && frame->bottom() >= 0,
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(frame->left())
                                .arg(frame->top())
                                .arg(frame->right())
                                .arg(frame->bottom())));
        QWidget window;
        window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint);
        window.setFixedSize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect outer = window.frameGeometry();
        const QRect inner = window.geometry();
        // The real one is no larger than foreseen: a window fitted with the
        // foreseen frame fits with the real one.
        QVERIFY(inner.top() - outer.top() <= frame->top());
        QVERIFY(inner.left() - outer.left() <= frame->left());
        QVERIFY(outer.bottom() - inner.bottom() <= frame->bottom());
    }

    void aPasteReadsNoFurtherThanTheRoom_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("room");
        QTest::addColumn<QString>("expected");
        const QString pair = QString::fromUtf16(u"\U0001D7D8");
        QTest::newRow("shorter than the room") << "1011" << qsizetype(10) << "1011";
        QTest::newRow("exactly the room") << "1011" << qsizetype(4) << "1011";
        QTest::newRow("longer: the first units") << "10110011" << qsizetype(3) << "101";
        QTest::newRow("a pair at the edge is not cut")
            << QString("10" + pair + "1") << qsizetype(3) << "10";
        QTest::newRow("a pair that fits")
            << QString("1" + pair) << qsizetype(3) << QString("1" + pair);
        QTest::newRow("empty clipboard") << QString() << qsizetype(5) << QString();
        QTest::newRow("no room") << "1011" << qsizetype(0) << QString();
    }
    void aPasteReadsNoFurtherThanTheRoom() {
        QFETCH(QString, text);
        QFETCH(qsizetype, room);
        QFETCH(QString, expected);
        QVERIFY(putOnClipboard(text.toStdWString()));
        QCOMPARE(forms::clipboardText(QClipboard::Clipboard, room), expected);
    }

    // Ten and fifty million characters on the clipboard, a box's room
    // (524 288 units) read: the read costs that room, not the paste.
    void aHugePasteCostsOnlyTheRoom_data() {
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("ten million") << qsizetype(10'000'000);
        QTest::newRow("fifty million") << qsizetype(50'000'000);
    }
    void aHugePasteCostsOnlyTheRoom() {
        QFETCH(qsizetype, size);
        constexpr qsizetype kRoom = 524'288;
        {
            std::wstring huge(std::size_t(size), L'1');
            QVERIFY(putOnClipboard(huge));
        }
        if (clipboardUnits() < size)
            QSKIP("the system's clipboard did not keep that much text (Wine keeps no "
                  "text of 100 MB)");
        const SIZE_T before = privateBytes();
        QElapsedTimer timer;
        timer.start();
        const QString text = forms::clipboardText(QClipboard::Clipboard, kRoom);
        const qint64 ms = timer.elapsed();
        const SIZE_T after = privateBytes();
        const SIZE_T grown = after > before ? after - before : 0;
        QCOMPARE(text.size(), kRoom);
        QVERIFY(text.count(QLatin1Char('1')) == kRoom);
        // The room itself is 1 MiB of UTF-16; a read of the whole paste
        // would be 20 or 100 MB.
        QVERIFY2(grown < 8 * 1024 * 1024, qPrintable(QString::number(grown)));
        qInfo("%lld characters on the clipboard: read the room in %lld ms, %zu bytes more",
              static_cast<long long>(size), static_cast<long long>(ms), std::size_t(grown));
    }
};

QTEST_MAIN(WindowsPlatformTest)
#include "windows_platform_test.moc"
