// The official ranking of a 10,000-card session whose side file holds a
// committee grid for every card, from opening its window to the filled
// table, beside cat of both files; and its parts beside the same.
#include "Bench.h"

#include "base/core/Clock.h"
#include "base/platform/Messages.h"
#include "rankings/core/OfficialRanking.h"
#include "rankings/ui/OfficialRankingWindow.h"
#include "sessions/core/SchedaColloquio.h"
#include "sessions/core/ScoringGrid.h"
#include "statistics/ui/StatisticsWindow.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Cards with scores that tie often, valid and missing fiscal codes, one in
// six not suitable; a grid of three criteria by three voting members for
// every card, with both tie-breaks chosen.
bool writeFiles(const QString& path, int n)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QStringList codes {"RSSMRA80A01H501U",
                             "VRDGLI01T45L219T",
                             "BNCMRC90E10H501O",
                             "NREPLA88B20A944Z",
                             "BNCNNA95C41F205F",
                             "RSSMRAULALMHRVMN",
                             ""};
    ScoringGrid grid;
    grid.sessionFile = QFileInfo(path).fileName();
    grid.criteria = {{QStringLiteral("Competenze tecniche"), 10.0, 2.0},
                     {QStringLiteral("Comunicazione"), 10.0, 1.0},
                     {QStringLiteral("Motivazione"), 5.0, 1.0}};
    grid.members = {{QStringLiteral("Galli"), GridMember::Role::President},
                    {QStringLiteral("Fontana"), GridMember::Role::Member},
                    {QStringLiteral("Ricci"), GridMember::Role::Member},
                    {QStringLiteral("Conti"), GridMember::Role::Secretary}};
    grid.scale = {true, 30.0};
    grid.tieBreaks = {ScoringGrid::TieBreak::YoungerFirst, ScoringGrid::TieBreak::ManualOrder};
    for (int i = 0; i < n; ++i) {
        CardScores scores;
        for (int m = 0; m < 3; ++m) {
            for (int c = 0; c < 3; ++c)
                scores[grid.members.at(m).name].insert(grid.criteria.at(c).name, double((i + m * 3 + c) % 6));
        }
        grid.cards.insert(i + 1, scores);
        TSchedaColloquio rec;
        rec.Candidato = QStringLiteral("Candidato %1").arg(i);
        rec.CodiceFiscale = codes.at(i % codes.size());
        rec.DataColloquio = QStringLiteral("01/12/2026");
        rec.Dettagli = QStringLiteral("Colloquio svolto regolarmente.");
        rec.Punteggio = GridMath::totalText(GridMath::total(grid, scores).total);
        rec.Idoneo = i % 6 == 5 ? QStringLiteral("No") : QStringLiteral("Sì");
        const QByteArray bytes = rec.encode();
        if (file.write(bytes) != bytes.size())
            return false;
    }
    if (!file.flush())
        return false;
    file.close();
    QString error;
    return GridFile::write(path, grid, &error);
}

} // namespace

SELVORA_BENCHMARK("grid: official ranking and statistics of 10,000 cards with a grid for every card")
{
    QTemporaryDir dir;
    const QString session = dir.filePath(QStringLiteral("Concorso.vai"));
    if (!writeFiles(session, 10000)) {
        std::printf("  cannot write the session and grid files\n");
        return;
    }
    const QString side = GridFile::pathFor(session);
    std::printf("  session %.1f MB, grid %.1f MB\n", QFileInfo(session).size() / 1e6, QFileInfo(side).size() / 1e6);
    const Bench::Baseline cat = Bench::cat({session, side});

    // Where the time goes, each beside the same baseline.
    QList<OfficialCandidate> cards;
    OfficialRanking::readSession(session, &cards);
    ScoringGrid grid;
    GridFile::read(session, &grid, nullptr, false);
    Bench::compare(
        QStringLiteral("official.part.cards"), QStringLiteral("of which: the session's cards read"),
        [&] {
            QList<OfficialCandidate> read;
            OfficialRanking::readSession(session, &read);
        },
        cat);
    Bench::compare(
        QStringLiteral("official.part.choices"), QStringLiteral("of which: the grid's choices read"),
        [&] {
            ScoringGrid read;
            GridFile::read(session, &read, nullptr, false);
        },
        cat);
    Bench::compare(
        QStringLiteral("official.part.build"), QStringLiteral("of which: positions and tie-breaks"),
        [&] { OfficialRanking::build(cards, grid, Clock::today()); }, cat);

    // What the user waits for: the window made, both files read, the
    // ranking built and its 10,000 lines in the table on screen.
    int ranked = 0;
    Messages::setTestMode(true); // a warning would wait for an answer
    Bench::compare(
        QStringLiteral("ranking.official.10k"), QStringLiteral("official ranking window opened and filled"),
        [&] {
            OfficialRankingWindow window(session, QStringLiteral("Concorso"));
            window.show();
            QApplication::processEvents();
            ranked = window.grdGraduatoria->model()->rowCount();
            window.close();
        },
        cat);
    std::printf("    (%d lines in the table)\n", ranked);

    // The statistics of the same session: both files read, every number,
    // the three charts and their tables in the window on screen.
    int lines = 0;
    Bench::compare(
        QStringLiteral("statistics.window.10k"), QStringLiteral("Statistiche window opened and filled"),
        [&] {
            StatisticsWindow window(session);
            window.show();
            QApplication::processEvents();
            lines = window.grdPunteggi->rowCount();
            window.close();
        },
        cat);
    std::printf("    (%d lines in the table of the scores)\n", lines);
    Messages::resetTestState();
    Messages::setTestMode(false);
}
