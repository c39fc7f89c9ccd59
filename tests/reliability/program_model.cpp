#include "tests/reliability/program_model.h"

#include "screens/program.h"
#include "tests/reliability/oracle.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <algorithm>
#include <set>

namespace reliability {

namespace {

const QString kOneSpace = QStringLiteral(" ");

bool contains(const std::vector<QString>& list, const QString& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Shortens a long text for a report line.
QString shown(const QString& text) {
    QString s =
        text.size() > 60 ? text.left(40) + QStringLiteral("…(%1 units)").arg(text.size()) : text;
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

const char* name(Win window) {
    switch (window) {
    case Win::Form3:
        return "Form3";
    case Win::sarvon:
        return "sarvon";
    case Win::Form5:
        return "Form5";
    case Win::Form1:
        return "Form1";
    case Win::Form2:
        return "Form2";
    case Win::sarvon3:
        return "sarvon3";
    case Win::dekadikosFrm:
        return "dekadikosFrm";
    }
    return "?";
}

forms::Window& windowOf(screens::Program& program, Win window) {
    for (forms::Window* w : program.windows())
        if (w->designName() == QLatin1String(name(window)))
            return *w;
    qFatal("the program has no window %s", name(window));
}

const Design& design(Win window) {
    static const std::map<Win, Design> designs = [] {
        // Which boxes and buttons exist comes from the windows' own
        // descriptions (read without loading a window); what they show and
        // when they are enabled is the model's own knowledge.
        forms::Runtime runtime(screens::kApplicationTitle);
        screens::Program program(runtime);
        std::map<Win, Design> d;
        for (Win w : kWindows) {
            const forms::WindowDesign described = windowOf(program, w).description();
            for (const QString& box : forms::namesOf(described.controls, forms::Kind::TextBox))
                d[w].boxes.push_back(box);
            for (const QString& button : forms::namesOf(described.controls, forms::Kind::Button))
                d[w].buttons.push_back(button);
        }
        d[Win::sarvon].hiddenBoxes = {"Text3"};
        d[Win::Form1].lockedBoxes = {"Text1", "Text2", "Text3"};
        d[Win::Form2].lockedBoxes = {"Text4"};
        d[Win::sarvon3].lockedBoxes = {"Text2"};
        return d;
    }();
    return designs.at(window);
}

ProgramModel::ProgramModel() {
    fresh(Win::Form3);
    at(Win::Form3).visible = true;
}

// Loaded, unseen, every box empty and every control enabled.
void ProgramModel::fresh(Win w) {
    WindowModel m;
    m.loaded = true;
    for (const QString& box : design(w).boxes) {
        m.texts[box] = QString();
        m.enabled[box] = true;
    }
    for (const QString& button : design(w).buttons)
        m.enabled[button] = true;
    at(w) = m;
}

void ProgramModel::loadMain() {
    if (at(Win::sarvon).loaded)
        return;
    fresh(Win::sarvon);
    at(Win::sarvon).enabled["Command2"] = false;
}

void ProgramModel::showMain() {
    loadMain();
    at(Win::sarvon).visible = true;
}

// The first method copies the main screen's boxes when it is loaded; the
// main screen is loaded unseen for it if need be.
void ProgramModel::loadFirstMethod() {
    if (at(Win::Form1).loaded)
        return;
    loadMain();
    const auto main = at(Win::sarvon).texts;
    fresh(Win::Form1);
    WindowModel& m = at(Win::Form1);
    m.texts["Text1"] = main.at("Text1");
    m.texts["Text2"] = main.at("Text3");
    m.texts["Text3"] = main.at("Text2");
}

// The second method copies the first method's entry (loading it unseen if
// need be) and the last accepted conversion.
void ProgramModel::loadSecondMethod() {
    if (at(Win::Form2).loaded)
        return;
    loadFirstMethod();
    const QString entry = at(Win::Form1).texts.at("Text1");
    fresh(Win::Form2);
    WindowModel& m = at(Win::Form2);
    m.texts["Text4"] = entry;
    m.texts["Text5"] = expansion(entry);
    m.texts["Text6"] = valueText(value_);
    m.texts["Text7"] = hex_;
}

QStringList ProgramModel::click(Win w, const QString& button) {
    switch (w) {
    case Win::Form3:
        if (button == QLatin1String("Command1"))
            showMain();
        else
            return closeBox(Win::Form3);
        return {};
    case Win::sarvon:
        return mainClick(button);
    case Win::Form5:
        if (button == QLatin1String("Command1")) {
            loadFirstMethod();
            at(Win::Form1).visible = true;
        } else if (button == QLatin1String("Command2")) {
            loadSecondMethod();
            at(Win::Form2).visible = true;
        } else {
            showMain();
            at(Win::Form5).visible = false;
        }
        return {};
    case Win::Form1:
    case Win::Form2:
        at(w).visible = false; // OK hides; the texts stay
        return {};
    case Win::sarvon3:
        return {};
    case Win::dekadikosFrm:
        return decimalClick(button);
    }
    return {};
}

QStringList ProgramModel::mainClick(const QString& button) {
    WindowModel& m = at(Win::sarvon);
    const QString entry = m.texts["Text1"];
    if (button == QLatin1String("Command1")) {
        const BinaryVerdict verdict = binaryVerdict(entry);
        if (verdict != BinaryVerdict::Accepted) {
            m.texts["Text1"] = QString();
            m.texts["Text2"] = kOneSpace;
            m.enabled["Command2"] = false;
            return {binaryRefusal(verdict)};
        }
        const HexResult r = hexResult(entry);
        m.enabled["Command2"] = true;
        m.enabled["Command4"] = true;
        m.texts["Text2"] = r.hex;
        m.texts["Text3"] = r.groups;
        value_ = r.value;
        hex_ = r.hex;
        return r.explanations;
    }
    if (button == QLatin1String("Command2")) {
        if (!at(Win::Form5).loaded)
            fresh(Win::Form5);
        at(Win::Form5).visible = true;
        return {};
    }
    if (button == QLatin1String("Command3")) {
        m.texts["Text1"] = QString();
        m.texts["Text2"] = kOneSpace;
        m.texts["Text3"] = kOneSpace;
        unload(Win::Form1);
        unload(Win::Form2);
        return {};
    }
    if (button == QLatin1String("Command4")) {
        const BinaryVerdict verdict = binaryVerdict(entry);
        if (verdict == BinaryVerdict::Accepted) {
            // A loaded complement screen keeps the complements it was loaded for.
            if (!at(Win::sarvon3).loaded) {
                const ComplementResult r = complementResult(entry);
                fresh(Win::sarvon3);
                at(Win::sarvon3).texts["Text1"] = r.ones;
                at(Win::sarvon3).texts["Text2"] = r.twos;
                at(Win::sarvon3).enabled["Text2"] = !r.carried;
            }
            at(Win::sarvon3).visible = true;
            return {};
        }
        m.texts["Text1"] = QString();
        m.texts["Text2"] = kOneSpace;
        if (verdict == BinaryVerdict::TooLong)
            m.enabled["Command4"] = false;
        return {binaryRefusal(verdict)};
    }
    if (button == QLatin1String("Command5")) {
        unload(Win::sarvon);
        return {};
    }
    // Command6: the decimal screen, loaded afresh only if it is not loaded.
    if (!at(Win::dekadikosFrm).loaded)
        fresh(Win::dekadikosFrm);
    at(Win::dekadikosFrm).visible = true;
    return {};
}

QStringList ProgramModel::decimalClick(const QString& button) {
    WindowModel& m = at(Win::dekadikosFrm);
    if (button == QLatin1String("Command2")) {
        unload(Win::dekadikosFrm);
        return {};
    }
    QStringList boxes;
    if (button == QLatin1String("transformCmd")) {
        const DecimalResult r = decimalResult(m.texts["dekadTxt"]);
        if (r.verdict == DecimalVerdict::Accepted) {
            m.texts["BinarTxt"] = r.binary;
            m.texts["hexaTxt"] = r.hex;
            return {};
        }
        boxes << r.message;
    }
    // A refusal, once read, and the new-data button empty all three boxes.
    m.texts["dekadTxt"] = QString();
    m.texts["BinarTxt"] = QString();
    m.texts["hexaTxt"] = QString();
    return boxes;
}

QStringList ProgramModel::closeBox(Win w) {
    if (w == Win::Form3) {
        // The start screen's close box ends the program, as its exit button does.
        for (Win each : kWindows)
            unload(each);
        ended_ = true;
        return {};
    }
    unload(w);
    return {};
}

void ProgramModel::typed(Win w, const QString& box, const QString& text) {
    if (!contains(design(w).lockedBoxes, box))
        at(w).texts[box] = text;
}

QStringList differences(screens::Program& program, const ProgramModel& model) {
    QStringList out;
    if (program.runtime().ended() != model.ended())
        out << QStringLiteral("the program %1 running")
                   .arg(model.ended() ? QStringLiteral("is still")
                                      : QStringLiteral("is no longer"));
    for (Win w : kWindows) {
        forms::Window& window = windowOf(program, w);
        const WindowModel& m = model.window(w);
        const QString n = QLatin1String(name(w));
        if (window.isLoaded() != m.loaded) {
            out << QStringLiteral("%1 is %2loaded").arg(n, window.isLoaded() ? "" : "not ");
            continue;
        }
        if (!m.loaded)
            continue;
        if (window.isVisible() != m.visible)
            out << QStringLiteral("%1 is %2visible").arg(n, window.isVisible() ? "" : "not ");
        QWidget* form = window.widget();
        const Design& d = design(w);

        // The walk covers what the window really has; the model must know
        // every box and button of it.
        std::set<QString> boxes, buttons;
        for (const QLineEdit* b : form->findChildren<QLineEdit*>())
            boxes.insert(b->objectName());
        for (const QAbstractButton* b : form->findChildren<QAbstractButton*>())
            buttons.insert(b->objectName());
        if (boxes != std::set<QString>(d.boxes.begin(), d.boxes.end()))
            out << QStringLiteral("%1 has boxes %2")
                       .arg(n, QStringList(boxes.begin(), boxes.end()).join(','));
        if (buttons != std::set<QString>(d.buttons.begin(), d.buttons.end()))
            out << QStringLiteral("%1 has buttons %2")
                       .arg(n, QStringList(buttons.begin(), buttons.end()).join(','));

        for (const QString& boxName : d.boxes) {
            const auto* box = form->findChild<QLineEdit*>(boxName);
            if (!box)
                continue;
            const QString expected = m.texts.at(boxName);
            if (box->text() != expected)
                out << QStringLiteral("%1.%2 shows %3, not %4")
                           .arg(n, boxName, shown(box->text()), shown(expected));
            if (box->isEnabled() != m.enabled.at(boxName))
                out << QStringLiteral("%1.%2 is %3enabled")
                           .arg(n, boxName, box->isEnabled() ? "" : "not ");
            if (box->isReadOnly() != contains(d.lockedBoxes, boxName))
                out << QStringLiteral("%1.%2 is %3read-only")
                           .arg(n, boxName, box->isReadOnly() ? "" : "not ");
            if (contains(d.hiddenBoxes, boxName) && box->isVisibleTo(form))
                out << QStringLiteral("%1.%2 can be seen").arg(n, boxName);
        }
        for (const QString& buttonName : d.buttons) {
            const auto* button = form->findChild<QAbstractButton*>(buttonName);
            if (button && button->isEnabled() != m.enabled.at(buttonName))
                out << QStringLiteral("%1.%2 is %3enabled")
                           .arg(n, buttonName, button->isEnabled() ? "" : "not ");
        }
    }
    return out;
}

} // namespace reliability
