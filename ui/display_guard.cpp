/*
 * Holds back Qt's messages while a DisplayGuard is active. A fatal one ends the process with a
 * single line on stderr and status 1, dropping those held; otherwise release(), called directly or
 * by the destructor, restores the former handler and replays them in order. Handler and queue are
 * statics shared by all guards.
 */
#include "ui/display_guard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kvantolab {

namespace {

// The category is copied because the context's pointer need not outlive the handler call.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler& PreviousHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

std::vector<HeldMessage>& Held() {
    static std::vector<HeldMessage> held;
    return held;
}

void HoldOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The only fatal message before the application object stands: no platform plugin
        // could open a display.
        std::fputs(kNoDisplayLine, stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    Held().push_back({type, QByteArray(context.category), text});
}

} // namespace

DisplayGuard::DisplayGuard() {
    PreviousHandler() = qInstallMessageHandler(HoldOrGiveUp);
}

DisplayGuard::~DisplayGuard() {
    release();
}

void DisplayGuard::release() {
    if (!active_)
        return;
    active_ = false;
    // Must precede the replay, or each message would return to HoldOrGiveUp and grow the list
    // being walked.
    qInstallMessageHandler(PreviousHandler());
    for (const HeldMessage& message : Held()) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    Held().clear();
}

} // namespace kvantolab
