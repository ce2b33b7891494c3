#include "statistics/core/StatisticsReport.h"

#include "charts/core/ChartReport.h"
#include "output/core/DocumentReport.h"
#include "report/core/Report.h"
#include "statistics/core/CompetitionStatistics.h"
#include "statistics/core/SessionStatistics.h"
#include "statistics/core/StatisticsCharts.h"
#include "statistics/core/StatisticsTable.h"

namespace {

constexpr double kWidthMm = 186.0;
constexpr double kChartHeightMm = 100.0;

// A table of captions and values in the monospaced body: section titles
// underlined, every value right-aligned in its column.
QStringList tableLines(const QList<StatisticsLine>& lines)
{
    const int columns = DocumentReport::bodyColumns(QPageLayout::Portrait);
    QStringList out;
    for (const StatisticsLine& line : lines) {
        if (line.heading) {
            if (!out.isEmpty())
                out << QString();
            out << line.caption << QString(line.caption.size(), QLatin1Char('-'));
            continue;
        }
        const int valueWidth = int(qMax<qsizetype>(line.value.size(), 24));
        const int room = columns - valueWidth - 2;
        QStringList pieces = DocumentReport::wrapWords(line.caption, room);
        const QString last = pieces.takeLast();
        for (const QString& piece : std::as_const(pieces))
            out << QStringLiteral("  ") + piece;
        out << QStringLiteral("  ") + last.leftJustified(room, QLatin1Char(' ')) +
                line.value.rightJustified(valueWidth);
    }
    return out;
}

void addChart(Report& report, const QString& name, const Chart& chart)
{
    using ReportUnits::mm;
    Band* band = report.addBand(Band::Type::MasterData, name, mm(kChartHeightMm + 6.0));
    ChartReport::add(report, name + QStringLiteral("Grafico"),
                     QRectF(mm(2.0), mm(4.0), mm(kWidthMm), mm(kChartHeightMm)), chart, band);
}

// The document's frame: its title, the subtitle and the notes on top, the
// table of the numbers in the body, the print date at the end.
std::unique_ptr<Report> document(const QString& title, const QString& subtitle, const QStringList& notes,
                                 const QList<StatisticsLine>& lines, const QDate& today)
{
    DocumentReport::Content content;
    content.reportName = QStringLiteral("Statistiche");
    content.orientation = QPageLayout::Portrait;
    content.title = title;
    content.heading << subtitle << notes;
    content.body = tableLines(lines);
    content.closing << QStringLiteral("Stampa del %1").arg(today.toString(QStringLiteral("dd/MM/yyyy")));
    content.printDate = false;
    return DocumentReport::create(content);
}

} // namespace

namespace StatisticsReport {

std::unique_ptr<Report> session(const SessionStatistics& s, const QDate& today)
{
    const QString subtitle = StatisticsCharts::subtitle(s);
    auto report =
        document(QStringLiteral("STATISTICHE DELLA SESSIONE"), subtitle, s.notes, StatisticsTable::session(s), today);
    addChart(*report, QStringLiteral("Punteggi"), StatisticsCharts::scores(s));
    if (!s.members.means.isEmpty())
        addChart(*report, QStringLiteral("Commissione"), StatisticsCharts::members(s.members, subtitle));
    if (!s.days.isEmpty())
        addChart(*report, QStringLiteral("Giorni"), StatisticsCharts::days(s.days, subtitle));
    return report;
}

std::unique_ptr<Report> competition(const CompetitionStatistics& s, const QDate& today)
{
    const QString subtitle = StatisticsCharts::subtitle(s);
    auto report =
        document(QStringLiteral("STATISTICHE DEL CONCORSO"), subtitle, s.notes, StatisticsTable::competition(s), today);
    addChart(*report, QStringLiteral("Punteggi"), StatisticsCharts::scores(s));
    return report;
}

} // namespace StatisticsReport
