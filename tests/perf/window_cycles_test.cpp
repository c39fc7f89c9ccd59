// Opening and closing a window again and again must not make the program
// grow: after a few cycles to fill Qt's caches, every further cycle of
// showing a window and unloading it must give back what it took. The heap in
// use is counted (glibc's mallinfo2, or the sanitizers' own count), not the
// resident pages, so that neither fragmentation nor memory the allocator
// keeps for later can hide growth or fake it.
#include "tests/support/gui_fixture.h"

#include "forms/window.h"

#include <QPixmapCache>
#include <QtTest>

#include <algorithm>
#include <cstddef>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers' allocator keeps its own count (their runtime provides it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using testing_support::ProgramUnderTest;

namespace {

std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd; // heap chunks and mapped chunks in use
#endif
}

constexpr int kWarmUp = 100;
// The cycles after the warm-up, counted in blocks: a leak grows in every
// block, while a cache that Qt fills or trims on its own clock (fonts, glyphs)
// lands in one block only, and more so on a loaded machine. The block that
// grew least is the window's own growth.
constexpr int kBlocks = 3;
constexpr int kCyclesPerBlock = 150;
// Less than this per cycle, over the cycles after the warm-up.
constexpr double kLimitBytesPerCycle = 400;

} // namespace

class WindowCyclesTest : public QObject {
    Q_OBJECT

    std::optional<ProgramUnderTest> p;

private slots:
    void init() {
        // Qt's pixmap cache drops old drawings once it holds 10 MB: started
        // full, it would hide growth that goes into it.
        QPixmapCache::clear();
        p.emplace();
    }
    void cleanup() { p.reset(); }

    // Every window of the program, by its place in the program's list.
    void aWindowOpenedAndClosedAgainDoesNotGrow_data() {
        QTest::addColumn<int>("index");
        ProgramUnderTest listing;
        const std::vector<forms::Window*>& windows = listing.program().windows();
        for (std::size_t i = 0; i < windows.size(); ++i)
            QTest::newRow(qPrintable(windows[i]->designName())) << static_cast<int>(i);
    }

    void aWindowOpenedAndClosedAgainDoesNotGrow() {
        QFETCH(int, index);
        const std::vector<forms::Window*>& windows = p->program().windows();
        forms::Window& window = *windows.at(static_cast<std::size_t>(index));
        // Another window stays loaded, so that unloading this one does not
        // end the program; the windows it copies from load once and stay.
        forms::Window& keeper = *windows.at(index == 0 ? 1 : 0);
        keeper.show();
        testing_support::settle();

        auto cycle = [&] {
            window.show();
            QCoreApplication::processEvents();
            window.unload();
            testing_support::settle();
        };
        for (int i = 0; i < kWarmUp; ++i)
            cycle();
        QVERIFY(!p->runtime().ended());

        QStringList blocks;
        double perCycle = 0;
        for (int b = 0; b < kBlocks; ++b) {
            const std::size_t before = heapInUse();
            for (int i = 0; i < kCyclesPerBlock; ++i)
                cycle();
            const std::size_t after = heapInUse();
            const double growth =
                (static_cast<double>(after) - static_cast<double>(before)) / kCyclesPerBlock;
            perCycle = b == 0 ? growth : std::min(perCycle, growth);
            blocks << QString::number(growth, 'f', 1);
        }
        QVERIFY(!p->runtime().ended());
        qInfo("%s: %.1f bytes a cycle at least, over %d blocks of %d cycles (%s)",
              qPrintable(window.designName()), perCycle, kBlocks, kCyclesPerBlock,
              qPrintable(blocks.join(QStringLiteral(", "))));
        QVERIFY2(perCycle < kLimitBytesPerCycle,
                 qPrintable(QStringLiteral("%1 grows by %2 bytes a cycle")
                                .arg(window.designName())
                                .arg(perCycle, 0, 'f', 1)));
    }
};

QTEST_MAIN(WindowCyclesTest)
#include "window_cycles_test.moc"
