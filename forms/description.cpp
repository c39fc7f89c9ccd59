/*
 * Searches, sorts and checks lists of control designs without touching a widget. The lookups scan
 * a design in its own order. The route check treats windows as nodes and their controls' `opens`
 * names as edges, and walks them outward from the starting windows.
 */
#include "forms/description.h"

#include <QtGlobal>

#include <algorithm>
#include <set>

namespace forms {

// The reference points into `controls`, so that list must outlive it; a list made just for the
// call would not.
const ControlDesign& find(const ControlDesigns& controls, std::string_view name) {
    for (const ControlDesign& c : controls)
        if (name == c.name)
            return c;
    qFatal("no control %.*s in the design", int(name.size()), name.data());
}

QStringList tabOrder(const ControlDesigns& controls) {
    std::vector<const ControlDesign*> focusable;
    for (const ControlDesign& c : controls)
        if (c.tab > 0)
            focusable.push_back(&c);
    // Stable, so controls that share a turn keep the design's order: turns 2, 1, 2 come out as the
    // second, first and third control.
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

QStringList routeProblems(const std::vector<Reachable>& windows) {
    QStringList problems;
    std::set<QString> names;
    for (const Reachable& w : windows)
        names.insert(w.name);
    std::set<QString> reached;
    std::vector<const Reachable*> next;
    // A window is queued only when its name is first reached, which ends the walk on cycles: if A
    // opens B and B opens A, the second insertion of A fails and nothing more is queued.
    const auto reach = [&](const Reachable& w) {
        if (reached.insert(w.name).second)
            next.push_back(&w);
    };
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (i == 0 || windows[i].openingKey)
            reach(windows[i]);
    while (!next.empty()) {
        const Reachable* from = next.back();
        next.pop_back();
        for (const ControlDesign& c : from->controls) {
            if (!*c.opens)
                continue;
            const QString to = QString::fromLatin1(c.opens);
            if (!names.count(to)) {
                problems << QStringLiteral("%1.%2 opens %3, which is no window of the program")
                                .arg(from->name, QLatin1String(c.name), to);
                continue;
            }
            for (const Reachable& w : windows)
                if (w.name == to)
                    reach(w);
        }
    }
    for (const Reachable& w : windows)
        if (!reached.count(w.name))
            problems << QStringLiteral("%1: no button opens it and no key, from the start screen "
                                       "on")
                            .arg(w.name);
    return problems;
}

} // namespace forms
