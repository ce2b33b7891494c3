// The calendar of the interviews: candidates placed in their order around
// the breaks, clashes and a day that runs over named, and the invitations
// read back by a real calendar parser (Python's icalendar, from Debian).
#include "sessions/core/SchedaColloquio.h"
#include "sittings/core/CalendarFile.h"
#include "sittings/core/IcsCalendar.h"
#include "sittings/core/SittingCalendar.h"
#include "support/core/CoreTestMain.h"
#include "support/core/IcsText.h"
#include "support/core/TempProgramFolder.h"

#include <QtTest>

namespace {

SittingCalendar morning()
{
    SittingCalendar c;
    c.session = QStringLiteral("Istruttore 2027.vai");
    c.date = QDate(2027, 3, 30); // summer time in Rome
    c.place = QStringLiteral("Sala consiliare, piazza Garibaldi 1, Rieti");
    c.start = QTime(9, 0);
    c.minutes = 30;
    c.dayEnd = QTime(11, 0);
    c.breaks = {{QTime(10, 0), 15}};
    return c;
}

const QList<CalendarCandidate> kFive {{1, QStringLiteral("Verdi Anna")},
                                      {2, QStringLiteral("Bianchi Luca")},
                                      {3, QStringLiteral("Rossi Mario")},
                                      {4, QStringLiteral("Àlvaro Pietro")},
                                      {5, QStringLiteral("Neri Carla")}};

QString plan(const QList<CalendarSlot>& placed)
{
    QStringList out;
    for (const CalendarSlot& s : placed)
        out << CalendarPlanner::timeText(s.start) + QLatin1Char(' ') + s.candidate;
    return out.join(QStringLiteral(", "));
}

// What the parser finds in an .ics file: one line per event.
QStringList parsed(const QString& path, QString* error)
{
    return IcsText::events({path},
                           {QStringLiteral("UID"), QStringLiteral("DTSTART"), QStringLiteral("DTEND"),
                            QStringLiteral("TZ"), QStringLiteral("SUMMARY"), QStringLiteral("LOCATION")},
                           error);
}

} // namespace

class TestSittingCalendar : public QObject
{
    Q_OBJECT

private slots:
    void order_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("alphabetical, accents where Italian puts them")
            << int(SittingCalendar::Order::Alphabetical) << QString()
            << QStringLiteral("09:00 Àlvaro Pietro, 09:30 Bianchi Luca, 10:15 Neri Carla, 10:45 Rossi Mario, "
                              "11:15 Verdi Anna");
        QTest::newRow("from the drawn letter R, then round")
            << int(SittingCalendar::Order::DrawnLetter) << QStringLiteral("R")
            << QStringLiteral("09:00 Rossi Mario, 09:30 Verdi Anna, 10:15 Àlvaro Pietro, 10:45 Bianchi Luca, "
                              "11:15 Neri Carla");
        QTest::newRow("a letter no surname has: the next one")
            << int(SittingCalendar::Order::DrawnLetter) << QStringLiteral("O")
            << QStringLiteral("09:00 Rossi Mario, 09:30 Verdi Anna, 10:15 Àlvaro Pietro, 10:45 Bianchi Luca, "
                              "11:15 Neri Carla");
        QTest::newRow("by card") << int(SittingCalendar::Order::CardOrder) << QString()
                                 << QStringLiteral(
                                        "09:00 Verdi Anna, 09:30 Bianchi Luca, 10:15 Rossi Mario, 10:45 Àlvaro Pietro, "
                                        "11:15 Neri Carla");
    }
    // The slot that would run into the break starts after it.
    void order()
    {
        QFETCH(int, order);
        QFETCH(QString, letter);
        QFETCH(QString, expected);
        SittingCalendar c = morning();
        c.order = SittingCalendar::Order(order);
        if (!letter.isEmpty())
            c.letter = letter.at(0);
        QCOMPARE(plan(CalendarPlanner::place(c, kFive)), expected);
    }

    // The placed day runs over its end; a slot moved by hand clashes with
    // another and with the break.
    void issues()
    {
        SittingCalendar c = morning();
        c.interviews = CalendarPlanner::place(c, kFive);
        QStringList texts;
        for (const CalendarPlanner::Issue& i : CalendarPlanner::issues(c))
            texts << i.text;
        QCOMPARE(texts,
                 (QStringList {QStringLiteral("Rossi Mario (10:45) finisce dopo l'ora di fine della giornata "
                                              "(11:00)."),
                               QStringLiteral("Verdi Anna (11:15) finisce dopo l'ora di fine della giornata "
                                              "(11:00).")}));
        c.dayEnd = QTime(12, 0);
        c.interviews[1].start = QTime(9, 50);
        texts.clear();
        for (const CalendarPlanner::Issue& i : CalendarPlanner::issues(c))
            texts << i.text;
        QCOMPARE(texts,
                 (QStringList {QStringLiteral("Bianchi Luca (09:50) si sovrappone a Neri Carla (10:15)."),
                               QStringLiteral("Bianchi Luca (09:50) cade nella pausa delle 10:00."),
                               QStringLiteral("Neri Carla (10:15) si sovrappone a Bianchi Luca (09:50).")}));
    }

    void problems_data()
    {
        QTest::addColumn<int>("breakage");
        QTest::addColumn<QString>("message");
        QTest::newRow("end before start")
            << 0 << QStringLiteral("L'ora di fine (08:00) non è dopo l'ora di inizio (09:00).");
        QTest::newRow("no length") << 1
                                   << QStringLiteral("La durata di ogni colloquio deve essere fra 1 e 600 minuti.");
        QTest::newRow("break without length") << 2 << QStringLiteral("Una pausa non ha l'ora di inizio o la durata.");
        QTest::newRow("no date") << 3 << QStringLiteral("Indicare la data dei colloqui.");
    }
    void problems()
    {
        QFETCH(int, breakage);
        QFETCH(QString, message);
        SittingCalendar c = morning();
        QVERIFY(c.problems().isEmpty());
        if (breakage == 0)
            c.dayEnd = QTime(8, 0);
        else if (breakage == 1)
            c.minutes = 0;
        else if (breakage == 2)
            c.breaks[0].minutes = 0;
        else
            c.date = QDate();
        QCOMPARE(c.problems(), QStringList {message});
    }

    // Read back by the parser: the times in Rome's summer time, the place
    // with its commas, one event per slot, and the same UIDs when the files
    // are made again later.
    void invitationsReadBack()
    {
        SittingCalendar c = morning();
        c.interviews = CalendarPlanner::place(c, kFive);
        TempProgramFolder folder;
        const QDateTime first(QDate(2027, 3, 1), QTime(8, 0), Qt::UTC);
        folder.write(QStringLiteral("commissione.ics"),
                     IcsCalendar::committeeCalendar(c, QStringLiteral("Istruttore 2027"), first));
        folder.write(QStringLiteral("rossi.ics"),
                     IcsCalendar::invitation(c, c.interviews.at(3), QStringLiteral("Istruttore 2027"), first));
        QString error;
        const QStringList all = parsed(folder.file(QStringLiteral("commissione.ics")), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(all.size(), 5);
        QCOMPARE(all.at(0),
                 QStringLiteral("Istruttore_00202027.vai-4@selvora|2027-03-30T09:00:00+02:00|2027-03-30T09:30:00+02:00|"
                                "Europe/Rome|Colloquio: Àlvaro Pietro|Sala consiliare, piazza Garibaldi 1, Rieti"));
        const QStringList one = parsed(folder.file(QStringLiteral("rossi.ics")), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(one,
                 QStringList {QStringLiteral("Istruttore_00202027.vai-3@selvora|2027-03-30T10:45:00+02:00|"
                                             "2027-03-30T11:15:00+02:00|Europe/Rome|Colloquio - Istruttore "
                                             "2027|Sala consiliare, piazza Garibaldi 1, Rieti")});

        // Made again a week later: only DTSTAMP changes.
        const QByteArray again = IcsCalendar::committeeCalendar(c, QStringLiteral("Istruttore 2027"), first.addDays(7));
        QByteArray before = folder.read(QStringLiteral("commissione.ics"));
        QCOMPARE(before.replace("20270301T080000Z", "20270308T080000Z"), again);
    }

    // The side file: what is written is read back, the same bytes when
    // unchanged; another session's file and a newer version are refused.
    void sideFile()
    {
        TempProgramFolder folder;
        const QString session = folder.file(QStringLiteral("Istruttore 2027.vai"));
        SittingCalendar c = morning();
        c.order = SittingCalendar::Order::DrawnLetter;
        c.letter = QLatin1Char('R');
        c.interviews = CalendarPlanner::place(c, kFive);
        QString error;
        QVERIFY2(CalendarFile::write(session, c, &error), qPrintable(error));
        const QByteArray first = folder.read(QStringLiteral("Istruttore 2027.calendario.json"));
        SittingCalendar back;
        QString problem;
        QCOMPARE(int(CalendarFile::read(session, &back, &problem)), int(CalendarFile::Status::Read));
        QCOMPARE(back.interviews.size(), 5);
        QCOMPARE(back.interviews.at(2).start, QTime(10, 15));
        QCOMPARE(back.letter, QLatin1Char('R'));
        QCOMPARE(CalendarFile::toJson(back), first);

        QCOMPARE(int(CalendarFile::read(folder.file(QStringLiteral("Altra.vai")), &back, &problem)),
                 int(CalendarFile::Status::Missing));
        folder.write(QStringLiteral("Altra.calendario.json"), first);
        QCOMPARE(int(CalendarFile::read(folder.file(QStringLiteral("Altra.vai")), &back, &problem)),
                 int(CalendarFile::Status::Damaged));
        QCOMPARE(problem, QStringLiteral("appartiene alla sessione \"Istruttore 2027.vai\"."));
        QByteArray newer = first;
        newer.replace("\"version\": 2", "\"version\": 4");
        QVERIFY(!CalendarFile::fromJson(newer, &back, &problem));
        QCOMPARE(problem, QStringLiteral("è stato scritto da una versione più recente del programma."));
    }

    // Attendance is kept with its time, survives placing the candidates
    // anew, and a file of the first version (no attendance) is still read.
    void attendance()
    {
        TempProgramFolder folder;
        const QString session = folder.file(QStringLiteral("Istruttore 2027.vai"));
        SittingCalendar c = morning();
        c.interviews = CalendarPlanner::place(c, kFive);
        c.interviews[0].attendance = Attendance::Present;
        c.interviews[0].markedAt = QTime(8, 55);
        c.interviews[1].attendance = Attendance::Absent;
        c.interviews[1].markedAt = QTime(9, 40);
        c.interviews[3].attendance = Attendance::Withdrawn;
        QString error;
        QVERIFY2(CalendarFile::write(session, c, &error), qPrintable(error));
        SittingCalendar back;
        QString problem;
        QCOMPARE(int(CalendarFile::read(session, &back, &problem)), int(CalendarFile::Status::Read));
        QStringList lines;
        for (const CalendarSlot& s : back.interviews)
            lines << s.candidate + QLatin1Char(':') + CalendarPlanner::attendanceLine(s);
        QCOMPARE(lines,
                 (QStringList {QStringLiteral("Àlvaro Pietro:Presente alle 08:55"),
                               QStringLiteral("Bianchi Luca:Assente alle 09:40"), QStringLiteral("Neri Carla:"),
                               QStringLiteral("Rossi Mario:Rinuncia"), QStringLiteral("Verdi Anna:")}));
        // Absences by card, with the reason the rankings print.
        const QHash<qint64, QString> absent = CalendarFile::absences(session);
        QCOMPARE(absent.size(), 2);
        QCOMPARE(absent.value(2), QStringLiteral("assente"));
        QCOMPARE(absent.value(3), QStringLiteral("ha rinunciato"));

        // Placed again in another order: each card keeps its mark.
        c.order = SittingCalendar::Order::CardOrder;
        const QList<CalendarSlot> again =
            CalendarPlanner::keepAttendance(CalendarPlanner::place(c, kFive), c.interviews);
        QCOMPARE(again.at(1).card, qint64(2));
        QCOMPARE(int(again.at(1).attendance), int(Attendance::Absent));
        QCOMPARE(again.at(1).markedAt, QTime(9, 40));
        QCOMPARE(int(again.at(0).attendance), int(Attendance::Unmarked));

        // The first version of the file.
        const QByteArray first = "{\"format\": \"selvora-calendario\", \"version\": 1,"
                                 " \"session\": \"Istruttore 2027.vai\", \"date\": \"2027-03-30\","
                                 " \"place\": \"Sala\", \"start\": \"09:00\", \"minutes\": 30, \"end\": \"\","
                                 " \"breaks\": [], \"order\": \"alfabetico\", \"letter\": \"A\","
                                 " \"interviews\": [{\"card\": 1, \"candidate\": \"Verdi Anna\","
                                 " \"start\": \"09:00\"}]}";
        QVERIFY2(CalendarFile::fromJson(first, &back, &problem), qPrintable(problem));
        QCOMPARE(back.interviews.size(), 1);
        QCOMPARE(int(back.interviews.at(0).attendance), int(Attendance::Unmarked));

        // A mark this program does not know is a damaged file, not a guess.
        QByteArray odd = CalendarFile::toJson(c);
        odd.replace("\"assente\"", "\"forse\"");
        QVERIFY(!CalendarFile::fromJson(odd, &back, &problem));
        QCOMPARE(problem, QStringLiteral("la presenza \"forse\" di Bianchi Luca non è conosciuta."));
        folder.write(QStringLiteral("Istruttore 2027.calendario.json"), odd);
        QVERIFY(CalendarFile::absences(session).isEmpty());
    }

    // Candidates convoked from the archive before they have a card: kept by
    // fiscal code, placed after the cards in card order, with an invitation
    // identifier of their own; the file takes the version that knows them
    // only when it holds some; once the card is made, an absence reaches it.
    void fromTheArchive()
    {
        TempProgramFolder folder;
        const QString session = folder.file(QStringLiteral("Istruttore 2027.vai"));
        TSchedaColloquio later;
        later.Candidato = QStringLiteral("Gialli Ugo");
        later.CodiceFiscale = QStringLiteral("GLLGUO80A01H501X");
        folder.write(QStringLiteral("Istruttore 2027.vai"), TSchedaColloquio().encode() + later.encode());

        SittingCalendar c = morning();
        c.dayEnd = QTime();
        c.order = SittingCalendar::Order::CardOrder;
        QList<CalendarCandidate> people = kFive.mid(0, 2);
        people.prepend({0, QStringLiteral("Gialli Ugo"), QStringLiteral("GLLGUO80A01H501X")});
        c.interviews = CalendarPlanner::place(c, people);
        QCOMPARE(plan(c.interviews), QStringLiteral("09:00 Verdi Anna, 09:30 Bianchi Luca, 10:15 Gialli Ugo"));
        QCOMPARE(CalendarPlanner::slotKey(c.interviews.at(2)), QStringLiteral("cf GLLGUO80A01H501X"));
        QCOMPARE(IcsCalendar::uid(c.session, c.interviews.at(2)),
                 QStringLiteral("Istruttore_00202027.vai-cf-GLLGUO80A01H501X@selvora"));
        QCOMPARE(IcsCalendar::uid(c.session, c.interviews.at(0)), IcsCalendar::uid(c.session, 1));
        c.interviews[2].attendance = Attendance::Absent;
        c.interviews[2].markedAt = QTime(10, 20);

        QString error;
        QVERIFY2(CalendarFile::write(session, c, &error), qPrintable(error));
        const QByteArray bytes = folder.read(QStringLiteral("Istruttore 2027.calendario.json"));
        QVERIFY(bytes.contains("\"version\": 3"));
        QVERIFY(bytes.contains("\"fiscalCode\": \"GLLGUO80A01H501X\""));
        SittingCalendar back;
        QString problem;
        QCOMPARE(int(CalendarFile::read(session, &back, &problem)), int(CalendarFile::Status::Read));
        QCOMPARE(back.interviews.at(2).card, qint64(0));
        QCOMPARE(back.interviews.at(2).fiscalCode, QStringLiteral("GLLGUO80A01H501X"));
        // The card made later, with the same fiscal code, is left out.
        QCOMPARE(CalendarFile::absences(session).value(2), QStringLiteral("assente"));
        QCOMPARE(CalendarFile::absences(session).size(), 1);
        // Placed again: the mark follows the fiscal code.
        const QList<CalendarSlot> again =
            CalendarPlanner::keepAttendance(CalendarPlanner::place(c, people), c.interviews);
        QCOMPARE(int(again.at(2).attendance), int(Attendance::Absent));

        // Without candidates from the archive an older copy can still read it.
        c.interviews.removeLast();
        QVERIFY(CalendarFile::write(session, c, &error));
        QVERIFY(folder.read(QStringLiteral("Istruttore 2027.calendario.json")).contains("\"version\": 2"));

        // A slot with neither card nor fiscal code is damage.
        QByteArray odd = bytes;
        odd.replace("\"fiscalCode\": \"GLLGUO80A01H501X\"", "\"fiscalCode\": \"\"");
        QVERIFY(!CalendarFile::fromJson(odd, &back, &problem));
    }

    // Lines are folded at 75 octets and never inside a UTF-8 character.
    void folding()
    {
        const QString line = QStringLiteral("DESCRIPTION:") + QString(70, QChar(0x00E0));
        const QByteArray bytes = IcsCalendar::folded(line);
        for (const QByteArray& piece : bytes.split('\n')) {
            QVERIFY(piece.size() <= 76); // 75 octets and the CR
            QVERIFY(QString::fromUtf8(piece.trimmed()).indexOf(QChar(0xFFFD)) < 0);
        }
        QByteArray unfolded = bytes;
        unfolded.replace("\r\n ", "");
        QCOMPARE(QString::fromUtf8(unfolded), line + QStringLiteral("\r\n"));
    }
};

SELVORA_CORE_TEST_MAIN(TestSittingCalendar)
#include "tst_sittingcalendar.moc"
