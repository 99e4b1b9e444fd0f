#pragma once

// An SVG document read back with QXmlStreamReader: its elements in document order.

#include <QString>

#include <map>
#include <string>
#include <vector>

namespace kvantolab::test {

struct SvgElement {
    std::string name;
    std::string namespaceUri;
    std::map<std::string, std::string> attributes;
    std::string text; // the character data directly inside the element
    std::string Attribute(const std::string& key) const {
        const auto it = attributes.find(key);
        return it == attributes.end() ? std::string() : it->second;
    }
};

struct SvgDocument {
    bool wellFormed = false;
    std::string error;
    std::vector<SvgElement> elements;
    std::vector<SvgElement> Named(const std::string& name) const;
    std::vector<SvgElement> Where(const std::string& name, const std::string& key,
                                  const std::string& value) const;
};

SvgDocument ReadSvg(const std::string& document);

// The points of a polyline's "points" attribute, or of a line's two ends.
struct SvgPoint {
    double x;
    double y;
};
std::vector<SvgPoint> PointsOf(const SvgElement& element);

} // namespace kvantolab::test
