#include "Platform/Desktop/QtApplication.h"

#include <QGuiApplication>

namespace Tamberlis::Desktop {

void StartQt(bool withDisplay) {
    // Qt keeps its arguments, and has to outlive every font and picture, so it is never destroyed.
    static const char* arguments[] = {"kibo", "-platform", "offscreen", nullptr};
    static int count = withDisplay ? 1 : 3;
    if (!QCoreApplication::instance()) new QGuiApplication(count, const_cast<char**>(arguments));
}

} // namespace Tamberlis::Desktop

// The font library keeps its configuration until the process ends, in a form that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
