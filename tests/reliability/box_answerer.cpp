#include "tests/reliability/box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>

namespace reliability {

BoxAnswerer::BoxAnswerer() {
    qApp->installEventFilter(this);
    poll_.setInterval(50);
    connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::answerOpenBox);
    poll_.start();
}

BoxAnswerer::~BoxAnswerer() {
    qApp->removeEventFilter(this);
}

std::vector<ShownBox> BoxAnswerer::take() {
    std::vector<ShownBox> boxes;
    boxes.swap(answered_);
    return boxes;
}

bool BoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
    // The box's own event loop runs the zero timer once the box is up.
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
        QTimer::singleShot(0, this, &BoxAnswerer::answerOpenBox);
    return false;
}

void BoxAnswerer::answerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->property("answered").toBool())
        return;
    box->setProperty("answered", true);

    const ShownBox shown = testing_support::describe(*box);
    answered_.push_back(shown);
    if (whileShown_)
        whileShown_(shown);

    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject(); // a wrong box still must not hang the walk
}

} // namespace reliability
