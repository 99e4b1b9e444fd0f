/*
 * Turns the text answers of the C interface into Qt JSON objects and picks out of them what a
 * named control shows or the pixel bytes behind the diagram's address. A parse fault is recorded
 * as a non-fatal test failure, so the caller carries on with an empty object.
 */
#include "answer_reading.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <gtest/gtest.h>

namespace kvantolab::testing {

QJsonObject Parsed(const char* json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << error.errorString().toStdString() << " at " << error.offset << " in " << json;
    EXPECT_TRUE(document.isObject()) << json;
    return document.object();
}

QJsonObject ShownIn(const QJsonArray& controls, const char* name) {
    QJsonObject merged;
    for (const QJsonValue& entry : controls) {
        const QJsonObject control = entry.toObject();
        if (control.value(QStringLiteral("name")).toString() != QLatin1String(name))
            continue;
        // insert replaces a member that is already there, so when two entries of one name give the
        // same member, the later entry wins.
        for (auto member = control.begin(); member != control.end(); ++member)
            merged.insert(member.key(), member.value());
    }
    return merged;
}

QJsonObject Shown(const QJsonObject& answer, const char* name) {
    return ShownIn(answer.value(QStringLiteral("state"))
                       .toObject()
                       .value(QStringLiteral("controls"))
                       .toArray(),
                   name);
}

const std::uint8_t* PixelAddress(const QJsonObject& answer) {
    // toInteger gives 0 for a missing or null member; that becomes the null pointer for which
    // PixelsOf returns an empty vector.
    const qint64 address = answer.value(QStringLiteral("pixels")).toInteger();
    return reinterpret_cast<const std::uint8_t*>(static_cast<std::uintptr_t>(address));
}

std::vector<std::uint8_t> PixelsOf(const QJsonObject& answer) {
    const std::uint8_t* pixels = PixelAddress(answer);
    if (pixels == nullptr)
        return {};
    return {pixels, pixels + kPixelBytes};
}

} // namespace kvantolab::testing
