/*
 * Replaces a file as a whole through QSaveFile and reports a failure as text.
 */
#include "export/output_file.h"

#include <QSaveFile>
#include <QString>

namespace kvantolab {

std::string WriteFileAtomically(const std::string& path, std::string_view data) {
    QSaveFile file(QString::fromStdString(path));
    const auto size = static_cast<qint64>(data.size());
    // Evaluation stops at the first failure, so a short write never reaches commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(data.data(), size) != size || !file.commit())
        return "Die Datei " + path +
               " kann nicht geschrieben werden: " + file.errorString().toStdString();
    return {};
}

} // namespace kvantolab
