/*
 * Lookups over a window's list of control designs: one control by its name, the names in keyboard
 * order, and the names of one kind.
 */
#include "screens/description.h"

#include <QtGlobal>

#include <algorithm>

namespace forms {

const ControlDesign& find(const ControlDesigns& controls, std::string_view name) {
    for (const ControlDesign& c : controls)
        if (name == c.name)
            return c;
    // qFatal ends the program, so no return has to follow.
    qFatal("no control %.*s in the design", int(name.size()), name.data());
}

QStringList tabOrder(const ControlDesigns& controls) {
    std::vector<const ControlDesign*> focusable;
    for (const ControlDesign& c : controls)
        if (c.tab > 0)
            focusable.push_back(&c);
    // Stable, so equal tabs keep the design's order; tabs 4, 0, 1 give the third control, then the
    // first.
    std::stable_sort(
        focusable.begin(), focusable.end(),
        [](const ControlDesign* a, const ControlDesign* b) { return a->tab < b->tab; });
    QStringList names;
    for (const ControlDesign* c : focusable)
        names << QString::fromLatin1(c->name);
    return names;
}

QStringList namesOf(const ControlDesigns& controls, Kind kind) {
    QStringList names;
    for (const ControlDesign& c : controls)
        if (c.kind == kind)
            names << QString::fromLatin1(c.name);
    return names;
}

} // namespace forms
