#pragma once

#include "plot/colours.h"

#include <string>
#include <utility>
#include <vector>

namespace kvantolab {

// One element of an SVG document: its name, its attributes in the order they are written, the
// text inside it and the elements inside it, written after the text.
struct SvgNode {
    explicit SvgNode(std::string elementName = {}) : name(std::move(elementName)) {}

    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<SvgNode> children;
    bool childPerLine = false; // each child on a line of its own, as in <defs>

    SvgNode& Set(std::string key, std::string value) {
        attributes.emplace_back(std::move(key), std::move(value));
        return *this;
    }
};

// The document: the XML declaration and the root element `root` with each of its children on a
// line of its own. Written and escaped by QXmlStreamWriter.
std::string WriteSvgDocument(const SvgNode& root);

// A colour as "#rrggbb".
std::string SvgColour(Rgb colour);

// The text of twice / 2, exact: "3", "3.5", "-0.5".
std::string SvgHalves(int twice);

// A number of pixels with at most two decimals and no trailing zeros ("3", "-0.5", "10.25"),
// with a point whatever the locale.
std::string SvgDecimal(double value);

} // namespace kvantolab
