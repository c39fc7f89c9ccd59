// Answers every message box with OK as soon as it is up, while the click that
// raised it waits, and records what each box showed. Unlike the GUI tests'
// MessageBoxes it expects nothing: the walk decides afterwards whether the
// boxes were the right ones.
#pragma once

#include "tests/support/message_boxes.h"

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

namespace reliability {

using ShownBox = testing_support::SeenBox;

class BoxAnswerer : public QObject {
    Q_OBJECT
public:
    BoxAnswerer();
    ~BoxAnswerer() override;

    // Runs while each box is up, before it is answered.
    void setWhileShown(std::function<void(const ShownBox&)> hook) { whileShown_ = std::move(hook); }

    // The boxes answered since the last take().
    std::vector<ShownBox> take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answerOpenBox();

    std::vector<ShownBox> answered_;
    std::function<void(const ShownBox&)> whileShown_;
    QTimer poll_; // in case a box came up without a show event reaching us
};

} // namespace reliability
