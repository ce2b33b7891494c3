// The sample program folder the pictures of the windows are taken on: every
// person invented and known by a valid fiscal code that matches the card,
// every file the windows read there and readable.
#include "app/manual/SampleFolder.h"
#include "base/core/DataFiles.h"
#include "candidates/core/SchedaCandidato.h"
#include "competition/core/Competition.h"
#include "competition/core/CompetitionFile.h"
#include "sessions/core/SchedaColloquio.h"
#include "sessions/core/ScoringGrid.h"
#include "sittings/core/CalendarFile.h"
#include "sittings/core/SittingCalendar.h"
#include "support/core/CoreTestMain.h"
#include "support/core/TempProgramFolder.h"
#include "tools/core/Birthplaces.h"
#include "tools/core/FiscalCodeCheck.h"
#include "tools/core/FiscalCodeCheckLetter.h"

#include <QSet>

namespace {

QList<QByteArray> records(const QByteArray& bytes, int size)
{
    QList<QByteArray> out;
    for (int at = 0; at + size <= bytes.size(); at += size)
        out << bytes.mid(at, size);
    return out;
}

QSet<QString> names()
{
    QSet<QString> out;
    for (const SampleFolder::Person& p : SampleFolder::people())
        out.insert(SampleFolder::fullName(p));
    return out;
}

} // namespace

class TestSampleFolder : public QObject
{
    Q_OBJECT

private slots:
    void peopleHaveValidCodes_data()
    {
        QTest::addColumn<int>("index");
        const QList<SampleFolder::Person> people = SampleFolder::people();
        for (int i = 0; i < people.size(); ++i)
            QTest::newRow(qPrintable(SampleFolder::fullName(people.at(i)))) << i;
    }
    void peopleHaveValidCodes()
    {
        QFETCH(int, index);
        const SampleFolder::Person p = SampleFolder::people().at(index);
        const QString code = SampleFolder::fiscalCode(p);
        QCOMPARE(code.size(), 16);
        QVERIFY2(FiscalCodeCheckLetter::valido(code), qPrintable(code));
        QVERIFY2(FiscalCodeCheck::verdict(code, SampleFolder::today()).valid, qPrintable(code));
        const Birthplaces::Place place = Birthplaces::find(p.placeCode, p.birthDate);
        QVERIFY2(place.found && !place.foreign, qPrintable(p.placeCode));
        const FiscalCodeCheck::CardData card {SampleFolder::fullName(p), QString(p.sex),
                                              p.birthDate.toString(QStringLiteral("dd/MM/yyyy")),
                                              Birthplaces::label(place)};
        const QStringList mismatches = FiscalCodeCheck::mismatches(code, card, SampleFolder::today());
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QLatin1Char(' '))));
    }

    void peopleAreInvented()
    {
        const QList<SampleFolder::Person> people = SampleFolder::people();
        QCOMPARE(people.size(), 12);
        QCOMPARE(names().size(), people.size());
        QSet<QString> codes;
        // Surnames of trees and shrubs: no one's real data in a picture.
        const QStringList trees {"Abeti", "Boschi", "Castagni", "Faggi",  "Frassini", "Larici",
                                 "Noci",  "Olmi",   "Pini",     "Querci", "Salici",   "Tigli"};
        for (const SampleFolder::Person& p : people) {
            QVERIFY2(trees.contains(p.surname), qPrintable(p.surname));
            codes.insert(SampleFolder::fiscalCode(p));
        }
        QCOMPARE(codes.size(), people.size());
    }

    void folderHoldsWhatTheWindowsRead()
    {
        TempProgramFolder folder;
        QString error;
        QVERIFY2(SampleFolder::make(folder.path(), &error), qPrintable(error));

        // The archive: one card per person, each with its code.
        const QList<QByteArray> cards = records(folder.read(DataFiles::CandidateArchive), TSchedaCandidato::Size);
        QCOMPARE(cards.size(), SampleFolder::people().size());
        for (int i = 0; i < cards.size(); ++i) {
            const TSchedaCandidato c = TSchedaCandidato::decode(cards.at(i));
            const SampleFolder::Person p = SampleFolder::people().at(i);
            QCOMPARE(c.Candidato, SampleFolder::fullName(p));
            QCOMPARE(c.CodFisc, SampleFolder::fiscalCode(p));
            QVERIFY(FiscalCodeCheck::mismatches(c.CodFisc, {c.Candidato, c.Sesso, c.DataNasc, c.LuogoNasc},
                                                SampleFolder::today())
                        .isEmpty());
        }

        // Every session's cards: invented people, valid codes, a score.
        const QSet<QString> people = names();
        for (const QString& session :
             {SampleFolder::sessionName(), SampleFolder::writtenTestName(), SampleFolder::oralTestName()}) {
            const QList<QByteArray> interviews =
                records(folder.read(session + QStringLiteral(".vai")), TSchedaColloquio::Size);
            QVERIFY2(interviews.size() >= 6, qPrintable(session));
            for (const QByteArray& r : interviews) {
                const TSchedaColloquio c = TSchedaColloquio::decode(r);
                QVERIFY2(people.contains(c.Candidato), qPrintable(c.Candidato));
                QVERIFY(FiscalCodeCheckLetter::valido(c.CodiceFiscale));
                QVERIFY(!c.Punteggio.isEmpty());
            }
        }

        // The grid scores every card of the session; the calendar places
        // every card; the competition reads back with its two tests.
        const QString session = folder.file(SampleFolder::sessionName() + QStringLiteral(".vai"));
        ScoringGrid grid;
        QString problem;
        QCOMPARE(int(GridFile::read(session, &grid, &problem)), int(GridFile::Status::Read));
        QCOMPARE(grid.cards.size(), SampleFolder::people().size());
        SittingCalendar calendar;
        QCOMPARE(int(CalendarFile::read(session, &calendar, &problem)), int(CalendarFile::Status::Read));
        QCOMPARE(calendar.interviews.size(), SampleFolder::people().size());
        QCOMPARE(calendar.date, SampleFolder::today());
        QVERIFY(CalendarPlanner::issues(calendar).isEmpty());
        Competition competition;
        QCOMPARE(int(CompetitionFile::read(CompetitionFile::pathFor(folder.path(), SampleFolder::competitionName()),
                                           &competition, &problem)),
                 int(CompetitionFile::Status::Read));
        QCOMPARE(competition.tests.size(), 2);
        QVERIFY2(competition.problems().isEmpty(), qPrintable(competition.problems().join(QLatin1Char(' '))));
        QVERIFY(QFileInfo::exists(folder.file(QStringLiteral("intestazione.json"))));
    }
};

SELVORA_CORE_TEST_MAIN(TestSampleFolder)
#include "tst_samplefolder.moc"
