// Start-up: a fresh process from its start to the login window on screen,
// linked and started like the program, beside a fresh process of a
// one-window Qt Widgets program, alternately in the same run: once with the
// files in the page cache, once with the page cache dropped before every
// run (where this process may drop it). The libraries the benchmark itself
// has mapped (Qt's among them) stay cached even then, for both programs: the
// cold figure weighs what the program reads beyond a plain Qt program.
#include "Bench.h"

#include <QFile>

#include <cstdio>
#include <unistd.h>

#ifndef SELVORA_PROGRAM_DIR
#define SELVORA_PROGRAM_DIR ""
#endif

namespace {

bool dropPageCache()
{
    ::sync();
    QFile drop(QStringLiteral("/proc/sys/vm/drop_caches"));
    return drop.open(QIODevice::WriteOnly) && drop.write("3\n") == 2 && drop.flush();
}

} // namespace

SELVORA_BENCHMARK("startup: process start to login window shown")
{
    const QString probe = Bench::siblingProgram(QStringLiteral("selvora_startup_probe"));
    const QString plain = Bench::siblingProgram(QStringLiteral("selvora_startup_baseline"));
    const QString folder = QStringLiteral(SELVORA_PROGRAM_DIR) + QLatin1Char('/');
    if (!Bench::runProgram(probe, {folder}) || !Bench::runProgram(plain, {})) {
        std::printf("  the start-up probes do not run\n");
        return;
    }
    const Bench::Baseline oneWindow {QStringLiteral("one-window Qt program"), [&] { Bench::runProgram(plain, {}); }};
    Bench::compare(
        QStringLiteral("startup.warm"), QStringLiteral("process start to login window shown, files cached"),
        [&] { Bench::runProgram(probe, {folder}); }, oneWindow);
    if (!dropPageCache()) {
        std::printf("  the page cache cannot be dropped here: no cold start-up figure\n");
        return;
    }
    Bench::compare(
        QStringLiteral("startup.cold"), QStringLiteral("process start to login window shown, page cache dropped"),
        [&] { Bench::runProgram(probe, {folder}); }, oneWindow, 5, [] { dropPageCache(); });
}
