#include "statistics/core/CompetitionStatistics.h"

#include "base/core/TextRules.h"
#include "competition/core/CompetitionFile.h"
#include "competition/core/CompetitionRanking.h"
#include "competition/core/CompetitionStore.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {

using Role = CompetitionTest::Role;

// A value of each test (hundredths) put together by the call's rule, as the
// ranking makes the final score: the weighted sum, or the mean of the
// written and practical tests plus the others.
double byRule(const Competition& competition, const std::function<qint64(const CompetitionTest&)>& value)
{
    if (competition.rule == Competition::Rule::Weighted) {
        double sum = 0.0;
        for (const CompetitionTest& t : competition.tests)
            sum += double(value(t)) * double(t.weight) / 100.0;
        return sum / 100.0;
    }
    double firstStage = 0.0;
    int n = 0;
    double rest = 0.0;
    for (const CompetitionTest& t : competition.tests) {
        if (t.role == Role::Written || t.role == Role::Practical) {
            firstStage += double(value(t));
            ++n;
        } else {
            rest += double(value(t));
        }
    }
    return (firstStage / std::max(n, 1) + rest) / 100.0;
}

// Whether the test decides the admission, as the ranking sees it.
bool decides(const CompetitionTest& t)
{
    return !(t.role == Role::Titles && t.passMark <= 0);
}

TestStatistics testStatistics(const CompetitionTest& test, const QList<TestCard>& cards, bool read)
{
    TestStatistics ts;
    ts.test = test;
    ts.label = QStringLiteral("%1 «%2»").arg(CompetitionRules::roleName(test.role), test.session);
    ts.read = read;
    ts.cards = int(cards.size());
    for (const TestCard& c : cards) {
        if (!c.absence.isEmpty()) {
            ++ts.absent;
            continue;
        }
        const qint64 h = CompetitionRanking::hundredths(c.punteggio);
        if (h >= 0)
            ts.scores << double(h) / 100.0;
        else if (TextRules::trimmed(c.punteggio).isEmpty())
            ++ts.withoutScore;
        else
            ++ts.unreadableScore;
    }
    ts.summary = ScoreSummary::of(ts.scores);
    std::optional<double> mark;
    if (test.passMark >= 0)
        mark = double(test.passMark) / 100.0;
    ts.histogram =
        Histogram::build(ts.scores, HistogramClasses::defaults(ts.scores, double(test.maximum) / 100.0), mark);
    return ts;
}

} // namespace

CompetitionStatistics CompetitionStatistics::of(const QString& folder, const Competition& competition,
                                                const QString& archivePath, const QDate& today,
                                                const HistogramChoices& choices)
{
    CompetitionStatistics st;
    st.name = competition.name;

    // Each test on its own, whatever the ranking says.
    QList<QList<TestCard>> cards;
    QStringList problems;
    CompetitionStore::readTests(folder, competition, &cards, &problems);
    for (int t = 0; t < competition.tests.size(); ++t) {
        const CompetitionTest& test = competition.tests.at(t);
        const bool read = QFileInfo(QDir(folder).filePath(test.session)).isFile();
        st.tests << testStatistics(test, cards.value(t), read);
    }

    const CompetitionStore::Outcome outcome = CompetitionStore::rank(folder, archivePath, competition, today);
    if (!outcome.problems.isEmpty()) {
        st.notes << QStringLiteral("Il punteggio finale non può essere calcolato:");
        st.notes << outcome.problems;
    } else {
        st.ranked = true;
        const CompetitionResult& result = outcome.result;
        st.admitted = int(result.ranked.size());
        st.notAdmitted = int(result.notAdmitted.size());
        st.people = st.admitted + st.notAdmitted;
        st.doubtful = int(result.doubtful.size());
        for (const QList<CompetitionLine>* lines : {&result.ranked, &result.notAdmitted}) {
            for (const CompetitionLine& line : *lines) {
                bool took = true;
                for (int t = 0; t < competition.tests.size() && t < line.scores.size(); ++t)
                    if (decides(competition.tests.at(t)) && line.scores.at(t) < 0)
                        took = false;
                if (!took) {
                    ++st.missingTest;
                    continue;
                }
                st.finalScores << double(line.finalScore.num) / double(line.finalScore.den) / 100.0;
            }
        }
        std::sort(st.finalScores.begin(), st.finalScores.end(), std::greater<double>());
    }
    st.summary = ScoreSummary::of(st.finalScores);
    st.finalMaximum = byRule(competition, [](const CompetitionTest& t) { return t.maximum; });
    st.defaultClasses = HistogramClasses::defaults(st.finalScores, st.finalMaximum);
    bool anyMark = false;
    for (const CompetitionTest& t : competition.tests)
        anyMark = anyMark || t.passMark >= 0;
    if (anyMark)
        st.defaultPassMark =
            byRule(competition, [](const CompetitionTest& t) { return std::max<qint64>(t.passMark, 0); });
    st.choose(choices);
    return st;
}

CompetitionStatistics CompetitionStatistics::read(const QString& folder, const QString& name,
                                                  const QString& archivePath, const QDate& today,
                                                  const HistogramChoices& choices)
{
    Competition competition;
    QString problem;
    const QString path = CompetitionFile::pathFor(folder, name);
    switch (CompetitionFile::read(path, &competition, &problem)) {
    case CompetitionFile::Status::Read:
        return of(folder, competition, archivePath, today, choices);
    case CompetitionFile::Status::Missing: {
        CompetitionStatistics st;
        st.name = name;
        st.notes << QStringLiteral("Il concorso «%1» non si trova nella cartella del programma.").arg(name);
        return st;
    }
    case CompetitionFile::Status::Damaged:
    case CompetitionFile::Status::Failed:
        break;
    }
    CompetitionStatistics st;
    st.name = name;
    st.notes << CompetitionFile::damagedMessage(path, problem);
    return st;
}

void CompetitionStatistics::choose(const HistogramChoices& choices)
{
    histogram = Histogram::build(finalScores, choices.classes.value_or(defaultClasses),
                                 choices.passMarkChosen ? choices.passMark : defaultPassMark);
}
