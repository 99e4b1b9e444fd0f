/*
 * Turns rows of the S/N table into text, for display and as tab-separated or CSV text. Both
 * exports share Headings and Join and differ only in the separator and the function that writes a
 * number. The order of the eleven columns is held in three places, SnTableHeadings, SnRowTexts and
 * Join with Numbers, which must be changed together.
 */
#include "ui/messplatz/sn_table_text.h"

#include "figures/exact_number.h"
#include "figures/spreadsheet_number.h"

#include <functional>

namespace kvantolab {

namespace {

using measure::SnRow;

// For example 0.0390625 gives "0.03906".
QString Volts(Real value) {
    return QString::number(double(value), 'g', 4);
}

// For example 49.926 gives "49.93", and 50 gives "50.00".
QString Decibels(Real value) {
    return QString::number(double(value), 'f', 2);
}

// The numbers of a row in the order of the headings after N, n and "in der Liste".
std::vector<Real> Numbers(const SnRow& row) {
    // Seven values: with the three cells before them and the overdrive cell after them they fill
    // the eleven columns.
    return {row.dU, row.uqEff, row.uniformUqEff, row.snDb, row.totalSnDb, row.theoryDb, row.lineDb};
}

QString Offered(const SnRow& row) {
    return row.offered ? QStringLiteral("ja") : QStringLiteral("nein");
}

QString Overdriven(const SnRow& row) {
    return row.overdriven ? QStringLiteral("übersteuert") : QStringLiteral("nein");
}

// Writes one line ending in CR LF. With the separator ',', a row of bits 3 and levels 8 that is
// offered starts "3,8,ja,". Nothing is quoted, so `number` must not return text that contains the
// separator; a decimal comma goes with tabs only.
std::string Join(const SnRow& row, char separator, const std::function<std::string(Real)>& number) {
    std::string line = std::to_string(row.bits) + separator + std::to_string(row.levels) +
                       separator + Offered(row).toStdString();
    for (Real value : Numbers(row))
        line += separator + number(value);
    line += separator + Overdriven(row).toStdString() + "\r\n";
    return line;
}

std::string Headings(char separator) {
    std::string line;
    for (const QString& heading : SnTableHeadings()) {
        // An empty line marks the first heading, which works because that heading, "N", is not
        // empty itself.
        if (!line.empty())
            line += separator;
        // The headings hold signs such as √ and Ü; toStdString writes them as UTF-8.
        line += heading.toStdString();
    }
    return line + "\r\n";
}

} // namespace

// No heading may contain a comma or a tab, as Headings doesn't quote them; "6.02·N + 1.76 / dB"
// keeps to points for its decimals.
QStringList SnTableHeadings() {
    return {QStringLiteral("N"),
            QStringLiteral("n"),
            QStringLiteral("in der Liste"),
            QStringLiteral("dU / V"),
            QStringLiteral("Uq eff / V"),
            QStringLiteral("dU/√12 / V"),
            QStringLiteral("S/N / dB"),
            QStringLiteral("S/N gesamt / dB"),
            QStringLiteral("Theorie / dB"),
            QStringLiteral("6.02·N + 1.76 / dB"),
            QStringLiteral("Übersteuerung")};
}

QStringList SnRowTexts(const SnRow& row) {
    QStringList texts{
        QString::number(row.bits), QString::number(row.levels), Offered(row), Volts(row.dU),
        Volts(row.uqEff),          Volts(row.uniformUqEff)};
    // The last four numbers are decibels, the three before them volts, as their headings say.
    for (Real value : {row.snDb, row.totalSnDb, row.theoryDb, row.lineDb})
        texts << Decibels(value);
    texts << Overdriven(row);
    return texts;
}

// An empty table still gives the heading line.
std::string SnTableTabSeparated(const std::vector<SnRow>& table) {
    std::string text = Headings('\t');
    for (const SnRow& row : table)
        text += Join(row, '\t', [](Real value) { return SpreadsheetNumberText(value); });
    return text;
}

std::string SnTableCsv(const std::vector<SnRow>& table) {
    std::string text = Headings(',');
    for (const SnRow& row : table)
        text += Join(row, ',', [](Real value) { return ExactNumberText(value); });
    return text;
}

} // namespace kvantolab
