// The benchmark program: runs every registered measurement, or only those
// whose names contain one of the words given on the command line, prints
// each figure beside its same-run baseline and the ratio, and with
// "--json FILE" writes the figures for machines to read. Runs headless
// unless a display platform is chosen.
#include "Bench.h"

#include "app/ui/Application.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

std::vector<std::pair<QString, Bench::Function>>& registry()
{
    static std::vector<std::pair<QString, Bench::Function>> list;
    return list;
}

QList<Bench::Figure>& table()
{
    static QList<Bench::Figure> list;
    return list;
}

double elapsedMs(const Bench::Function& fn)
{
    QElapsedTimer timer;
    timer.start();
    fn();
    return timer.nsecsElapsed() / 1e6;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
}

QString goalText(const Bench::Figure& f)
{
    const double goal = Bench::goalOf(f.figure);
    if (goal <= 0)
        return QStringLiteral("      ");
    return QStringLiteral("%1%2").arg(f.ratio() <= goal ? QLatin1Char(' ') : QLatin1Char('!')).arg(goal, 5, 'f', 1);
}

QString row(const Bench::Figure& f)
{
    return QStringLiteral("  %1 %2 %3 %4  x%5 %6  %7 | %8")
        .arg(f.figure.leftJustified(26, QLatin1Char(' ')))
        .arg(f.projectMs, 10, 'f', 1)
        .arg(f.baselineMs, 10, 'f', 1)
        .arg(f.unit.leftJustified(2, QLatin1Char(' ')))
        .arg(f.ratio(), 5, 'f', 2)
        .arg(goalText(f))
        .arg(f.baseline.leftJustified(40, QLatin1Char(' ')), f.label);
}

QString header()
{
    return QStringLiteral("  %1 %2 %3 %4  %5 %6  %7 | %8")
        .arg(QStringLiteral("figure").leftJustified(26, QLatin1Char(' ')))
        .arg(QStringLiteral("project"), 10)
        .arg(QStringLiteral("baseline"), 10)
        .arg(QStringLiteral("  "))
        .arg(QStringLiteral(" ratio"))
        .arg(QStringLiteral("  goal"))
        .arg(QStringLiteral("baseline").leftJustified(40, QLatin1Char(' ')), QStringLiteral("what is measured"));
}

void printLine(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

bool writeJson(const QString& path)
{
    QJsonArray list;
    for (const Bench::Figure& f : table()) {
        QJsonObject o;
        o.insert(QStringLiteral("figure"), f.figure);
        o.insert(QStringLiteral("label"), f.label);
        o.insert(QStringLiteral("unit"), f.unit);
        o.insert(QStringLiteral("project"), f.projectMs);
        o.insert(QStringLiteral("baseline"), f.baseline);
        o.insert(QStringLiteral("baseline_value"), f.baselineMs);
        o.insert(QStringLiteral("ratio"), f.ratio());
        const double goal = Bench::goalOf(f.figure);
        if (goal > 0) {
            o.insert(QStringLiteral("goal"), goal);
            o.insert(QStringLiteral("within_goal"), f.ratio() <= goal);
        }
        list.append(o);
    }
    const QByteArray bytes = QJsonDocument(list).toJson(QJsonDocument::Indented);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

namespace Bench {

bool registerBenchmark(const char* name, Function function)
{
    registry().emplace_back(QString::fromUtf8(name), std::move(function));
    return true;
}

double medianMs(const Function& fn, int repeat)
{
    QList<double> times;
    for (int i = 0; i < qMax(1, repeat); ++i)
        times.append(elapsedMs(fn));
    return median(times);
}

void compare(const QString& figure, const QString& label, const Function& project, const Baseline& baseline, int repeat,
             const Function& before)
{
    // Alternated, so that a busy moment of the machine weighs on both.
    QList<double> projectTimes;
    QList<double> baselineTimes;
    for (int i = 0; i < qMax(1, repeat); ++i) {
        if (before)
            before();
        projectTimes.append(elapsedMs(project));
        if (before)
            before();
        baselineTimes.append(elapsedMs(baseline.run));
    }
    addFigure({figure, label, median(projectTimes), baseline.name, median(baselineTimes)});
}

void addFigure(const Figure& figure)
{
    table().append(figure);
    printLine(row(figure));
}

const QList<Figure>& figures()
{
    return table();
}

bool runProgram(const QString& program, const QStringList& arguments)
{
    QList<QByteArray> args;
    args.append(QFile::encodeName(program));
    for (const QString& a : arguments)
        args.append(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QString siblingProgram(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

Baseline cat(const QStringList& paths)
{
    QStringList names;
    for (const QString& p : paths)
        names << QFileInfo(p).fileName();
    // runProgram sends the output to /dev/null.
    return {QStringLiteral("cat ") + names.join(QLatin1Char(' ')),
            [paths] { runProgram(QStringLiteral("cat"), paths); }};
}

Baseline copy(const QString& path)
{
    const QString target = workFolder() + QStringLiteral("/copy.bin");
    return {QStringLiteral("cp of the archive"), [path, target] {
                QFile::remove(target);
                runProgram(QStringLiteral("cp"), {path, target});
            }};
}

double goalOf(const QString& figure)
{
    // The ratios users were promised, by the start of the figure's name.
    static const QList<std::pair<QString, double>> goals {
        {QStringLiteral("import.csv."), 3.0},       {QStringLiteral("export.xls."), 2.0},
        {QStringLiteral("export.csv."), 2.0},       {QStringLiteral("search."), 1.5},
        {QStringLiteral("ranking.official."), 2.0}, {QStringLiteral("startup.cold"), 1.5},
        {QStringLiteral("memory."), 1.5},
    };
    for (const auto& [start, goal] : goals) {
        if (figure.startsWith(start))
            return goal;
    }
    return 0.0;
}

namespace {

// A field of /proc/self/status, in megabytes; -1 if missing.
double statusMb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

} // namespace

double peakMemoryMb(const Function& fn)
{
    // Memory an earlier figure freed stays with the allocator and would be
    // reused without showing: it goes back to the system first.
    malloc_trim(0);
    // Writing 5 to clear_refs resets the high-water mark (Linux 4.0 on).
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        return -1;
    reset.close();
    const double before = statusMb("VmRSS:");
    fn();
    const double peak = statusMb("VmHWM:");
    return before < 0 || peak < 0 ? -1 : peak - before;
}

QString thousands(int n)
{
    return n % 1000 == 0 ? QString::number(n / 1000) + QLatin1Char('k') : QString::number(n);
}

} // namespace Bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    SelvoraApplication app(argc, argv);
    AppSetup::apply(app);

    QStringList wanted = app.arguments().mid(1);
    QString jsonPath;
    const qsizetype json = wanted.indexOf(QStringLiteral("--json"));
    if (json >= 0) {
        if (json + 1 >= wanted.size()) {
            std::fprintf(stderr, "usage: selvora_bench [--json FILE] [word...]\n");
            return 2;
        }
        jsonPath = wanted.at(json + 1);
        wanted.remove(json, 2);
    }

    printLine(QStringLiteral("Medians of interleaved pairs (project, baseline, project, ...), baselines measured in "
                             "the same run; \"!\" marks a ratio above its goal."));
    printLine(header());
    for (const auto& [name, fn] : registry()) {
        bool run = wanted.isEmpty();
        for (const QString& w : wanted)
            run = run || name.contains(w, Qt::CaseInsensitive);
        if (!run)
            continue;
        printLine(name);
        fn();
    }

    printLine(QString());
    printLine(QStringLiteral("Summary"));
    printLine(header());
    for (const Bench::Figure& f : table())
        printLine(row(f));

    if (!jsonPath.isEmpty() && !writeJson(jsonPath)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(jsonPath));
        return 1;
    }
    return 0;
}
