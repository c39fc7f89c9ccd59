/*
 * Answers modal message boxes from a timer. A box run with exec() blocks its caller in a nested
 * event loop, where the timer still fires, so poll() can record, check and close the box while the
 * click that raised it waits. expect() queues prompts and poll() uses them up in order;
 * satisfied() and report() look at what is left over.
 */
#include "tests/support/message_boxes.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>

namespace testing_support {

SeenBox describe(const QMessageBox& box) {
    SeenBox seen;
    seen.text = box.text();
    seen.title = box.windowTitle();
    seen.icon = box.icon();
    seen.buttons = static_cast<int>(box.buttons().size());
    seen.okButton = box.button(QMessageBox::Ok) != nullptr;
    seen.applicationModal = box.windowModality() == Qt::ApplicationModal;
    const auto name = [](QObject* object) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        return iface ? iface->text(QAccessible::Name) : QString();
    };
    // The accessibility query takes a non-const object; only the name is read.
    seen.spokenName = name(const_cast<QMessageBox*>(&box));
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        seen.spokenButton = name(ok);
    return seen;
}

MessageBoxes::MessageBoxes() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &MessageBoxes::poll);
    timer_.start();
}

void MessageBoxes::expect(const QString& prompt, std::function<void()> whileShown) {
    expected_.push_back({prompt, std::move(whileShown)});
}

void MessageBoxes::expect(const QStringList& prompts) {
    for (const QString& p : prompts)
        expect(p);
}

bool MessageBoxes::satisfied() const {
    return expected_.empty() && unexpected_.isEmpty();
}

QString MessageBoxes::report() const {
    QStringList lines;
    for (const Expectation& e : expected_)
        lines << QStringLiteral("expected a box that never came: \"%1\"").arg(e.prompt);
    for (const QString& u : unexpected_)
        lines << QStringLiteral("unexpected box: \"%1\"").arg(u);
    return lines.join(QLatin1Char('\n'));
}

QStringList MessageBoxes::seenTexts() const {
    QStringList texts;
    for (const SeenBox& b : seen_)
        texts << b.text;
    return texts;
}

void MessageBoxes::clear() {
    expected_.clear();
    seen_.clear();
    unexpected_.clear();
}

void MessageBoxes::poll() {
    // Only the active modal widget is looked at, and a dialog of another type is left open.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // Answer each box once, even if the poll comes again before it closes.
    if (box->property("answered").toBool())
        return;
    // Marked before the callback runs: one that waits, as with QTest::qWait(), lets the timer fire
    // again on the same box.
    box->setProperty("answered", true);

    const SeenBox seen = describe(*box);
    seen_ << seen;

    // Only the front is compared. With "A" and "B" armed, a lone "B" counts as unexpected and both
    // stay queued, so report() gives three lines.
    if (!expected_.empty() && expected_.front().prompt == seen.text) {
        // Taken off the queue first, so the callback may itself call expect() or clear().
        Expectation e = std::move(expected_.front());
        expected_.pop_front();
        if (e.whileShown)
            e.whileShown();
    } else {
        unexpected_ << seen.text;
    }
    // A callback may have answered it already, as a student would, by key.
    if (!box->isVisible())
        return;
    // A box without an OK button is rejected instead, so that its caller still gets control back.
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

} // namespace testing_support
