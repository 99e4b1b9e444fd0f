/*
 * Parses an SVG document into a flat list of elements, so that tests can search it by name and
 * attribute. ReadSvg fills the list in the order of the start tags; Named and Where copy matching
 * elements from it at whatever depth they stood, and PointsOf turns the coordinates of one element
 * into numbers.
 */
#include "tests/export/svg_elements.h"

#include <QXmlStreamReader>

#include <sstream>

namespace kvantolab::test {

namespace {

// Text that is not a number, including that of a missing attribute, gives 0.
double Number(const std::string& text) {
    return QString::fromStdString(text).toDouble(); // the C locale's point, whatever the locale
}

} // namespace

std::vector<SvgElement> SvgDocument::Named(const std::string& name) const {
    std::vector<SvgElement> found;
    for (const SvgElement& e : elements)
        if (e.name == name)
            found.push_back(e);
    return found;
}

// A missing attribute reads as empty, so an empty value also matches elements without the key.
std::vector<SvgElement> SvgDocument::Where(const std::string& name, const std::string& key,
                                           const std::string& value) const {
    std::vector<SvgElement> found;
    for (const SvgElement& e : elements)
        if (e.name == name && e.Attribute(key) == value)
            found.push_back(e);
    return found;
}

SvgDocument ReadSvg(const std::string& document) {
    SvgDocument svg;
    QXmlStreamReader reader(QByteArray::fromStdString(document));
    // Indices of the elements not yet closed, innermost last. Pointers would dangle when the
    // vector grows.
    std::vector<std::size_t> open;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            SvgElement element;
            element.name = reader.name().toString().toStdString();
            element.namespaceUri = reader.namespaceUri().toString().toStdString();
            // Qualified names keep their prefix: "xlink:href", "xml:space".
            for (const QXmlStreamAttribute& a : reader.attributes())
                element.attributes[a.qualifiedName().toString().toStdString()] =
                    a.value().toString().toStdString();
            svg.elements.push_back(element);
            open.push_back(svg.elements.size() - 1);
        } else if (reader.isEndElement()) {
            open.pop_back();
        } else if (reader.isCharacters() && !open.empty()) {
            // Appended, because the reader may deliver one text in several pieces.
            svg.elements[open.back()].text += reader.text().toString().toStdString();
        }
    }
    // An error also ends the loop; the elements read up to then stay in the list.
    svg.wellFormed = !reader.hasError();
    svg.error = reader.errorString().toStdString();
    return svg;
}

std::vector<SvgPoint> PointsOf(const SvgElement& element) {
    if (element.name == "line")
        return {{Number(element.Attribute("x1")), Number(element.Attribute("y1"))},
                {Number(element.Attribute("x2")), Number(element.Attribute("y2"))}};
    std::vector<SvgPoint> points;
    // Pairs are separated by white space, x and y by a comma: "60.5,302.5 61.5,300.5".
    std::istringstream in(element.Attribute("points"));
    for (std::string pair; in >> pair;) {
        const std::size_t comma = pair.find(',');
        points.push_back({Number(pair.substr(0, comma)), Number(pair.substr(comma + 1))});
    }
    return points;
}

} // namespace kvantolab::test
