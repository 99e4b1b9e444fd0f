/*
 * Converts a text file to flat OpenDocument XML by running a headless soffice, then streams
 * through the result and collects the cells of the first table. One reader is passed down from
 * document to sheet to cell, and each level leaves it on the end element of what it has read, so
 * the caller can simply read on. Failures come back as a message in the result with ok left false.
 */
#include "tests/export/calc_document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <string>

namespace kvantolab::test {

namespace {

// Repeats of empty rows and cells stand for the rest of the sheet; they are not expanded.
constexpr int kMaxRepeat = 64;

int Repeats(const QXmlStreamAttributes& attributes, QLatin1String name) {
    const QStringView value = attributes.value(name);
    // A missing attribute means one occurrence; a value that is no number gives 0, which drops the
    // item.
    return value.isEmpty() ? 1 : value.toInt();
}

// The cell whose start the reader stands on; the reader is left on its end.
CalcCell ReadCell(QXmlStreamReader& xml, const QString& element) {
    CalcCell cell;
    const QXmlStreamAttributes attributes = xml.attributes();
    // Only the type "float" counts as a number; a cell of another type, such as a date or
    // percentage, keeps just its text.
    if (attributes.value(QLatin1String("office:value-type")) == u"float") {
        cell.number = true;
        cell.value =
            std::stold(attributes.value(QLatin1String("office:value")).toString().toStdString());
    }
    // The paragraphs' characters; <text:s text:c="n"/> stands for n spaces.
    QString text;
    bool inParagraph = false;
    while (xml.readNext() != QXmlStreamReader::Invalid) {
        const QStringView name = xml.qualifiedName();
        if (xml.isEndElement() && name == element)
            break;
        // Cleared again at the paragraph's end, so the whitespace between elements stays out of
        // the text. Several paragraphs are joined without a separator.
        if (name == u"text:p")
            inParagraph = xml.isStartElement();
        else if (xml.isStartElement() && name == u"text:s")
            text += QString(Repeats(xml.attributes(), QLatin1String("text:c")), QLatin1Char(' '));
        else if (inParagraph && xml.isCharacters())
            text += xml.text();
    }
    cell.text = text.toStdString();
    return cell;
}

// Stops at the last cell with a number or text, so empty cells further left stay and keep the
// column positions.
void TrimRow(std::vector<CalcCell>& row) {
    while (!row.empty() && !row.back().number && row.back().text.empty())
        row.pop_back();
}

// The rows of the first table:table element; the reader stands on its start.
CalcRows ReadFirstSheet(QXmlStreamReader& xml) {
    CalcRows rows;
    std::vector<CalcCell> row;
    int rowRepeats = 1;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        if (xml.isStartElement() && name == u"table:table-row") {
            row.clear();
            rowRepeats = Repeats(xml.attributes(), QLatin1String("table:number-rows-repeated"));
        } else if (xml.isStartElement() &&
                   (name == u"table:table-cell" || name == u"table:covered-table-cell")) {
            const int repeats =
                Repeats(xml.attributes(), QLatin1String("table:number-columns-repeated"));
            // The name is copied because it is a view into the reader, which ReadCell moves on
            // while still comparing against it. The repeat count is read beforehand for the same
            // reason.
            const CalcCell cell = ReadCell(xml, name.toString());
            // A trailing empty cell repeated 1000 times adds 64 copies, which TrimRow removes; a
            // filled cell is also cut off at 64.
            for (int i = 0; i < std::min(repeats, kMaxRepeat); ++i)
                row.push_back(cell);
        } else if (xml.isEndElement() && name == u"table:table-row") {
            // Trimming before the row is repeated leaves a blank row with no cells at all, which
            // is how the loop at the end recognises it.
            TrimRow(row);
            for (int i = 0; i < std::min(rowRepeats, kMaxRepeat); ++i)
                rows.push_back(row);
        } else if (xml.isEndElement() && name == u"table:table") {
            break;
        }
    }
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    return rows;
}

} // namespace

QString TextImport(const QString& options) {
    return QStringLiteral("Text - txt - csv (StarCalc):") + options;
}

CalcImport ImportWithCalc(const QString& file, const QString& filter, const QString& workDir) {
    CalcImport import;
    const QString outDir = workDir + QStringLiteral("/calc");
    QProcess soffice;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides the other locale categories, so a German locale applies whatever the test
    // machine is set to.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    soffice.setProcessEnvironment(env);
    // The profile of its own keeps soffice from handing the job to an instance already running
    // under the user's normal profile.
    soffice.start(QStringLiteral("soffice"),
                  {QStringLiteral("-env:UserInstallation=") +
                       QUrl::fromLocalFile(workDir + QStringLiteral("/profile")).toString(),
                   QStringLiteral("--headless"), QStringLiteral("--norestore"),
                   QStringLiteral("--infilter=") + filter, QStringLiteral("--convert-to"),
                   QStringLiteral("fods"), QStringLiteral("--outdir"), outDir, file});
    // Waits up to three minutes; the wait also returns false when soffice could not be started.
    if (!soffice.waitForFinished(180000) || soffice.exitCode() != 0) {
        import.error = "soffice failed: " + soffice.readAllStandardError().toStdString();
        return import;
    }
    // Only the last suffix is replaced: "a.b.csv" is looked for as "a.b.fods".
    QFile fods(outDir + QLatin1Char('/') + QFileInfo(file).completeBaseName() +
               QStringLiteral(".fods"));
    if (!fods.open(QIODevice::ReadOnly)) {
        import.error = "no converted file: " + soffice.readAllStandardOutput().toStdString();
        return import;
    }
    QXmlStreamReader xml(&fods);
    while (!xml.atEnd()) {
        xml.readNext();
        // Returns after the first table, so later sheets are not read. If the XML breaks off
        // inside it, the rows read so far are still returned, with ok false.
        if (xml.isStartElement() && xml.qualifiedName() == u"table:table") {
            import.rows = ReadFirstSheet(xml);
            import.ok = !xml.hasError();
            import.error = xml.errorString().toStdString();
            return import;
        }
    }
    import.error = "no table in the converted file";
    return import;
}

} // namespace kvantolab::test
