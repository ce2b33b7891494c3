// The "Doppioni" scan over a 100,000-card archive (about 360 MB) and the
// check of one new card, beside cat of the same file in the same run.
#include "Bench.h"

#include "base/core/ProgramFolder.h"
#include "candidates/core/Duplicates.h"
#include "candidates/core/SchedaCandidato.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// n cards with varied names and dates; about one card in a hundred repeats an
// earlier person, half by fiscal code and half by name and birth date typed
// with other capitals or without accents.
bool writeArchive(const QString& path, int n)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QStringList surnames {"Rossi",  "Bianchi",  "Verdi", "Esposito", "Romano",  "Colombo", "Ricci",
                                "Marino", "Greco",    "Bruno", "Gallo",    "Conti",   "De Luca", "Mancini",
                                "Costa",  "Giordano", "Rizzo", "Lombardi", "Moretti", "Barbieri"};
    const QStringList names {"Mario", "Anna", "Luca", "Giulia", "Marco", "Sara", "Paolo", "Elena", "Nicolò", "Chiara"};
    for (int i = 0; i < n; ++i) {
        int person = i;
        if (i % 100 == 99)
            person = i - 50;
        TSchedaCandidato s;
        s.Candidato =
            QStringLiteral("%1 %2 %3").arg(surnames.at(person % 20), names.at((person / 20) % 10)).arg(person);
        if (i % 200 == 99)
            s.Candidato = s.Candidato.toUpper();
        s.Sesso = (person % 2) ? QStringLiteral("F") : QStringLiteral("M");
        s.DataNasc = QStringLiteral("%1/%2/19%3")
                         .arg(1 + person % 28, 2, 10, QLatin1Char('0'))
                         .arg(1 + person % 12, 2, 10, QLatin1Char('0'))
                         .arg(60 + person % 40);
        s.LuogoNasc = QStringLiteral("Roma (RM)");
        s.CodFisc = QStringLiteral("RSSMRA%1A01H%2U")
                        .arg(person % 100, 2, 10, QLatin1Char('0'))
                        .arg(person / 100, 3, 10, QLatin1Char('0'));
        if (i % 200 == 199)
            s.CodFisc.clear();
        s.Esperienze = QStringLiteral("Tre anni presso un'azienda del settore, poi due anni come responsabile.");
        s.Note = QStringLiteral("Colloquio conoscitivo del %1").arg(i % 365);
        const QByteArray bytes = s.encode();
        if (file.write(bytes) != bytes.size())
            return false;
    }
    return file.flush();
}

} // namespace

SELVORA_BENCHMARK("duplicates: Doppioni scan over 100,000 cards")
{
    QTemporaryDir dir;
    ProgramFolder::setOverride(dir.path());
    const QString archive = CandidateArchive::path();
    if (!writeArchive(archive, 100000)) {
        std::printf("  cannot write the archive\n");
        return;
    }
    const Bench::Baseline cat = Bench::cat({archive});
    QList<Duplicates::Group> groups;
    Bench::compare(
        QStringLiteral("duplicates.scan.100k"), QStringLiteral("Doppioni scan of the archive"),
        [&] { Duplicates::scan(archive, &groups); }, cat, 3);
    std::printf("    (%lld groups)\n", static_cast<long long>(groups.size()));
    Bench::addFigure({QStringLiteral("memory.duplicates.100k"), QStringLiteral("memory the Doppioni scan takes"),
                      Bench::peakMemoryMb([&] { Duplicates::scan(archive, &groups); }), QStringLiteral("archive size"),
                      QFileInfo(archive).size() / 1e6, QStringLiteral("MB")});

    QList<Duplicates::Card> found;
    Bench::compare(
        QStringLiteral("duplicates.onecard.100k"), QStringLiteral("duplicate check of one card on store"),
        [&] {
            Duplicates::matches(archive, QStringLiteral("Rossi Mario 0"), QStringLiteral("01/01/1960"), QString(),
                                &found);
        },
        cat, 3);
    ProgramFolder::clearOverride();
}
