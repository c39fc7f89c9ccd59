/*
 * Compares a window's title, captions and accessible names with a table written out by hand, and
 * reads back what its notification last said. The comparison runs first from the table to the
 * window, then from the window's widgets to the table, so that both a missing and an unlisted text
 * are found. Differences are collected instead of stopping at the first, and one run reports them
 * all.
 */
#include "tests/support/window_texts.h"

#include "forms/text_box.h"
#include "forms/window.h"

#include "tests/support/prompts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>

#include <optional>

namespace testing_support {

namespace {

// The caption a control shows, and whether it is a control with one.
std::optional<QString> captionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    // No caption at all is kept apart from an empty one: a listed label with empty text is still
    // compared, while a listed widget of another kind is reported.
    return std::nullopt;
}

// Spaces and the script of every letter made visible, for the failure message.
QString spelled(const QString& text) {
    QString out;
    // Latin "A 1" becomes "[A]·1", while a Greek capital alpha stays bare, so look-alike letters
    // can be told apart. Only ASCII letters get brackets.
    for (const QChar c : text) {
        if (c == QLatin1Char(' '))
            out += QStringLiteral("·");
        else if (c.isLetter() && c.unicode() < 0x80)
            out += QStringLiteral("[%1]").arg(c);
        else
            out += c;
    }
    return out;
}

QString accessibleName(QWidget* widget) {
    // A widget without an accessible interface reads as an empty name, which then differs from any
    // nonempty name listed for it.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

const WindowTexts::Text* listed(const std::vector<WindowTexts::Text>& texts,
                                const QString& control) {
    // The first entry wins if a control is listed twice. The pointer returned leads into the
    // caller's vector and holds only while that is unchanged.
    for (const WindowTexts::Text& t : texts)
        if (control == QLatin1String(t.control))
            return &t;
    return nullptr;
}

} // namespace

QString WindowTexts::caption(const char* control) const {
    if (const Text* t = listed(captions, QLatin1String(control)))
        return prompt(t->text);
    // qFatal() does not return, so no value has to follow it.
    qFatal("no caption of %s is listed", control);
}

QStringList textsDiffering(forms::Window& window, const WindowTexts& texts) {
    QStringList wrong;
    const QString& n = window.designName();
    QWidget* form = window.widget();
    const auto compare = [&](const QString& what, const QString& shown,
                             std::u32string_view expected) {
        // The texts are compared as they are; spelling them out serves only the message.
        const QString want = prompt(expected);
        if (shown != want)
            wrong
                << QStringLiteral("%1 %2, the design %3").arg(what, spelled(shown), spelled(want));
    };
    compare(n + QStringLiteral(": the title bar shows"), form->windowTitle(), texts.title);
    compare(n + QStringLiteral(" is named"), accessibleName(form), texts.accessibleName);

    for (const WindowTexts::Text& t : texts.captions) {
        const QString where = n + QLatin1Char('.') + QLatin1String(t.control);
        const QWidget* control = form->findChild<QWidget*>(QLatin1String(t.control));
        // A control that is not found and one that has no caption end in the same message.
        const std::optional<QString> caption = control ? captionOf(control) : std::nullopt;
        if (caption)
            compare(where + QStringLiteral(" shows"), *caption, t.text);
        else
            wrong << where + QStringLiteral(": no control with a caption");
    }
    // And the window shows no caption that the list leaves out.
    for (const QWidget* c : form->findChildren<QWidget*>()) {
        // The search reaches nested children too, and a captioned one without an object name is
        // reported unless the table lists an empty name. Empty captions are passed over, so a
        // blank label need not be listed.
        const std::optional<QString> caption = captionOf(c);
        if (caption && !caption->isEmpty() && !listed(texts.captions, c->objectName()))
            wrong << QStringLiteral("%1.%2 shows %3, which the list leaves out")
                         .arg(n, c->objectName(), spelled(*caption));
    }

    for (const WindowTexts::Text& t : texts.spokenNames) {
        const QString where = n + QLatin1Char('.') + QLatin1String(t.control);
        if (auto* box = form->findChild<forms::TextBox*>(QLatin1String(t.control)))
            compare(where + QStringLiteral(" is spoken as"), accessibleName(box), t.text);
        else
            wrong << where + QStringLiteral(": no text box");
    }
    // Unlike a blank caption, a text box must be listed even if its spoken name is empty.
    for (forms::TextBox* box : form->findChildren<forms::TextBox*>())
        if (!listed(texts.spokenNames, box->objectName()))
            wrong << QStringLiteral("%1.%2 is spoken as %3, which the list leaves out")
                         .arg(n, box->objectName(), spelled(accessibleName(box)));
    return wrong;
}

QString announced(forms::Window& window) {
    // An announcement waits for its window to be active again; where the
    // platform never says so, for a second.
    QElapsedTimer waited;
    waited.start();
    const auto* announcer = window.widget()->findChild<QObject*>(QStringLiteral("announcement"),
                                                                 Qt::FindDirectChildrenOnly);
    // Events are processed at least once, even without an announcer. After that the loop ends when
    // `pending` is no longer true, or after three seconds, which leaves room for the one-second
    // wait.
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    while (announcer && announcer->property("pending").toBool() && waited.elapsed() < 3000);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window.widget());
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        // The words are the name of the notification's single child. A notification that is
        // invisible or has no such line is skipped, and the result stays empty if no other fits.
        if (child && child->role() == QAccessible::Notification && child->childCount() == 1 &&
            !child->state().invisible)
            return child->child(0)->text(QAccessible::Name);
    }
    return {};
}

} // namespace testing_support
