// The print of the statistics: the table the window shows (the committee's
// means and the sentences that name who differs included), then each chart,
// drawn as vectors on A4 so that printer, preview and PDF agree.
#pragma once

#include <QDate>

#include <memory>

class Report;
struct CompetitionStatistics;
struct SessionStatistics;

namespace StatisticsReport {

std::unique_ptr<Report> session(const SessionStatistics& statistics, const QDate& today);
std::unique_ptr<Report> competition(const CompetitionStatistics& statistics, const QDate& today);

} // namespace StatisticsReport
