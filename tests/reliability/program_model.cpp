/*
 * Predicts, from the user's actions alone, what each window should show, and compares that
 * prediction with the running program. A click takes the button's route to another window or,
 * failing that, a rule for that button; both end in changes to the map of window states. Loading a
 * window resets its state and may copy texts from another window, which is loaded first, so the
 * order of loads decides what is copied. The conversion rules themselves come from the oracle
 * functions. The comparison changes nothing in the model and returns its findings as lines of
 * text.
 */
#include "tests/reliability/program_model.h"

#include "forms/description.h"
#include "forms/window.h"
#include "forms/window_design.h"

#include "screens/program.h"
#include "tests/reliability/oracle.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <algorithm>
#include <set>

namespace reliability {

namespace {

// Some clearing steps leave a box holding one space, not an empty text. The comparison of texts is
// exact, so the two must not be swapped.
const QString kOneSpace = QStringLiteral(" ");

bool contains(const std::vector<QString>& list, const QString& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Shortens a long text for a report line.
QString shown(const QString& text) {
    // A text of 60 units is shown whole; one of 61 becomes its first 40 units followed by "…(61
    // units)".
    QString s =
        text.size() > 60 ? text.left(40) + QStringLiteral("…(%1 units)").arg(text.size()) : text;
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

// These strings are also the keys into the window map and must equal the design names exactly, or
// the lookups by Win throw.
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

// Works by trying the name of each listed value, so a new Win value has to be added to this list
// as well as to name() and rules(). Until then its window counts as one without rules.
std::optional<Win> modelled(const QString& designName) {
    for (Win w : {Win::Form3, Win::sarvon, Win::Form5, Win::Form1, Win::Form2, Win::sarvon3,
                  Win::dekadikosFrm})
        if (designName == QLatin1String(name(w)))
            return w;
    return std::nullopt;
}

const Rules& rules(Win window) {
    // The model's own knowledge of the windows, not read from them: the boxes
    // and buttons whose texts and states it works out.
    static const std::map<Win, Rules> all = {
        {Win::Form3, {.buttons = {"Command1", "Command2"}}},
        {Win::sarvon,
         {.boxes = {"Text1", "Text2", "Text3"},
          .buttons = {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"},
          .hiddenBoxes = {"Text3"}}},
        {Win::Form5, {.buttons = {"Command1", "Command2", "Command3"}}},
        {Win::Form1,
         {.boxes = {"Text1", "Text2", "Text3"},
          .buttons = {"Command1"},
          .lockedBoxes = {"Text1", "Text2", "Text3"}}},
        {Win::Form2,
         {.boxes = {"Text4", "Text5", "Text6", "Text7"},
          .buttons = {"Command1"},
          .lockedBoxes = {"Text4"}}},
        {Win::sarvon3, {.boxes = {"Text1", "Text2"}, .lockedBoxes = {"Text2"}}},
        {Win::dekadikosFrm,
         {.boxes = {"dekadTxt", "BinarTxt", "hexaTxt"},
          .buttons = {"transformCmd", "Command1", "Command2"}}},
    };
    // Throws std::out_of_range for a Win value with no entry in the table.
    return all.at(window);
}

// Every window gets an entry here, unloaded at first. Later code looks windows up with at(), which
// throws for a name that was not entered.
ProgramModel::ProgramModel(screens::Program& program) {
    for (const forms::Window* window : program.windows()) {
        windows_[window->designName()] = WindowModel{};
        // An empty opens text means that the control leads nowhere, and it gets no route. A button
        // Command1 on Form5 that opens a window is stored under "Form5.Command1", the key that
        // click() builds again.
        for (const forms::ControlDesign& c : window->description().controls)
            if (*c.opens)
                routes_[window->designName() + QLatin1Char('.') + QLatin1String(c.name)] =
                    QLatin1String(c.opens);
    }
    // The first window in the program's list is taken as the start screen. It can be loaded only
    // after the loop, since fresh() needs its entry to exist.
    const QString start = program.windows().front()->designName();
    fresh(start);
    windows_.at(start).visible = true;
}

// Loaded, unseen, every box empty and every control enabled.
void ProgramModel::fresh(const QString& w) {
    // Replaces the whole state, so texts, enabled flags and visibility from an earlier load are
    // all dropped. A window without rules ends up loaded with both maps empty.
    WindowModel m;
    m.loaded = true;
    if (const std::optional<Win> known = modelled(w)) {
        for (const QString& box : rules(*known).boxes) {
            m.texts[box] = QString();
            m.enabled[box] = true;
        }
        for (const QString& button : rules(*known).buttons)
            m.enabled[button] = true;
    }
    windows_.at(w) = m;
}

void ProgramModel::open(const QString& w) {
    // A window without rules is treated like Form3 and so reaches the default branch: it is loaded
    // if need be and then shown.
    switch (modelled(w).value_or(Win::Form3)) {
    case Win::sarvon:
        showMain();
        return;
    case Win::Form1:
        loadFirstMethod();
        break;
    case Win::Form2:
        loadSecondMethod();
        break;
    default:
        // A window that is hidden but still loaded keeps its texts and enabled flags when it is
        // shown again.
        if (!windows_.at(w).loaded)
            fresh(w);
        break;
    }
    windows_.at(w).visible = true;
}

// Does nothing if the main window is already loaded. A newly loaded one starts with Command2
// disabled, until Command1 accepts an entry.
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
    // The last two boxes are crossed over: Text2 here takes the digit groups from the main
    // window's Text3, and Text3 takes the hex result from its Text2. The copy is made once per
    // load, so later conversions do not reach a window that stays loaded.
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
    // The entry comes from Form1 and not from the main window. If Form1 was loaded before the
    // latest conversion, the entry here is the older one, while value_ and hex_ belong to the
    // latest accepted one.
    const QString entry = at(Win::Form1).texts.at("Text1");
    fresh(Win::Form2);
    WindowModel& m = at(Win::Form2);
    m.texts["Text4"] = entry;
    m.texts["Text5"] = expansion(entry);
    // value_ and hex_ are members of the model, not of a window's state, so they survive unloading
    // the main window. Before any accepted conversion they are 0 and empty.
    m.texts["Text6"] = valueText(value_);
    m.texts["Text7"] = hex_;
}

QStringList ProgramModel::click(const QString& window, const QString& button) {
    const std::optional<Win> known = modelled(window);
    const bool followed = known && contains(rules(*known).buttons, button);
    const auto is = [&](const char* name) { return button == QLatin1String(name); };
    // The presses that do more than show the window their route names: the
    // complement button checks the entry first, the menu's back button hides
    // the menu.
    const bool ownRule = followed && ((known == Win::sarvon && is("Command4")) ||
                                      (known == Win::Form5 && is("Command3")));
    // A route is taken before any rule in the switch below, except for the two presses marked as
    // having their own rule. A button with neither a route nor a rule changes nothing and raises
    // no message box.
    const auto route = routes_.find(window + QLatin1Char('.') + button);
    if (route != routes_.end() && !ownRule) {
        open(route->second);
        return {};
    }
    if (!followed)
        return {};
    const Win w = *known;
    switch (w) {
    case Win::Form3: // the exit button ends the program, as the close box does
        return closeBox(window);
    case Win::sarvon:
        return mainClick(button);
    case Win::Form5: // back
        showMain();
        at(Win::Form5).visible = false;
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

// Buttons are told apart by name, and whatever is not Command1, Command3 or Command4 falls through
// to the end and unloads the window. Command2 and Command6 therefore depend on click() taking
// their routes first.
QStringList ProgramModel::mainClick(const QString& button) {
    WindowModel& m = at(Win::sarvon);
    const QString entry = m.texts["Text1"];
    if (button == QLatin1String("Command1")) {
        const BinaryVerdict verdict = binaryVerdict(entry);
        if (verdict != BinaryVerdict::Accepted) {
            // A refused entry leaves Text3, value_ and hex_ as the last accepted conversion set
            // them; only Text1, Text2 and Command2 change.
            m.texts["Text1"] = QString();
            m.texts["Text2"] = kOneSpace;
            m.enabled["Command2"] = false;
            return {binaryRefusal(verdict)};
        }
        const HexResult r = hexResult(entry);
        m.enabled["Command2"] = true;
        // Undoes the disabling that an overlong entry causes in the Command4 branch below.
        m.enabled["Command4"] = true;
        m.texts["Text2"] = r.hex;
        m.texts["Text3"] = r.groups;
        value_ = r.value;
        hex_ = r.hex;
        return r.explanations;
    }
    if (button == QLatin1String("Command3")) {
        // Clears the boxes but leaves the enabled flags alone. Form1 and Form2 are unloaded so
        // that their next opening copies the main window's texts again.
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
        // Unlike a refusal by Command1, this one leaves Command2 as it was. Command4 itself is
        // disabled for an entry that is too long, and for no other refusal.
        m.texts["Text1"] = QString();
        m.texts["Text2"] = kOneSpace;
        if (verdict == BinaryVerdict::TooLong)
            m.enabled["Command4"] = false;
        return {binaryRefusal(verdict)};
    }
    // Command5, OK
    unload(Win::sarvon);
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
        // A refusal does not return here but goes on to the clearing below, which Command1 reaches
        // with no message to report.
        boxes << r.message;
    }
    // A refusal, once read, and the new-data button empty all three boxes.
    m.texts["dekadTxt"] = QString();
    m.texts["BinarTxt"] = QString();
    m.texts["hexaTxt"] = QString();
    return boxes;
}

QStringList ProgramModel::closeBox(const QString& w) {
    if (modelled(w) == Win::Form3) {
        // The start screen's close box ends the program, as its exit button does.
        for (auto& [each, m] : windows_)
            m = WindowModel{};
        ended_ = true;
        return {};
    }
    // Closing unloads the window and does not merely hide it, so its texts are lost and the next
    // opening loads it afresh.
    windows_.at(w) = WindowModel{};
    return {};
}

// Text for a locked or unfollowed box is ignored. If a locked box did change on the screen, the
// model keeps its old text and differences() reports the mismatch.
void ProgramModel::typed(const QString& w, const QString& box, const QString& text) {
    const std::optional<Win> known = modelled(w);
    if (!known)
        return;
    const Rules& r = rules(*known);
    if (contains(r.boxes, box) && !contains(r.lockedBoxes, box))
        windows_.at(w).texts[box] = text;
}

namespace {

QString joined(const std::set<QString>& names) {
    return names.empty() ? QStringLiteral("none")
                         : QStringList(names.begin(), names.end()).join(QLatin1Char(','));
}

// The loaded window has exactly the boxes and buttons its description lists,
// and the model follows none that the description does not list.
void checkControls(forms::Window& window, const forms::WindowDesign& described,
                   const Rules* followed, QStringList& out) {
    // Names are compared as sets, so the order of the controls does not matter. findChildren
    // searches the whole widget tree, which includes controls nested inside containers.
    const QString& n = window.designName();
    QWidget* form = window.widget();
    std::set<QString> boxes, buttons;
    for (const QLineEdit* b : form->findChildren<QLineEdit*>())
        boxes.insert(b->objectName());
    for (const QAbstractButton* b : form->findChildren<QAbstractButton*>())
        buttons.insert(b->objectName());
    const QStringList describedBoxes = forms::namesOf(described.controls, forms::Kind::TextBox);
    const QStringList describedButtons = forms::namesOf(described.controls, forms::Kind::Button);
    const std::set<QString> wantBoxes(describedBoxes.begin(), describedBoxes.end());
    const std::set<QString> wantButtons(describedButtons.begin(), describedButtons.end());
    if (boxes != wantBoxes)
        out << QStringLiteral("%1 has boxes %2, its description %3")
                   .arg(n, joined(boxes), joined(wantBoxes));
    if (buttons != wantButtons)
        out << QStringLiteral("%1 has buttons %2, its description %3")
                   .arg(n, joined(buttons), joined(wantButtons));
    if (!followed)
        return;
    // Checks the model's own table against the description, so a renamed or removed control shows
    // up as a stale rule.
    for (const QString& box : followed->boxes)
        if (!wantBoxes.count(box))
            out << QStringLiteral("the model follows %1.%2, a box the window does not have")
                       .arg(n, box);
    for (const QString& button : followed->buttons)
        if (!wantButtons.count(button))
            out << QStringLiteral("the model follows %1.%2, a button the window does not have")
                       .arg(n, button);
}

} // namespace

// Must be given the same program the model was built from, because each window is looked up in the
// model by its design name.
QStringList differences(screens::Program& program, const ProgramModel& model) {
    QStringList out;
    if (program.runtime().ended() != model.ended())
        out << QStringLiteral("the program %1 running")
                   .arg(model.ended() ? QStringLiteral("is still")
                                      : QStringLiteral("is no longer"));
    for (forms::Window* window : program.windows()) {
        const std::optional<Win> known = modelled(window->designName());
        const QString& n = window->designName();
        const WindowModel& m = model.window(n);
        if (window->isLoaded() != m.loaded) {
            out << QStringLiteral("%1 is %2loaded").arg(n, window->isLoaded() ? "" : "not ");
            // With the two sides disagreeing on whether the window is loaded, comparing its
            // controls would have no meaning.
            continue;
        }
        if (!m.loaded)
            continue;
        if (window->isVisible() != m.visible)
            out << QStringLiteral("%1 is %2visible").arg(n, window->isVisible() ? "" : "not ");
        if (!known) {
            // A window the model has no rules for: its controls besides.
            checkControls(*window, window->description(), nullptr, out);
            continue;
        }
        QWidget* form = window->widget();
        const Rules& r = rules(*known);
        checkControls(*window, window->description(), &r, out);

        for (const QString& boxName : r.boxes) {
            // A missing box is skipped here because checkControls() has already written a line
            // about it.
            const auto* box = form->findChild<QLineEdit*>(boxName);
            if (!box)
                continue;
            // The lookups with at() rely on fresh() having made a text and an enabled entry for
            // each followed box of a loaded window.
            const QString expected = m.texts.at(boxName);
            if (box->text() != expected)
                out << QStringLiteral("%1.%2 shows %3, not %4")
                           .arg(n, boxName, shown(box->text()), shown(expected));
            if (box->isEnabled() != m.enabled.at(boxName))
                out << QStringLiteral("%1.%2 is %3enabled")
                           .arg(n, boxName, box->isEnabled() ? "" : "not ");
            if (box->isReadOnly() != contains(r.lockedBoxes, boxName))
                out << QStringLiteral("%1.%2 is %3read-only")
                           .arg(n, boxName, box->isReadOnly() ? "" : "not ");
            // isVisibleTo(form) tells whether the box would be seen if the form were shown, so the
            // check also works while the window is hidden.
            if (contains(r.hiddenBoxes, boxName) && box->isVisibleTo(form))
                out << QStringLiteral("%1.%2 can be seen").arg(n, boxName);
        }
        for (const QString& buttonName : r.buttons) {
            const auto* button = form->findChild<QAbstractButton*>(buttonName);
            if (button && button->isEnabled() != m.enabled.at(buttonName))
                out << QStringLiteral("%1.%2 is %3enabled")
                           .arg(n, buttonName, button->isEnabled() ? "" : "not ");
        }
    }
    return out;
}

// A window without rules is listed by its name alone, and its controls are not listed one by one.
QStringList unfollowed(screens::Program& program) {
    QStringList out;
    for (const forms::Window* window : program.windows()) {
        const QString& n = window->designName();
        const std::optional<Win> known = modelled(n);
        if (!known) {
            out << n;
            continue;
        }
        const forms::ControlDesigns controls = window->description().controls;
        for (const auto& [kind, followed] :
             {std::pair{forms::Kind::TextBox, &rules(*known).boxes},
              std::pair{forms::Kind::Button, &rules(*known).buttons}})
            for (const QString& control : forms::namesOf(controls, kind))
                if (!contains(*followed, control))
                    out << n + QLatin1Char('.') + control;
    }
    return out;
}

} // namespace reliability
