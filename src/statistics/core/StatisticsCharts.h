// The statistics as charts of the chart room: the scores in classes with
// the pass mark, each member's means beside the committee's, and the
// interviews per day. The window shows them, the print and the files carry
// the same charts.
#pragma once

#include "charts/core/Chart.h"

#include <QList>
#include <QString>

struct Histogram;
struct InterviewDay;
struct MemberDeviations;
struct SessionStatistics;
struct CompetitionStatistics;

namespace StatisticsCharts {

// The scores in classes with the pass mark: a session's, or a competition's
// final scores.
Chart scores(const SessionStatistics& statistics);
Chart scores(const CompetitionStatistics& statistics);
// Categories the criteria, one series per voting member and the committee
// last; a member who scored nothing on a criterion has no bar there.
Chart members(const MemberDeviations& members, const QString& subtitle);
Chart days(const QList<InterviewDay>& days, const QString& subtitle);

// "Sessione «Primavera»" and, when the cards have dates, the days of the
// interviews: "colloqui dal 10/03/2027 al 12/03/2027".
QString subtitle(const SessionStatistics& statistics);
QString subtitle(const CompetitionStatistics& statistics);

} // namespace StatisticsCharts
