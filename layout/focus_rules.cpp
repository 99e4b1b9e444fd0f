/*
 * Derives the tab ring and the press takers from the expanded layout rows, each list built on
 * first use and then kept. The ring follows parent names down from the window, while the press
 * takers come from one flat pass that ignores tab positions. A focusable control with tab -1 is
 * therefore missing from the ring but still takes a press.
 */
#include "layout/focus_rules.h"

#include "layout/expanded_rows.h"

#include <algorithm>
#include <string_view>

namespace kvantolab {

namespace {

bool IsPanel(ControlKind kind) {
    return kind == ControlKind::GroupPanel || kind == ControlKind::Panel;
}

void AppendRing(std::string_view parent, std::vector<const char*>& ring) {
    std::vector<const ControlRow*> children;
    for (const ExpandedRow& expanded : ExpandedLayoutRows())
        if (expanded.row.tab >= 0 && parent == expanded.row.parent)
            children.push_back(&expanded.row);
    // Stable, so children with equal tab positions stay in creation order.
    std::stable_sort(children.begin(), children.end(),
                     [](const ControlRow* a, const ControlRow* b) { return a->tab < b->tab; });
    for (const ControlRow* child : children) {
        // A panel adds its children in its own place; one with tab -1 never gets here, which drops
        // its whole subtree.
        if (IsPanel(child->kind))
            AppendRing(child->name, ring);
        else if (TakesFocus(child->kind))
            ring.push_back(child->name);
    }
}

std::vector<const char*> MakeTabRing() {
    std::vector<const char*> ring;
    AppendRing(kWindowName, ring);
    return ring;
}

std::vector<const char*> MakePressTakers() {
    std::vector<const char*> takers;
    for (const ExpandedRow& expanded : ExpandedLayoutRows())
        if (TakesFocus(expanded.row.kind))
            takers.push_back(expanded.row.name);
    return takers;
}

} // namespace

const std::vector<const char*>& TabRingNames() {
    static const std::vector<const char*> ring = MakeTabRing();
    return ring;
}

const std::vector<const char*>& PressTakerNames() {
    static const std::vector<const char*> takers = MakePressTakers();
    return takers;
}

} // namespace kvantolab
