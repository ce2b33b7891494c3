#include "statistics/core/SessionStatistics.h"

#include "base/core/Formats.h"
#include "base/core/TextRules.h"
#include "competition/core/CompetitionFile.h"
#include "competition/core/CompetitionStore.h"
#include "rankings/core/Rankings.h"
#include "sessions/core/GridFile.h"
#include "sessions/core/SchedaColloquio.h"
#include "sessions/core/SessionSearch.h"
#include "sittings/core/CalendarFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

namespace {

// The grid's best possible total, as the grid's total works it out.
double bestTotal(const ScoringGrid& grid)
{
    if (grid.criteria.isEmpty())
        return 0.0;
    if (grid.scale.scaled)
        return grid.scale.maximum;
    double best = 0.0;
    for (const GridCriterion& c : grid.criteria)
        best += c.weight * c.maxPoints;
    return best;
}

// The pass mark of the session's test in the first competition (by name)
// that has the session among its tests and gives that test a pass mark.
void competitionPassMark(const QString& sessionPath, std::optional<double>* mark, QString* source)
{
    const QFileInfo info(sessionPath);
    const QString folder = info.absolutePath();
    for (const QString& name : CompetitionStore::competitionsUsing(folder, info.fileName())) {
        Competition c;
        if (CompetitionFile::read(CompetitionFile::pathFor(folder, name), &c, nullptr) != CompetitionFile::Status::Read)
            continue;
        for (const CompetitionTest& t : c.tests) {
            if (t.session.compare(info.fileName(), Qt::CaseInsensitive) != 0 || t.passMark < 0)
                continue;
            *mark = double(t.passMark) / 100.0;
            *source = QStringLiteral("concorso «%1», %2").arg(name, CompetitionRules::roleName(t.role).toLower());
            return;
        }
    }
}

// "Il file del calendario «X» non può essere usato: <problem> <consequence>"
QString unusable(const QString& what, const QString& path, QString problem, const QString& consequence)
{
    problem = problem.trimmed();
    if (problem.isEmpty())
        problem = QStringLiteral("non può essere letto.");
    return QStringLiteral("Il file %1 «%2» non può essere usato: %3 %4")
        .arg(what, QFileInfo(path).fileName(), problem, consequence);
}

// The card's date as the card window writes it, "10/03/2027", or typed
// without the leading zeros, "1/3/2027"; invalid otherwise.
QDate interviewDate(const QString& text)
{
    const QDate date = Formats::parseShortDate(text);
    return date.isValid() ? date : QDate::fromString(TextRules::trimmed(text), QStringLiteral("d/M/yyyy"));
}

} // namespace

SessionStatistics SessionStatistics::read(const QString& sessionPath, const HistogramChoices& choices)
{
    SessionStatistics st;
    st.sessionPath = sessionPath;
    const QString sessionName = QFileInfo(sessionPath).fileName();

    // The calendar first: who did not come.
    SittingCalendar calendar;
    QString problem;
    switch (CalendarFile::read(sessionPath, &calendar, &problem)) {
    case CalendarFile::Status::Read:
        break;
    case CalendarFile::Status::Missing:
        st.notes << QStringLiteral("La sessione non ha un calendario dei colloqui: nessun candidato risulta assente o "
                                   "rinunciatario.");
        break;
    case CalendarFile::Status::Damaged:
    case CalendarFile::Status::Failed:
        st.notes << unusable(QStringLiteral("del calendario"), CalendarFile::pathFor(sessionPath), problem,
                             QStringLiteral("Le assenze non sono contate."));
        break;
    }
    const QHash<qint64, QString> absences = CalendarFile::absences(sessionPath);

    // The cards, read only: the statistics never write.
    QList<qint64> present;
    QMap<QDate, int> perDay;
    QFile file(sessionPath);
    if (!QFileInfo(sessionPath).isFile()) {
        st.notes.prepend(
            QStringLiteral("La sessione «%1» non si trova: non ci sono schede da contare.").arg(sessionName));
    } else if (!file.open(QIODevice::ReadOnly)) {
        st.notes.prepend(
            QStringLiteral("La sessione «%1» non può essere letta: %2").arg(sessionName, file.errorString()));
    } else {
        const int size = TSchedaColloquio::Size;
        qint64 n = 0;
        for (;;) {
            const QByteArray block = file.read(qint64(size) * 64);
            for (int at = 0; at + size <= block.size(); at += size) {
                const char* record = block.constData() + at;
                ++n;
                ++st.cards;
                if (absences.contains(n)) {
                    ++st.absent;
                    continue;
                }
                present << n;
                if (SessionSearch::isSuitable(TSchedaColloquio::idoneo(record)))
                    ++st.suitable;
                else
                    ++st.notSuitable;
                const QString text = TSchedaColloquio::punteggio(record);
                const Rankings::Score score = Rankings::scoreValue(text);
                if (score.numeric)
                    st.scores << score.value;
                else if (TextRules::trimmed(text).isEmpty())
                    ++st.withoutScore;
                else
                    ++st.unreadableScore;
                const QDate day = interviewDate(TSchedaColloquio::dataColloquio(record));
                if (day.isValid())
                    ++perDay[day];
                else
                    ++st.withoutDate;
            }
            if (block.size() < qint64(size) * 64)
                break;
        }
        if (file.error() != QFileDevice::NoError)
            st.notes.prepend(QStringLiteral("La sessione «%1» non è stata letta fino in fondo: %2")
                                 .arg(sessionName, file.errorString()));
    }
    for (auto it = perDay.cbegin(); it != perDay.cend(); ++it)
        st.days.append({it.key(), it.value()});
    st.summary = ScoreSummary::of(st.scores);

    // The grid: the highest total and the members' means.
    ScoringGrid grid;
    problem.clear();
    switch (GridFile::read(sessionPath, &grid, &problem)) {
    case GridFile::Status::Read:
        st.gridRead = true;
        break;
    case GridFile::Status::Missing:
        st.notes << QStringLiteral("La sessione non ha una griglia di valutazione: mancano le medie dei membri della "
                                   "commissione per criterio.");
        break;
    case GridFile::Status::Damaged:
    case GridFile::Status::Failed:
        st.notes << unusable(QStringLiteral("della griglia di valutazione"), GridFile::pathFor(sessionPath), problem,
                             QStringLiteral("Mancano le medie dei membri della commissione per criterio."));
        break;
    }
    if (st.gridRead) {
        st.gridMaximum = bestTotal(grid);
        st.members = MemberDeviations::of(grid, present);
        if (grid.highestCard() > st.cards)
            st.notes << QStringLiteral("La griglia di valutazione contiene punteggi fino alla scheda n. %1, ma la "
                                       "sessione ha %2 schede: quei punteggi non sono contati.")
                            .arg(grid.highestCard())
                            .arg(st.cards);
    }

    st.defaultClasses = HistogramClasses::defaults(st.scores, st.gridMaximum);
    competitionPassMark(sessionPath, &st.defaultPassMark, &st.passMarkSource);
    st.choose(choices);
    return st;
}

void SessionStatistics::choose(const HistogramChoices& choices)
{
    histogram = Histogram::build(scores, choices.classes.value_or(defaultClasses),
                                 choices.passMarkChosen ? choices.passMark : defaultPassMark);
}
