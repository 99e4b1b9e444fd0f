/*
 * Queues functions behind an object's other events and lowers the calling thread's priority on
 * Linux.
 */
#include "ui/messplatz/late_call.h"

#include <QCoreApplication>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace kvantolab {

QEvent::Type LateCall::Type() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void PostLate(QObject* receiver, std::function<void()> call) {
    // Qt takes ownership of a posted event, so it must come from new.
    QCoreApplication::postEvent(receiver, new LateCall(std::move(call)), Qt::LowEventPriority);
}

bool RunLateCall(QEvent* event) {
    if (event->type() != LateCall::Type())
        return false;
    static_cast<const LateCall*>(event)->Run();
    return true;
}

void YieldToTheWindow() {
#ifdef __linux__
    constexpr int kNice = 10;
    // Linux keeps nice values per thread, hence the thread id.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kNice);
#endif
}

} // namespace kvantolab
