// Answers the message boxes that a GUI test expects, so that a click whose
// handler waits on a box returns; a box that was not expected is recorded and
// closed instead of hanging the test, and one that never came is reported.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

namespace testing_support {

struct SeenBox {
    QString text;
    QString title;
    int icon = 0;    // QMessageBox::Icon
    int buttons = 0; // how many buttons it offers
    bool okButton = false;
    bool applicationModal = false;
    QString spokenName;   // what a screen reader says as the box opens
    QString spokenButton; // what it says for its button
};

// What a box shows and offers.
SeenBox describe(const QMessageBox& box);

class MessageBoxes : public QObject {
    Q_OBJECT
public:
    MessageBoxes();

    // Arms the answer before the click: the next box must show `prompt`;
    // `whileShown` runs while it is up, before it is answered with OK.
    void expect(const QString& prompt, std::function<void()> whileShown = {});
    void expect(const QStringList& prompts);

    // Every expected box came, in order, and no other one.
    bool satisfied() const;
    // What went wrong, for the failure message.
    QString report() const;

    const QList<SeenBox>& seen() const { return seen_; }
    QStringList seenTexts() const;
    void clear();

private:
    void poll();

    struct Expectation {
        QString prompt;
        std::function<void()> whileShown;
    };
    std::deque<Expectation> expected_;
    QList<SeenBox> seen_;
    QStringList unexpected_;
    QTimer timer_;
};

} // namespace testing_support

// Clicks `button` and fails the test if the boxes armed on `boxes` did not
// come exactly.
#define ANSWERED_CLICK(boxes, button)                                                              \
    do {                                                                                           \
        QTest::mouseClick((button), Qt::LeftButton);                                               \
        QVERIFY2((boxes).satisfied(), qPrintable((boxes).report()));                               \
    } while (false)
