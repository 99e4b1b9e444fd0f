/*
 * Writes a tree of SvgNode as XML and makes the colour and number texts that its attributes hold.
 * One QXmlStreamWriter is handed down the tree, depth first. The number helpers build their digits
 * from integers, so no locale can change the point.
 */
#include "figures/svg_document.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kvantolab {

namespace {

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// childPerLine comes as a parameter because the root gets line breaks whatever its own field says.
void WriteNode(QXmlStreamWriter& writer, const SvgNode& node, bool childPerLine) {
    writer.writeStartElement(Utf8(node.name));
    // Attributes have to follow the start tag directly; once text or a child is written, the
    // writer can't add them.
    for (const auto& [key, value] : node.attributes)
        writer.writeAttribute(Utf8(key), Utf8(value));
    if (!node.text.empty())
        writer.writeCharacters(Utf8(node.text));
    if (childPerLine && !node.children.empty())
        writer.writeCharacters(QStringLiteral("\n"));
    for (const SvgNode& child : node.children) {
        WriteNode(writer, child, child.childPerLine);
        if (childPerLine)
            writer.writeCharacters(QStringLiteral("\n"));
    }
    writer.writeEndElement();
}

} // namespace

std::string WriteSvgDocument(const SvgNode& root) {
    QByteArray document;
    document.reserve(qsizetype{256} * 1024);
    QXmlStreamWriter writer(&document);
    writer.writeStartDocument();
    writer.writeCharacters(QStringLiteral("\n"));
    WriteNode(writer, root, true);
    writer.writeEndDocument(); // ends the last line
    return document.toStdString();
}

std::string SvgColour(Rgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return text;
}

std::string SvgHalves(int twice) {
    // The sign is set aside because -1 / 2 is 0 in integers and would lose it: -1 gives "0", then
    // "0.5", then "-0.5".
    const int magnitude = std::abs(twice);
    std::string text = std::to_string(magnitude / 2);
    if (magnitude % 2 != 0)
        text += ".5";
    return twice < 0 ? "-" + text : text;
}

std::string SvgDecimal(double value) {
    // Rounding comes first, so -0.001 becomes 0 and gets no minus. 10.25 becomes 1025 and splits
    // into 10 and 25; 3.5 leaves 50, whose final zero is dropped.
    const long long hundredths = std::llround(value * 100);
    const long long magnitude = std::llabs(hundredths);
    std::string text = std::to_string(magnitude / 100);
    const int fraction = static_cast<int>(magnitude % 100);
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
            text += static_cast<char>('0' + fraction % 10);
    }
    return hundredths < 0 ? "-" + text : text;
}

} // namespace kvantolab
