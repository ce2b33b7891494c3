#include "statistics/core/StatisticsCharts.h"

#include "statistics/core/CompetitionStatistics.h"
#include "statistics/core/SessionStatistics.h"

#include <QFileInfo>

namespace {

Chart histogramChart(const Histogram& histogram, const QString& title, const QString& subtitle)
{
    QList<double> edges;
    QList<double> counts;
    for (int i = 0; i <= histogram.classes.count; ++i)
        edges << histogram.classes.edge(i);
    for (const int c : histogram.counts)
        counts << c;
    Chart chart = Chart::histogram(title, edges, counts, histogram.passMark);
    chart.subtitle = subtitle;
    chart.xAxisTitle = QStringLiteral("Punteggio");
    chart.yAxisTitle = QStringLiteral("Candidati");
    return chart;
}

} // namespace

namespace StatisticsCharts {

Chart scores(const SessionStatistics& statistics)
{
    return histogramChart(statistics.histogram, QStringLiteral("Distribuzione dei punteggi"), subtitle(statistics));
}

Chart scores(const CompetitionStatistics& statistics)
{
    return histogramChart(statistics.histogram, QStringLiteral("Distribuzione dei punteggi finali"),
                          subtitle(statistics));
}

Chart members(const MemberDeviations& members, const QString& subtitle)
{
    QStringList criteria;
    for (const CriterionMean& c : members.criteria)
        criteria << c.criterion;
    QStringList names;
    for (const MemberCriterionMean& m : members.means) {
        if (!names.contains(m.member))
            names << m.member;
    }
    QList<QList<std::optional<double>>> values;
    for (const QString& name : std::as_const(names)) {
        QList<std::optional<double>> row(criteria.size());
        for (const MemberCriterionMean& m : members.means) {
            const qsizetype c = criteria.indexOf(m.criterion);
            if (m.member == name && c >= 0 && m.cards > 0)
                row[c] = m.memberMean;
        }
        values << row;
    }
    QList<std::optional<double>> committee;
    for (const CriterionMean& c : members.criteria)
        committee << (c.cards > 0 ? std::optional<double>(c.mean) : std::nullopt);
    names << QStringLiteral("Commissione");
    values << committee;
    Chart chart =
        Chart::groupedBars(QStringLiteral("Media dei punti per criterio e componente"), criteria, names, values);
    chart.subtitle = subtitle;
    chart.yAxisTitle = QStringLiteral("Punti (media)");
    return chart;
}

Chart days(const QList<InterviewDay>& days, const QString& subtitle)
{
    QStringList labels;
    QList<double> counts;
    for (const InterviewDay& d : days) {
        labels << d.date.toString(QStringLiteral("dd/MM/yyyy"));
        counts << d.interviews;
    }
    Chart chart = Chart::barsPerDay(QStringLiteral("Colloqui per giorno"), labels, counts);
    chart.subtitle = subtitle;
    chart.yAxisTitle = QStringLiteral("Colloqui");
    return chart;
}

QString subtitle(const SessionStatistics& statistics)
{
    QString text = QStringLiteral("Sessione «%1»").arg(QFileInfo(statistics.sessionPath).completeBaseName());
    if (!statistics.days.isEmpty()) {
        const QString first = statistics.days.first().date.toString(QStringLiteral("dd/MM/yyyy"));
        const QString last = statistics.days.last().date.toString(QStringLiteral("dd/MM/yyyy"));
        text += first == last ? QStringLiteral(", colloqui del %1").arg(first)
                              : QStringLiteral(", colloqui dal %1 al %2").arg(first, last);
    }
    return text;
}

QString subtitle(const CompetitionStatistics& statistics)
{
    return QStringLiteral("Concorso «%1»").arg(statistics.name);
}

} // namespace StatisticsCharts
