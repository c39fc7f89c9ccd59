// What a Windows screen reader is handed for our windows: the UI Automation
// elements that Qt's Windows platform gives for a window (the provider it
// returns when the window is asked for its root with WM_GETOBJECT), walked
// as UI Automation walks them (the fragments' Navigate) and read as it reads
// them (the name and control type properties, the Value and Text patterns),
// compared with the answers of our accessible interfaces. Every window of
// the program and a message box are read; every declared control that is
// shown must be among the elements, with the control type of its kind.
//
// The elements are asked directly, on the window's own thread: Wine 8's
// uiautomationcore cannot walk from a window to its children when the
// provider asks for COM threading, as Qt's does (the README's section on
// Windows says why), so its client calls are not the way in here.
#include "forms/window.h"
#include "screens/program.h"
#include "screens/sarvon.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/pages/main_page.h"
#include "tests/support/prompts.h"

#include <QAccessible>
#include <QMessageBox>
#include <QtTest>

#include <cstring>

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

namespace {

// What the compiler's headers leave out: the numbers of UI Automation's
// properties, patterns and control types that are read here, and the
// interfaces of the Value and Text patterns (their methods in the order of
// the interface, as far as the ones called).
constexpr PROPERTYID kControlTypeProperty = 30003;
constexpr PROPERTYID kNameProperty = 30005;
constexpr PATTERNID kValuePattern = 10002;
constexpr PATTERNID kTextPattern = 10014;
constexpr LPARAM kRootObjectId = -25; // UiaRootObjectId

enum ControlType : int {
    kButton = 50000,
    kEdit = 50004,
    kImage = 50006,
    kText = 50020,
    kCustom = 50025,
    kGroup = 50026,
    kDataItem = 50029,
    kWindow = 50032,
    kHeader = 50034,
    kTable = 50036,
};

struct Point {
    double x, y;
};

// COM interfaces have no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

} // namespace

// Declared with external linkage: in an unnamed namespace the compiler knows
// that no class of this program implements them, and a call of their methods
// would be taken as unreachable.
namespace uia {

MIDL_INTERFACE("c7935180-6fb3-4201-b174-7df73adbf64a")
IValueProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR * value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL * readOnly) = 0;
};

MIDL_INTERFACE("5347ad7b-c355-46f8-aff5-909033582f63")
ITextRangeProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Clone(ITextRangeProvider * *out) = 0;
    virtual HRESULT STDMETHODCALLTYPE Compare(ITextRangeProvider * range, BOOL * out) = 0;
    virtual HRESULT STDMETHODCALLTYPE CompareEndpoints(int, ITextRangeProvider*, int, int* out) = 0;
    virtual HRESULT STDMETHODCALLTYPE ExpandToEnclosingUnit(int unit) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAttribute(int, VARIANT, BOOL, ITextRangeProvider**) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindText(BSTR, BOOL, BOOL, ITextRangeProvider**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetAttributeValue(int, VARIANT*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetBoundingRectangles(SAFEARRAY**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetEnclosingElement(IRawElementProviderSimple**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetText(int maxLength, BSTR* text) = 0;
};

MIDL_INTERFACE("3589c92c-63f3-4367-99bb-ada653b77cf2")
ITextProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetSelection(SAFEARRAY * *out) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetVisibleRanges(SAFEARRAY * *out) = 0;
    virtual HRESULT STDMETHODCALLTYPE RangeFromChild(IRawElementProviderSimple*,
                                                     ITextRangeProvider**) = 0;
    virtual HRESULT STDMETHODCALLTYPE RangeFromPoint(Point, ITextRangeProvider**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DocumentRange(ITextRangeProvider * *out) = 0;
};

#pragma GCC diagnostic pop

} // namespace uia

__CRT_UUID_DECL(uia::IValueProvider, 0xc7935180, 0x6fb3, 0x4201, 0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb,
                0xf6, 0x4a)
__CRT_UUID_DECL(uia::ITextRangeProvider, 0x5347ad7b, 0xc355, 0x46f8, 0xaf, 0xf5, 0x90, 0x90, 0x33,
                0x58, 0x2f, 0x63)
__CRT_UUID_DECL(uia::ITextProvider, 0x3589c92c, 0x63f3, 0x4367, 0x99, 0xbb, 0xad, 0xa6, 0x53, 0xb7,
                0x7c, 0xf2)

namespace {

using uia::ITextProvider;
using uia::ITextRangeProvider;
using uia::IValueProvider;

// A COM reference, released at the end of its scope.
template <class T> class Ref {
public:
    Ref() = default;
    explicit Ref(T* p)
        : p_(p) {}
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& other) noexcept
        : p_(std::exchange(other.p_, nullptr)) {}
    Ref& operator=(Ref&& other) noexcept {
        std::swap(p_, other.p_);
        return *this;
    }
    ~Ref() {
        if (p_)
            p_->Release();
    }
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    T** out() { return &p_; }
    explicit operator bool() const { return p_ != nullptr; }
    template <class U> Ref<U> as() const {
        Ref<U> u;
        if (p_)
            p_->QueryInterface(__uuidof(U), reinterpret_cast<void**>(u.out()));
        return u;
    }

private:
    T* p_ = nullptr;
};

QString take(BSTR text) {
    QString s = text ? QString::fromWCharArray(text, int(SysStringLen(text))) : QString();
    SysFreeString(text);
    return s;
}

// Qt's Windows platform looks up uiautomationcore's functions by name
// (GetProcAddress) when it first needs them; the entry of GetProcAddress in
// the platform plugin's import table is pointed at a look-up of our own,
// which hands out catchProvider() for UiaReturnRawElementProvider. While a test asks a
// window for its root, the provider Qt returns is kept, not passed on.
using LookUp = FARPROC(WINAPI*)(HMODULE, LPCSTR);
using ReturnProvider = LRESULT(WINAPI*)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*);
LookUp realLookUp = nullptr;
ReturnProvider realReturnProvider = nullptr;
bool catching = false;
IRawElementProviderSimple* caught = nullptr;
int lookedUp = 0;

LRESULT WINAPI catchProvider(HWND hwnd, WPARAM wParam, LPARAM lParam,
                             IRawElementProviderSimple* provider) {
    if (catching) {
        if (provider)
            provider->AddRef();
        caught = provider;
        return 0;
    }
    return realReturnProvider ? realReturnProvider(hwnd, wParam, lParam, provider) : 0;
}

FARPROC WINAPI lookUp(HMODULE module, LPCSTR name) {
    FARPROC found = realLookUp(module, name);
    if (HIWORD(reinterpret_cast<ULONG_PTR>(name)) &&
        std::strcmp(name, "UiaReturnRawElementProvider") == 0) {
        ++lookedUp;
        realReturnProvider = reinterpret_cast<ReturnProvider>(reinterpret_cast<void*>(found));
        return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&catchProvider));
    }
    return found;
}

// Points `module`'s import of kernel32's GetProcAddress at lookUp().
bool redirectLookUp(HMODULE module) {
    auto* base = reinterpret_cast<BYTE*>(module);
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!imports.VirtualAddress)
        return false;
    for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         d->Name; ++d) {
        if (_stricmp(reinterpret_cast<const char*>(base + d->Name), "kernel32.dll") != 0)
            continue;
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
        auto* entries = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++entries) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), "GetProcAddress") != 0)
                continue;
            DWORD was = 0;
            if (!VirtualProtect(&entries->u1.Function, sizeof(entries->u1.Function), PAGE_READWRITE,
                                &was))
                return false;
            if (!realLookUp)
                realLookUp = reinterpret_cast<LookUp>(entries->u1.Function);
            entries->u1.Function = reinterpret_cast<ULONG_PTR>(&lookUp);
            VirtualProtect(&entries->u1.Function, sizeof(entries->u1.Function), was, &was);
            return true;
        }
    }
    return false;
}

// The root element Qt gives for `window`, as a screen reader's first
// request (WM_GETOBJECT for UI Automation's root) gets it.
Ref<IRawElementProviderSimple> rootOf(QWidget* window) {
    catching = true;
    caught = nullptr;
    SendMessageW(reinterpret_cast<HWND>(window->winId()), WM_GETOBJECT, 0, kRootObjectId);
    catching = false;
    return Ref<IRawElementProviderSimple>(std::exchange(caught, nullptr));
}

// One element as UI Automation reads it, or one accessible interface as our
// code answers, in the same words. For an answer, `hasValue` says that the
// element must offer the Value pattern (a box); `value` is what the pattern
// must give wherever it is offered.
struct Element {
    int depth = 0;
    QString name;
    int controlType = 0;
    bool hasValue = false;
    QString value;
    bool hasText = false;
    QString text;
    int role = -1; // an answer's accessible role, for the failure message
};

QString show(const Element& e) {
    QString s =
        QStringLiteral("%1«%2» type %3").arg(QString(e.depth * 2, u' '), e.name).arg(e.controlType);
    if (e.hasValue)
        s += QStringLiteral(" value «%1»").arg(e.value);
    if (e.hasText)
        s += QStringLiteral(" text «%1»").arg(e.text);
    if (e.role >= 0)
        s += QStringLiteral(" (role 0x%1)").arg(e.role, 0, 16);
    return s;
}

QString show(const QList<Element>& list) {
    QStringList lines;
    for (const Element& e : list)
        lines << show(e);
    return lines.join(u'\n');
}

// Reads one element the way UI Automation does; a property given in a
// variant of another type than UI Automation takes for it is reported as
// not given (UI Automation refuses it).
Element read(IRawElementProviderSimple* element, int depth) {
    Element e;
    e.depth = depth;
    VARIANT v;
    VariantInit(&v);
    if (SUCCEEDED(element->GetPropertyValue(kNameProperty, &v)) && v.vt == VT_BSTR)
        e.name = QString::fromWCharArray(v.bstrVal, int(SysStringLen(v.bstrVal)));
    VariantClear(&v);
    if (SUCCEEDED(element->GetPropertyValue(kControlTypeProperty, &v)))
        e.controlType = v.vt == VT_I4 ? int(v.lVal) : -int(v.vt);
    VariantClear(&v);

    Ref<IUnknown> pattern;
    if (SUCCEEDED(element->GetPatternProvider(kValuePattern, pattern.out())) && pattern) {
        Ref<IValueProvider> value = pattern.as<IValueProvider>();
        BSTR text = nullptr;
        e.hasValue = value && SUCCEEDED(value->get_Value(&text));
        e.value = take(text);
    }
    Ref<IUnknown> textPattern;
    if (SUCCEEDED(element->GetPatternProvider(kTextPattern, textPattern.out())) && textPattern) {
        Ref<ITextProvider> provider = textPattern.as<ITextProvider>();
        Ref<ITextRangeProvider> whole;
        BSTR text = nullptr;
        e.hasText = provider && SUCCEEDED(provider->get_DocumentRange(whole.out())) && whole &&
                    SUCCEEDED(whole->GetText(-1, &text));
        e.text = take(text);
    }
    return e;
}

Ref<IRawElementProviderFragment> step(IRawElementProviderFragment* from,
                                      NavigateDirection direction) {
    Ref<IRawElementProviderFragment> to;
    if (FAILED(from->Navigate(direction, to.out())))
        return {};
    return to;
}

// The elements under `fragment`, depth first, as UI Automation's tree walk
// finds them.
void walk(IRawElementProviderFragment* fragment, int depth, QList<Element>& out) {
    for (Ref<IRawElementProviderFragment> child = step(fragment, NavigateDirection_FirstChild);
         child; child = step(child.get(), NavigateDirection_NextSibling)) {
        Ref<IRawElementProviderSimple> simple = child.as<IRawElementProviderSimple>();
        if (!simple)
            continue;
        out << read(simple.get(), depth);
        walk(child.get(), depth + 1, out);
        if (out.size() > 500)
            return; // a walk that goes round in circles
    }
}

QList<Element> readByUiAutomation(QWidget* window) {
    QList<Element> out;
    Ref<IRawElementProviderSimple> root = rootOf(window);
    if (!root)
        return out;
    out << read(root.get(), 0);
    if (Ref<IRawElementProviderFragment> fragment = root.as<IRawElementProviderFragment>())
        walk(fragment.get(), 1, out);
    return out;
}

// The control type a screen reader must be told for each role our windows'
// interfaces give; 0 for a role that is not expected here. A frame is a
// section, and the first method's table stands in a bare border: UI
// Automation has no type for either, and names them a custom control.
int controlTypeFor(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Window:
    case QAccessible::Dialog:
        return kWindow;
    case QAccessible::Button:
        return kButton;
    case QAccessible::EditableText:
        return kEdit;
    case QAccessible::StaticText:
        return kText;
    case QAccessible::Graphic:
        return kImage;
    case QAccessible::Grouping:
    case QAccessible::Client:
        return kGroup;
    case QAccessible::Section:
    case QAccessible::Border:
        return kCustom;
    case QAccessible::Table:
        return kTable;
    case QAccessible::ColumnHeader:
        return kHeader;
    case QAccessible::Cell:
        return kDataItem;
    default:
        return 0;
    }
}

// The same tree as our accessible interfaces answer it: what UI Automation
// must read.
void answer(QAccessibleInterface* iface, int depth, QList<Element>& out) {
    Element e;
    e.depth = depth;
    e.name = iface->text(QAccessible::Name);
    // A window of its own is a window to UI Automation, whatever its role.
    e.controlType = depth == 0 ? kWindow : controlTypeFor(iface->role());
    e.role = iface->role();
    e.hasValue = iface->role() == QAccessible::EditableText;
    e.value = iface->text(QAccessible::Value);
    if (QAccessibleTextInterface* text = iface->textInterface()) {
        e.hasText = true;
        e.text = text->text(0, text->characterCount());
    }
    out << e;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child && !child->state().invisible)
            answer(child, depth + 1, out);
    }
}

// Where what UI Automation reads differs from what our interfaces answer,
// element by element in the order of the walk; empty when they agree.
QStringList differences(const QList<Element>& read, const QList<Element>& answered) {
    QStringList out;
    for (qsizetype i = 0; i < std::max(read.size(), answered.size()); ++i) {
        if (i >= read.size() || i >= answered.size()) {
            out << QStringLiteral("element %1 only in the %2")
                       .arg(i)
                       .arg(i >= read.size() ? QStringLiteral("answers") : QStringLiteral("walk"));
            continue;
        }
        const Element& r = read[i];
        const Element& a = answered[i];
        const bool same = r.depth == a.depth && r.name == a.name &&
                          r.controlType == a.controlType && (r.hasValue || !a.hasValue) &&
                          (!r.hasValue || r.value == a.value) && r.hasText == a.hasText &&
                          r.text == a.text;
        if (!same)
            out << QStringLiteral("element %1: read %2, answered %3").arg(i).arg(show(r), show(a));
    }
    return out;
}

QList<Element> answeredByOurInterfaces(QWidget* window) {
    QList<Element> out;
    if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window))
        answer(root, 0, out);
    return out;
}

// The control type each kind of declared control must have; 0 for a kind
// that is drawn, not spoken (shapes, lines, timers).
int controlTypeFor(forms::Kind kind) {
    switch (kind) {
    case forms::Kind::TextBox:
        return kEdit;
    case forms::Kind::Label:
        return kText;
    case forms::Kind::Button:
        return kButton;
    default:
        return 0;
    }
}

// Every declared control of `window` that is shown and spoken and that the
// walk `read` has no element for, with its name and control type.
QStringList declaredButMissing(forms::Window& window, const QList<Element>& read) {
    QStringList missing;
    for (const forms::ControlDesign& design : window.description().controls) {
        const int type = controlTypeFor(design.kind);
        auto* widget = window.widget()->findChild<QWidget*>(QString::fromLatin1(design.name));
        if (!type || !widget || !widget->isVisible())
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        const QString name = iface ? iface->text(QAccessible::Name) : QString();
        const bool found = std::any_of(read.begin(), read.end(), [&](const Element& e) {
            return e.name == name && e.controlType == type;
        });
        if (!found)
            missing << QStringLiteral("%1.%2 «%3» type %4")
                           .arg(window.designName(), QString::fromLatin1(design.name), name)
                           .arg(type);
    }
    return missing;
}

} // namespace

class UiAutomationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const HMODULE platform = GetModuleHandleW(L"qwindows.dll");
        QVERIFY2(platform, "the test runs on Qt's Windows platform");
        QVERIFY(redirectLookUp(platform));
    }

    // Every window of the program, loaded and shown: what UI Automation
    // reads is what our interfaces answer, element for element, and every
    // declared label, box and button is there with its kind's control type.
    void everyWindowReadsAsOurInterfacesAnswer() {
        testing_support::ProgramUnderTest p;
        testing_support::MainPage::opened(p).enter(QStringLiteral("1011"));
        for (forms::Window* window : p.program().windows()) {
            window->show();
            QWidget* form = window->widget();
            QVERIFY(QTest::qWaitForWindowExposed(form));
            const QList<Element> read = readByUiAutomation(form);
            QVERIFY2(lookedUp > 0, "Qt's platform never looked up UiaReturnRawElementProvider");
            QVERIFY2(!read.isEmpty(),
                     qPrintable(QStringLiteral("%1: no root element").arg(window->designName())));
            const QList<Element> answered = answeredByOurInterfaces(form);
            const QStringList differing = differences(read, answered);
            QVERIFY2(differing.isEmpty(),
                     qPrintable(QStringLiteral("%1\n%2\nread by UI Automation:\n%3")
                                    .arg(window->designName(), differing.join(u'\n'), show(read))));
            const QStringList missing = declaredButMissing(*window, read);
            QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
        }
        // The entry's text reaches UI Automation as the box's value and text.
        const QList<Element> main =
            readByUiAutomation(p.program().window<screens::sarvon>().widget());
        const auto entry = std::find_if(main.begin(), main.end(),
                                        [](const Element& e) { return e.controlType == kEdit; });
        QVERIFY(entry != main.end());
        QCOMPARE(entry->value, QStringLiteral("1011"));
        QCOMPARE(entry->text, QStringLiteral("1011"));
    }

    // A message box: its text and its button are read as our interfaces and
    // Qt's box answer them.
    void aMessageBoxReadsAsItAnswers() {
        testing_support::ProgramUnderTest p;
        auto page = testing_support::MainPage::opened(p);
        page.enter(QStringLiteral("1011"));
        const QStringList prompts = testing_support::explanations(4, 0, QStringLiteral("1011"));
        QList<Element> read, answered;
        p.boxes().expect(prompts.first(), [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(top);
                if (box && box->isVisible() && box->text() == prompts.first()) {
                    read = readByUiAutomation(box);
                    answered = answeredByOurInterfaces(box);
                }
            }
        });
        p.boxes().expect(prompts.mid(1));
        testing_support::Page::click(page.controls().Command1);
        QVERIFY2(p.boxes().satisfied(), qPrintable(p.boxes().report()));
        QVERIFY2(!read.isEmpty(), "no root element for the box");
        const QStringList differing = differences(read, answered);
        QVERIFY2(differing.isEmpty(), qPrintable(QStringLiteral("%1\nread by UI Automation:\n%2")
                                                     .arg(differing.join(u'\n'), show(read))));
        // The box's text as it shows it, its label and its button.
        QCOMPARE(read.first().value, prompts.first());
        const auto has = [&](int type, const QString& name) {
            return std::any_of(read.begin(), read.end(), [&](const Element& e) {
                return e.controlType == type && (name.isNull() || e.name == name);
            });
        };
        QVERIFY2(has(kText, {}), qPrintable(show(read)));
        QVERIFY2(has(kButton, QStringLiteral(u"ΟΚ")), qPrintable(show(read)));
    }
};

QTEST_MAIN(UiAutomationTest)
#include "ui_automation_test.moc"
