// The statistics of a session and of a competition, read from real files in
// a temporary program folder: a small session worked out by hand, the edge
// cases as one table, damaged side files, and a competition of two tests.
#include "competition/core/CompetitionFile.h"
#include "sessions/core/GridFile.h"
#include "sessions/core/SchedaColloquio.h"
#include "sittings/core/CalendarFile.h"
#include "statistics/core/CompetitionStatistics.h"
#include "statistics/core/SessionStatistics.h"
#include "statistics/core/StatisticsTable.h"
#include "statistics/core/StatisticsText.h"
#include "support/core/CoreTestMain.h"
#include "support/core/TempProgramFolder.h"

namespace {

struct Card
{
    Card(const QString& name, const QString& score, const QString& flag, const QString& date,
         const QString& code = QString())
        : name(name)
        , score(score)
        , flag(flag)
        , date(date)
        , code(code)
    {
    }
    QString name;
    QString score;
    QString flag;
    QString date;
    QString code;
};

void writeSession(const TempProgramFolder& folder, const QString& name, const QList<Card>& cards)
{
    QByteArray bytes;
    for (const Card& c : cards) {
        TSchedaColloquio rec;
        rec.Candidato = c.name;
        rec.CodiceFiscale = c.code;
        rec.Punteggio = c.score;
        rec.Idoneo = c.flag;
        rec.DataColloquio = c.date;
        bytes += rec.encode();
    }
    folder.write(name, bytes);
}

// A calendar with every card, the given ones marked absent ("a") or
// withdrawn ("r"), the others present.
void writeCalendar(const QString& session, int cards, const QMap<int, char>& marks)
{
    SittingCalendar calendar;
    calendar.session = QFileInfo(session).fileName();
    calendar.date = QDate(2027, 3, 10);
    calendar.start = QTime(9, 0);
    QList<CalendarCandidate> candidates;
    for (int i = 1; i <= cards; ++i)
        candidates.append({i, QStringLiteral("Candidato %1").arg(i)});
    calendar.interviews = CalendarPlanner::place(calendar, candidates);
    for (CalendarSlot& s : calendar.interviews) {
        const char m = marks.value(int(s.card), 'p');
        s.attendance = m == 'a' ? Attendance::Absent : m == 'r' ? Attendance::Withdrawn : Attendance::Present;
    }
    QString error;
    QVERIFY2(CalendarFile::write(session, calendar, &error), qPrintable(error));
}

QString counts(const Histogram& h)
{
    QStringList out;
    for (int c : h.counts)
        out << QString::number(c);
    return out.join(QLatin1Char(' '));
}

QString two(double v)
{
    return StatisticsText::decimal(v);
}

const QString kTech = QStringLiteral("Competenze tecniche");
const QString kTalk = QStringLiteral("Comunicazione");
const QString kWill = QStringLiteral("Motivazione");
const QString kGalli = QStringLiteral("Anna Galli");
const QString kRossi = QStringLiteral("Mario Rossi");
const QString kNeri = QStringLiteral("Luca Neri");
const QString kBassi = QStringLiteral("Carla Bassi");

// Valid fiscal codes, so that the competition knows each person by one.
const QString kCodeA = QStringLiteral("RSSMRA80A01H501U");
const QString kCodeB = QStringLiteral("BNCNNA95C41F205F");
const QString kCodeC = QStringLiteral("VRDGLI01T45L219T");
const QString kCodeD = QStringLiteral("BNCMRC90E10H501O");

} // namespace

class TestSessionStatistics : public QObject
{
    Q_OBJECT

private slots:
    // The worked session, eight cards:
    //
    //   card  candidate      score   flag  date         calendar
    //      1  Verdi Anna     24,00   Sì    10/03/2027   present
    //      2  Bianchi Luca   18,50   Sì    10/03/2027   present
    //      3  Russo Paolo    12,00   No    10/03/2027   present
    //      4  Ferri Giulia   (none)  Sì    11/03/2027   absent
    //      5  Costa Marco    27,00   Sì    " 11/3/2027" present (typed so)
    //      6  Greco Sara      0,00   Sì    12/03/2027   withdrawn
    //      7  Conti Elena    (none)  Sì    11/03/2027   present
    //      8  Marino Dario   21,00   Sì    (none)       present
    //
    // Absent: cards 4 and 6. Of the other six, suitable 1 2 5 7 8 (5), not
    // suitable 3 (1), without score 7 (1).
    // Scores counted: 24 18,5 12 27 21, sorted 12 18,5 21 24 27: count 5,
    // sum 102,5, mean 20,5, median (odd count) the third, 21, min 12, max 27.
    // Distances from the mean -8,5 -2 0,5 3,5 6,5, squares 72,25 4 0,25
    // 12,25 42,25, sum 131, over 5 is 26,2, square root 5,1186: "5,12".
    //
    // The grid: three criteria out of 10, weight 1, so its highest total is
    // 30 and the default classes are ten of width 3 from 0. 12 lies on the
    // edge of [12, 15), 21 on [21, 24), 24 on [24, 27), 27 on [27, 30],
    // 18,5 in [18, 21): counts 0 0 0 0 1 0 1 1 1 1.
    // The competition "Selezione 2027" has this session as its written test
    // with pass mark 21: at or above it 21 24 27 (3 of 5, 60%), below 2.
    //
    // Points given (G Galli, R Rossi, N Neri; Bassi is the secretary and
    // her point on card 1 never counts; card 4's points are of an absent
    // candidate and never count either):
    //
    //   Competenze tecniche   card 1   2   3   5   8
    //     G                        8   6   4   9   7   sum 34, mean 6,8
    //     R                       10   8   6  10   9   sum 43, mean 8,6
    //     N                        6   4   5   8   5   sum 28, mean 5,6
    //     card means               8   6   5   9   7   committee 35 / 5 = 7
    //   differences: G -0,2, R +1,6, N -1,4
    //
    //   Comunicazione         card 1   2   3   5   8
    //     G                        7   6   3   8   6   mean 30 / 5 = 6
    //     R                        7   6   4   9   8   mean 34 / 5 = 6,8
    //     N                        7   6   5   7   -   mean 25 / 4 = 6,25
    //     card means               7   6   4   8   7   (card 8: (6 + 8) / 2)
    //   committee over 5 cards 32 / 5 = 6,4: G -0,4, R +0,4; over Neri's
    //   four cards (7 + 6 + 4 + 8) / 4 = 6,25: N 0.
    //
    //   Motivazione           card 1   2   3   5   8
    //     G                        9   8   5  10   9   mean 41 / 5 = 8,2
    //     R                        8   8   5   9   9   mean 39 / 5 = 7,8
    //     N                        4   5   2   8   6   mean 25 / 5 = 5
    //     card means               7   7   4   9   8   committee 35 / 5 = 7
    //   differences: G +1,2, R +0,8, N -2
    //
    // A member is named from a difference of a tenth of the criterion's
    // maximum, 1 point: N on Motivazione 2, R on Competenze tecniche 1,6, N
    // on Competenze tecniche 1,4, G on Motivazione 1,2; the first three are
    // told.
    //
    // Interviews per day (absent cards left out): 10/03/2027 cards 1 2 3,
    // 11/03/2027 cards 5 7; card 8 without a date; 12/03/2027 had only the
    // withdrawn card 6, so it is no day of interviews.
    void workedSession()
    {
        TempProgramFolder folder;
        const QString session = folder.file(QStringLiteral("Colloqui.vai"));
        writeSession(
            folder, QStringLiteral("Colloqui.vai"),
            {{QStringLiteral("Verdi Anna"), QStringLiteral("24,00"), QStringLiteral("Sì"),
              QStringLiteral("10/03/2027")},
             {QStringLiteral("Bianchi Luca"), QStringLiteral("18,50"), QStringLiteral("Sì"),
              QStringLiteral("10/03/2027")},
             {QStringLiteral("Russo Paolo"), QStringLiteral("12,00"), QStringLiteral("No"),
              QStringLiteral("10/03/2027")},
             {QStringLiteral("Ferri Giulia"), QString(), QStringLiteral("Sì"), QStringLiteral("11/03/2027")},
             {QStringLiteral("Costa Marco"), QStringLiteral("27,00"), QStringLiteral("Sì"),
              QStringLiteral(" 11/3/2027")},
             {QStringLiteral("Greco Sara"), QStringLiteral("0,00"), QStringLiteral("Sì"), QStringLiteral("12/03/2027")},
             {QStringLiteral("Conti Elena"), QString(), QStringLiteral("Sì"), QStringLiteral("11/03/2027")},
             {QStringLiteral("Marino Dario"), QStringLiteral("21,00"), QStringLiteral("Sì"), QString()}});
        writeCalendar(session, 8, {{4, 'a'}, {6, 'r'}});

        ScoringGrid grid;
        grid.sessionFile = QStringLiteral("Colloqui.vai");
        grid.criteria = {{kTech, 10.0, 1.0}, {kTalk, 10.0, 1.0}, {kWill, 10.0, 1.0}};
        grid.members = {{kGalli, GridMember::Role::President},
                        {kRossi, GridMember::Role::Member},
                        {kNeri, GridMember::Role::Member},
                        {kBassi, GridMember::Role::Secretary}};
        // criterion -> card -> points of G, R, N (-1: not scored)
        const QMap<QString, QMap<qint64, QList<int>>> points {
            {kTech,
             {{1, {8, 10, 6}}, {2, {6, 8, 4}}, {3, {4, 6, 5}}, {5, {9, 10, 8}}, {8, {7, 9, 5}}, {4, {10, 0, 10}}}},
            {kTalk, {{1, {7, 7, 7}}, {2, {6, 6, 6}}, {3, {3, 4, 5}}, {5, {8, 9, 7}}, {8, {6, 8, -1}}, {4, {0, 0, 0}}}},
            {kWill,
             {{1, {9, 8, 4}}, {2, {8, 8, 5}}, {3, {5, 5, 2}}, {5, {10, 9, 8}}, {8, {9, 9, 6}}, {4, {0, 10, 0}}}}};
        const QStringList voters {kGalli, kRossi, kNeri};
        for (auto c = points.cbegin(); c != points.cend(); ++c)
            for (auto card = c->cbegin(); card != c->cend(); ++card)
                for (int m = 0; m < 3; ++m)
                    if (card->at(m) >= 0)
                        grid.cards[card.key()][voters.at(m)].insert(c.key(), card->at(m));
        grid.cards[1][kBassi].insert(kTech, 0.0);
        QString error;
        QVERIFY2(GridFile::write(session, grid, &error), qPrintable(error));

        Competition competition;
        competition.name = QStringLiteral("Selezione 2027");
        competition.tests = {{QStringLiteral("Colloqui.vai"), CompetitionTest::Role::Written, 3000, 2100, 100}};
        competition.posts = 1;
        competition.preferenceTitles = CompetitionRules::defaultPreferenceTitles();
        QVERIFY2(CompetitionFile::write(CompetitionFile::pathFor(folder.path(), competition.name), competition, &error),
                 qPrintable(error));

        const QByteArray before = folder.read(QStringLiteral("Colloqui.vai"));
        SessionStatistics st = SessionStatistics::read(session);
        QVERIFY2(st.notes.isEmpty(), qPrintable(st.notes.join(QLatin1Char('\n'))));
        // Read only: the session stays byte for byte.
        QCOMPARE(folder.read(QStringLiteral("Colloqui.vai")), before);

        QCOMPARE(st.cards, 8);
        QCOMPARE(st.absent, 2);
        QCOMPARE(st.suitable, 5);
        QCOMPARE(st.notSuitable, 1);
        QCOMPARE(st.withoutScore, 1);
        QCOMPARE(st.unreadableScore, 0);
        QCOMPARE(st.scores, (QList<double> {24.0, 18.5, 12.0, 27.0, 21.0}));
        QCOMPARE(st.summary.count, 5);
        QCOMPARE(st.summary.mean, 20.5);
        QCOMPARE(st.summary.median, 21.0);
        QCOMPARE(st.summary.minimum, 12.0);
        QCOMPARE(st.summary.maximum, 27.0);
        QCOMPARE(two(st.summary.standardDeviation), QStringLiteral("5,12"));
        QVERIFY(qAbs(st.summary.standardDeviation * st.summary.standardDeviation - 26.2) < 1e-9);

        QCOMPARE(st.gridMaximum, 30.0);
        QCOMPARE(st.defaultClasses.start, 0.0);
        QCOMPARE(st.defaultClasses.width, 3.0);
        QCOMPARE(st.defaultClasses.count, 10);
        QCOMPARE(counts(st.histogram), QStringLiteral("0 0 0 0 1 0 1 1 1 1"));
        QCOMPARE(st.histogram.below, 0);
        QCOMPARE(st.histogram.above, 0);
        QVERIFY(st.defaultPassMark.has_value());
        QCOMPARE(*st.defaultPassMark, 21.0);
        QCOMPARE(st.passMarkSource, QStringLiteral("concorso «Selezione 2027», prova scritta"));
        QCOMPARE(st.histogram.atOrAbovePassMark, 3);
        QCOMPARE(st.histogram.belowPassMark, 2);

        QVERIFY(st.gridRead);
        QCOMPARE(st.members.criteria.size(), 3);
        QCOMPARE(st.members.criteria.at(0).mean, 7.0);
        QCOMPARE(st.members.criteria.at(1).mean, 6.4);
        QCOMPARE(st.members.criteria.at(2).mean, 7.0);
        // Nine pairs, no secretary among them.
        QCOMPARE(st.members.means.size(), 9);
        QStringList pairs;
        for (const MemberCriterionMean& m : st.members.means)
            pairs << QStringLiteral("%1/%2 %3 %4 %5 %6")
                         .arg(m.criterion.left(4), m.member.section(QLatin1Char(' '), 1), two(m.memberMean),
                              two(m.committeeMean), two(m.difference()))
                         .arg(m.cards);
        QCOMPARE(
            pairs,
            (QStringList {QStringLiteral("Comp/Galli 6,80 7,00 -0,20 5"), QStringLiteral("Comp/Rossi 8,60 7,00 1,60 5"),
                          QStringLiteral("Comp/Neri 5,60 7,00 -1,40 5"), QStringLiteral("Comu/Galli 6,00 6,40 -0,40 5"),
                          QStringLiteral("Comu/Rossi 6,80 6,40 0,40 5"), QStringLiteral("Comu/Neri 6,25 6,25 0,00 4"),
                          QStringLiteral("Moti/Galli 8,20 7,00 1,20 5"), QStringLiteral("Moti/Rossi 7,80 7,00 0,80 5"),
                          QStringLiteral("Moti/Neri 5,00 7,00 -2,00 5")}));
        QCOMPARE(st.members.sentences,
                 (QStringList {
                     QStringLiteral("Luca Neri assegna in media 2 punti in meno della commissione su «Motivazione»."),
                     QStringLiteral(
                         "Mario Rossi assegna in media 1,6 punti in più della commissione su «Competenze tecniche»."),
                     QStringLiteral(
                         "Luca Neri assegna in media 1,4 punti in meno della commissione su «Competenze tecniche».")}));

        QCOMPARE(st.days.size(), 2);
        QCOMPARE(st.days.at(0).date, QDate(2027, 3, 10));
        QCOMPARE(st.days.at(0).interviews, 3);
        QCOMPARE(st.days.at(1).date, QDate(2027, 3, 11));
        QCOMPARE(st.days.at(1).interviews, 2);
        QCOMPARE(st.withoutDate, 1);

        // The same numbers in the table the window and the print show.
        const QStringList text = StatisticsTable::text(StatisticsTable::session(st));
        for (const QString& expected :
             {QStringLiteral("Sessione «Colloqui.vai»"),
              QStringLiteral("Schede: 8"),
              QStringLiteral("Idonei: 5"),
              QStringLiteral("Non idonei: 1"),
              QStringLiteral("Assenti o rinunciatari: 2"),
              QStringLiteral("Senza punteggio: 1"),
              QStringLiteral("Punteggi contati: 5"),
              QStringLiteral("Media: 20,50"),
              QStringLiteral("Mediana: 21,00"),
              QStringLiteral("Punteggio minimo: 12,00"),
              QStringLiteral("Punteggio massimo: 27,00"),
              QStringLiteral("Deviazione standard (scarto quadratico medio, sulla popolazione): 5,12"),
              QStringLiteral("Classi: 10 classi di ampiezza 3 da 0"),
              QStringLiteral("Punteggi da 0 a meno di 3: 0"),
              QStringLiteral("Punteggi da 12 a meno di 15: 1"),
              QStringLiteral("Punteggi da 27 a 30: 1"),
              QStringLiteral("Soglia di idoneità: 21,00"),
              QStringLiteral("Punteggi pari o superiori alla soglia: 3 (60%)"),
              QStringLiteral("Punteggi sotto la soglia: 2"),
              QStringLiteral("Soglia presa da: concorso «Selezione 2027», prova scritta"),
              QStringLiteral("«Competenze tecniche», media della commissione: 7,00 su 10 (5 schede)"),
              QStringLiteral("«Competenze tecniche», Mario Rossi: 8,60, commissione 7,00, differenza +1,60 (5 schede)"),
              QStringLiteral("«Comunicazione», Luca Neri: 6,25, commissione 6,25, differenza 0,00 (4 schede)"),
              QStringLiteral("Commissione: Luca Neri assegna in media 2 punti in meno della commissione su "
                             "«Motivazione»."),
              QStringLiteral("10/03/2027: 3"),
              QStringLiteral("11/03/2027: 2"),
              QStringLiteral("Senza data del colloquio: 1")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral("\n---\n") + text.join('\n')));
        QVERIFY(!text.join('\n').contains(kBassi));

        // A pass mark typed by the user: 18,50 is reached by 18,5 itself.
        st.choose({std::nullopt, true, 18.5});
        QCOMPARE(st.histogram.atOrAbovePassMark, 4);
        QCOMPARE(st.histogram.belowPassMark, 1);
        // No pass mark at all.
        st.choose({std::nullopt, true, std::nullopt});
        QVERIFY(!st.histogram.passMark.has_value());
        QCOMPARE(st.histogram.atOrAbovePassMark, 0);
        QVERIFY(StatisticsTable::text(StatisticsTable::session(st))
                    .contains(QStringLiteral("Soglia di idoneità: nessuna")));
        // Classes of the user's: [10, 15) 12; [15, 20) 18,5; [20, 25] 21 24;
        // 27 above them.
        HistogramClasses mine;
        mine.start = 10;
        mine.width = 5;
        mine.count = 3;
        st.choose({mine, false, std::nullopt});
        QCOMPARE(counts(st.histogram), QStringLiteral("1 1 2"));
        QCOMPARE(st.histogram.below, 0);
        QCOMPARE(st.histogram.above, 1);
        QCOMPARE(st.histogram.atOrAbovePassMark, 3); // the default mark again
        QVERIFY(StatisticsTable::text(StatisticsTable::session(st))
                    .contains(QStringLiteral("Punteggi sopra 25 (fuori dalle classi): 1")));
        // The same choices in one call give the same histogram.
        const SessionStatistics again = SessionStatistics::read(session, {mine, false, std::nullopt});
        QCOMPARE(counts(again.histogram), QStringLiteral("1 1 2"));
    }

    // Sessions without side files, each row one kind of score list.
    void edgeCases_data()
    {
        QTest::addColumn<QStringList>("scores"); // the score fields, one card each
        QTest::addColumn<QString>("classes"); // "start width count", empty for the default
        QTest::addColumn<QString>("summary"); // count mean median min max deviation
        QTest::addColumn<QString>("classCounts");
        QTest::addColumn<int>("below");
        QTest::addColumn<int>("above");
        QTest::addColumn<int>("without");
        QTest::addColumn<int>("unreadable");

        // No cards: nothing counted, ten classes of 1 from 0 to 10.
        QTest::newRow("empty session") << QStringList() << ""
                                       << "0 0,00 0,00 0,00 0,00 0,00"
                                       << "0 0 0 0 0 0 0 0 0 0" << 0 << 0 << 0 << 0;
        // One card: 7,5 is every statistic, no spread; 7,5 up to 10, width 1.
        QTest::newRow("one card") << QStringList {"7,50"} << ""
                                  << "1 7,50 7,50 7,50 7,50 0,00"
                                  << "0 0 0 0 0 0 0 1 0 0" << 0 << 0 << 0 << 0;
        // Three equal scores: the deviation is exactly 0 (a sum of three
        // 0,1 would not give 0,3 exactly); the highest 0,1 rounds up to 10.
        QTest::newRow("all equal") << QStringList {"0,10", "0,10", "0,10"} << ""
                                   << "3 0,10 0,10 0,10 0,10 0,00"
                                   << "3 0 0 0 0 0 0 0 0 0" << 0 << 0 << 0 << 0;
        // Even count: median (20 + 30) / 2 = 25, mean 101 / 4 = 25,25;
        // distances -15,25 -5,25 4,75 15,75, squares 232,5625 27,5625
        // 22,5625 248,0625, sum 530,75, over 4 is 132,6875, root 11,519.
        // Highest 41 rounds up to 50: classes of 5.
        QTest::newRow("even count") << QStringList {"10,00", "20,00", "30,00", "41,00"} << ""
                                    << "4 25,25 25,00 10,00 41,00 11,52"
                                    << "0 0 1 0 1 0 1 0 1 0" << 0 << 0 << 0 << 0;
        // Eight classes of 0,2 from 0 to 1,6: 1,2 lies on the edge 6 x 0,2
        // (1,2 / 0,2 is 5,999999999999999 in binary) and opens the seventh
        // class; 1,6 is the last edge and falls in the last class; 1,61
        // and -1 lie outside. Mean (1,2 + 1,6 + 1,61 - 1) / 4 = 3,41 / 4 =
        // 0,8525, median (1,2 + 1,6) / 2 = 1,4; squared distances 0,1208
        // 0,5588 0,5738 3,4318, sum 4,6851, over 4 is 1,1713, root 1,0823.
        QTest::newRow("class edges") << QStringList {"1,20", "1,60", "1,61", "-1"} << "0 0,2 8"
                                     << "4 0,85 1,40 -1,00 1,61 1,08"
                                     << "0 0 0 0 0 0 1 1" << 1 << 1 << 0 << 0;
        // Decimal comma, a point in its place, blanks: 12,75 12,25 8,5,
        // mean 33,5 / 3 = 11,1667, median 12,25, deviation 1,8966.
        QTest::newRow("comma decimals") << QStringList {"12,75", "12.25", " 8,5 "} << "0 5 3"
                                        << "3 11,17 12,25 8,50 12,75 1,90"
                                        << "0 1 2" << 0 << 0 << 0 << 0;
        // Texts that are no number are counted apart, never as 0.
        QTest::newRow("malformed scores") << QStringList {"12,5x", "abc", "", "1,2,3", "20,00"} << ""
                                          << "1 20,00 20,00 20,00 20,00 0,00"
                                          << "0 0 0 0 0 0 0 0 0 1" << 0 << 0 << 1 << 3;
    }

    void edgeCases()
    {
        QFETCH(QStringList, scores);
        QFETCH(QString, classes);
        QFETCH(QString, summary);
        QFETCH(QString, classCounts);
        QFETCH(int, below);
        QFETCH(int, above);
        QFETCH(int, without);
        QFETCH(int, unreadable);

        TempProgramFolder folder;
        QList<Card> cards;
        for (const QString& s : scores)
            cards.append({QStringLiteral("Candidato"), s, QStringLiteral("Sì"), QStringLiteral("01/02/2027")});
        writeSession(folder, QStringLiteral("S.vai"), cards);
        HistogramChoices choices;
        if (!classes.isEmpty()) {
            const QStringList p = classes.split(QLatin1Char(' '));
            HistogramClasses c;
            QVERIFY(StatisticsText::parse(p.at(0), &c.start));
            QVERIFY(StatisticsText::parse(p.at(1), &c.width));
            c.count = p.at(2).toInt();
            choices.classes = c;
        }
        const SessionStatistics st = SessionStatistics::read(folder.file(QStringLiteral("S.vai")), choices);
        const ScoreSummary& s = st.summary;
        QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(s.count)
                     .arg(two(s.mean), two(s.median), two(s.minimum), two(s.maximum), two(s.standardDeviation)),
                 summary);
        if (summary.endsWith(QStringLiteral(" 0,00")))
            QCOMPARE(s.standardDeviation, 0.0);
        QCOMPARE(counts(st.histogram), classCounts);
        QCOMPARE(st.histogram.below, below);
        QCOMPARE(st.histogram.above, above);
        QCOMPARE(st.withoutScore, without);
        QCOMPARE(st.unreadableScore, unreadable);
        QCOMPARE(st.cards, int(scores.size()));
        QCOMPARE(st.withoutDate, 0);
        // No side files: both are named as missing, the numbers still come.
        QCOMPARE(st.notes,
                 (QStringList {QStringLiteral("La sessione non ha un calendario dei colloqui: nessun candidato risulta "
                                              "assente o rinunciatario."),
                               QStringLiteral("La sessione non ha una griglia di valutazione: mancano le medie dei "
                                              "membri della commissione per criterio.")}));
        QVERIFY(st.members.sentences.isEmpty());
        QVERIFY(!st.defaultPassMark.has_value());
    }

    // Side files that cannot be used: the Italian message, and every number
    // the session file gives by itself.
    void damagedSideFiles_data()
    {
        QTest::addColumn<bool>("withSession");
        QTest::addColumn<QByteArray>("gridBytes"); // empty: no file
        QTest::addColumn<QByteArray>("calendarBytes");
        QTest::addColumn<QStringList>("notes");

        ScoringGrid other;
        other.sessionFile = QStringLiteral("Altro.vai");
        other.criteria = {{kTech, 10.0, 1.0}};
        other.members = {{kGalli, GridMember::Role::President}};

        const QString gridBroken =
            QStringLiteral("Il file della griglia di valutazione «S.griglia.json» non può essere usato: il testo non è "
                           "leggibile");
        const QString calendarBroken =
            QStringLiteral("Il file del calendario «S.calendario.json» non può essere usato: il testo non è leggibile");
        QTest::newRow("grid not JSON") << true << QByteArray("{ rotto") << QByteArray()
                                       << QStringList {QStringLiteral("nessun candidato risulta assente"), gridBroken,
                                                       QStringLiteral("Mancano le medie dei membri")};
        QTest::newRow("calendar not JSON")
            << true << QByteArray() << QByteArray("[[[")
            << QStringList {calendarBroken, QStringLiteral("Le assenze non sono contate."),
                            QStringLiteral("La sessione non ha una griglia di valutazione")};
        QTest::newRow("both damaged") << true << QByteArray("null") << QByteArray("{}")
                                      << QStringList {QStringLiteral("Il file del calendario «S.calendario.json» non "
                                                                     "può essere usato"),
                                                      QStringLiteral("Il file della griglia di valutazione "
                                                                     "«S.griglia.json» non può essere usato")};
        QTest::newRow("another session's grid")
            << true << other.toJson() << QByteArray()
            << QStringList {QStringLiteral("«S.griglia.json» non può essere usato: appartiene alla sessione")};
        QTest::newRow("no session file") << false << QByteArray() << QByteArray()
                                         << QStringList {QStringLiteral(
                                                "La sessione «S.vai» non si trova: non ci sono schede da contare.")};
    }

    void damagedSideFiles()
    {
        QFETCH(bool, withSession);
        QFETCH(QByteArray, gridBytes);
        QFETCH(QByteArray, calendarBytes);
        QFETCH(QStringList, notes);

        TempProgramFolder folder;
        if (withSession)
            writeSession(
                folder, QStringLiteral("S.vai"),
                {{QStringLiteral("Uno"), QStringLiteral("20,00"), QStringLiteral("Sì"), QStringLiteral("01/02/2027")},
                 {QStringLiteral("Due"), QStringLiteral("10,00"), QStringLiteral("No"), QStringLiteral("01/02/2027")}});
        if (!gridBytes.isEmpty())
            folder.write(QStringLiteral("S.griglia.json"), gridBytes);
        if (!calendarBytes.isEmpty())
            folder.write(QStringLiteral("S.calendario.json"), calendarBytes);
        const QMap<QString, QByteArray> before = folder.contents();

        const SessionStatistics st = SessionStatistics::read(folder.file(QStringLiteral("S.vai")));
        const QString all = st.notes.join(QLatin1Char('\n'));
        for (const QString& n : notes)
            QVERIFY2(all.contains(n), qPrintable(n + QStringLiteral("\n---\n") + all));
        QVERIFY(!st.gridRead);
        QCOMPARE(st.absent, 0);
        // Nothing written, nothing created, nothing set aside.
        QCOMPARE(folder.contents(), before);
        const QStringList text = StatisticsTable::text(StatisticsTable::session(st));
        for (const QString& n : st.notes)
            QVERIFY(text.contains(QStringLiteral("Avviso: ") + n));
        if (withSession) {
            QCOMPARE(st.cards, 2);
            QCOMPARE(st.summary.count, 2);
            QCOMPARE(st.summary.mean, 15.0);
            QCOMPARE(st.suitable, 1);
            QCOMPARE(st.notSuitable, 1);
            QCOMPARE(st.days.size(), 1);
            QCOMPARE(st.days.at(0).interviews, 2);
        } else {
            QCOMPARE(st.cards, 0);
            QVERIFY(!QFile::exists(folder.file(QStringLiteral("S.vai"))));
        }
    }

    // Nobody differs by a tenth of a criterion's maximum: it is said so,
    // and no member is named.
    void nobodyDiffers()
    {
        ScoringGrid grid;
        grid.criteria = {{kTech, 20.0, 1.0}};
        grid.members = {{kGalli, GridMember::Role::President}, {kRossi, GridMember::Role::Member}};
        // Card means 15 and 12; Galli 15,9 and 12,9 (mean 14,4), Rossi 14,1
        // and 11,1 (12,6): both differ by 0,9 from 13,5, less than 2.
        grid.cards[1][kGalli].insert(kTech, 15.9);
        grid.cards[1][kRossi].insert(kTech, 14.1);
        grid.cards[2][kGalli].insert(kTech, 12.9);
        grid.cards[2][kRossi].insert(kTech, 11.1);
        MemberDeviations d = MemberDeviations::of(grid, {1, 2});
        QVERIFY(d.notable.isEmpty());
        QCOMPARE(d.sentences,
                 QStringList {QStringLiteral("Nessun membro si discosta dalla media della commissione di almeno il 10% "
                                             "del punteggio massimo su alcun criterio.")});
        // A lower threshold names both, the larger first (equal: grid order).
        d = MemberDeviations::of(grid, {1, 2}, 0.04);
        QCOMPARE(d.notable.size(), 2);
        QCOMPARE(d.sentences.at(0),
                 QStringLiteral("Anna Galli assegna in media 0,9 punti in più della commissione su «Competenze "
                                "tecniche»."));
        // Only card 2 asked: the others' cards are no part of it.
        d = MemberDeviations::of(grid, {2});
        QCOMPARE(d.criteria.at(0).mean, 12.0);
        // No scores: nothing to say at all.
        QVERIFY(MemberDeviations::of(grid, {}).sentences.isEmpty());
    }

    void numberText_data()
    {
        QTest::addColumn<QString>("got");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two decimals") << StatisticsText::decimal(12.5) << "12,50";
        QTest::newRow("no minus zero") << StatisticsText::decimal(-0.001) << "0,00";
        QTest::newRow("negative") << StatisticsText::decimal(-1.25, 1) << "-1,3";
        QTest::newRow("brief") << StatisticsText::brief(1.80) << "1,8";
        QTest::newRow("brief whole") << StatisticsText::brief(30.0) << "30";
        QTest::newRow("one point") << StatisticsText::points(-1.04) << "1 punto";
        QTest::newRow("points") << StatisticsText::points(1.75) << "1,8 punti";
        QTest::newRow("percent") << StatisticsText::percent(1, 3) << "33,3%";
        QTest::newRow("percent of none") << StatisticsText::percent(0, 0) << "0%";
    }

    void numberText()
    {
        QFETCH(QString, got);
        QFETCH(QString, expected);
        QCOMPARE(got, expected);
    }

    void typedNumbers()
    {
        double v = 0;
        QVERIFY(StatisticsText::parse(QStringLiteral(" 18,5 "), &v));
        QCOMPARE(v, 18.5);
        QVERIFY(StatisticsText::parse(QStringLiteral("18.5"), &v));
        QCOMPARE(v, 18.5);
        QVERIFY(!StatisticsText::parse(QStringLiteral("18,5.1"), &v));
        QVERIFY(!StatisticsText::parse(QStringLiteral("diciotto"), &v));
        HistogramClasses c;
        c.width = 0;
        QVERIFY(!c.problem().isEmpty());
        // Classes that cannot be used count nothing, the pass mark still does.
        const Histogram h = Histogram::build({1.0, 5.0}, c, 2.0);
        QVERIFY(h.counts.isEmpty());
        QCOMPARE(h.atOrAbovePassMark, 1);
        c.width = 1;
        c.count = HistogramClasses::MaximumCount + 1;
        QVERIFY(!c.problem().isEmpty());
    }

    // A competition of a written and an oral test, pass mark 21 of 30 each,
    // the usual rule (the written score plus the oral one):
    //
    //   person  written  oral      final   outcome
    //   A         27      24        51     admitted
    //   B         21      21        42     admitted
    //   C         18      25        43     not admitted (18 < 21)
    //   D         25      absent     -     not admitted, left out
    //
    // Final scores 51 43 42: mean 136 / 3 = 45,333, median 43, deviation
    // sqrt(((51 - 45,333)² + (43 - 45,333)² + (42 - 45,333)²) / 3)
    // = sqrt(48,667 / 3) = 4,0277. Highest final score 30 + 30 = 60: ten
    // classes of 6; 42 and 43 in [42, 48), 51 in [48, 54). Default pass mark
    // 21 + 21 = 42, reached by all three (42 exactly).
    // Written test: 27 21 18 25, mean 22,75, median 23, 3 at or above 21.
    // Oral test: D absent; 24 21 25, mean 23,333, median 24, all 3 reach 21.
    void competition()
    {
        TempProgramFolder folder;
        writeSession(folder, QStringLiteral("Scritto.vai"),
                     {{QStringLiteral("ALFA ANNA"), QStringLiteral("27,00"), {}, {}, kCodeA},
                      {QStringLiteral("BETA BRUNO"), QStringLiteral("21,00"), {}, {}, kCodeB},
                      {QStringLiteral("GAMMA CARLA"), QStringLiteral("18,00"), {}, {}, kCodeC},
                      {QStringLiteral("DELTA DARIO"), QStringLiteral("25,00"), {}, {}, kCodeD}});
        writeSession(folder, QStringLiteral("Orale.vai"),
                     {{QStringLiteral("ALFA ANNA"), QStringLiteral("24,00"), {}, {}, kCodeA},
                      {QStringLiteral("BETA BRUNO"), QStringLiteral("21,00"), {}, {}, kCodeB},
                      {QStringLiteral("GAMMA CARLA"), QStringLiteral("25,00"), {}, {}, kCodeC},
                      {QStringLiteral("DELTA DARIO"), QString(), {}, {}, kCodeD}});
        writeCalendar(folder.file(QStringLiteral("Orale.vai")), 4, {{4, 'a'}});

        Competition c;
        c.name = QStringLiteral("Istruttori 2027");
        c.tests = {{QStringLiteral("Scritto.vai"), CompetitionTest::Role::Written, 3000, 2100, 100},
                   {QStringLiteral("Orale.vai"), CompetitionTest::Role::Oral, 3000, 2100, 100}};
        c.posts = 1;
        c.preferenceTitles = CompetitionRules::defaultPreferenceTitles();
        QString error;
        QVERIFY2(CompetitionFile::write(CompetitionFile::pathFor(folder.path(), c.name), c, &error), qPrintable(error));

        const QDate today(2027, 6, 1);
        CompetitionStatistics st = CompetitionStatistics::read(
            folder.path(), c.name, folder.file(QStringLiteral("Archivio_Candidati.pro")), today);
        QVERIFY2(st.notes.isEmpty(), qPrintable(st.notes.join('\n')));
        QVERIFY(st.ranked);
        QCOMPARE(st.people, 4);
        QCOMPARE(st.admitted, 2);
        QCOMPARE(st.notAdmitted, 2);
        QCOMPARE(st.missingTest, 1);
        QCOMPARE(st.finalScores, (QList<double> {51.0, 43.0, 42.0}));
        QCOMPARE(two(st.summary.mean), QStringLiteral("45,33"));
        QCOMPARE(st.summary.median, 43.0);
        QCOMPARE(st.summary.minimum, 42.0);
        QCOMPARE(st.summary.maximum, 51.0);
        QCOMPARE(two(st.summary.standardDeviation), QStringLiteral("4,03"));
        QCOMPARE(st.finalMaximum, 60.0);
        QCOMPARE(st.defaultClasses.width, 6.0);
        QCOMPARE(counts(st.histogram), QStringLiteral("0 0 0 0 0 0 0 2 1 0"));
        QVERIFY(st.defaultPassMark.has_value());
        QCOMPARE(*st.defaultPassMark, 42.0);
        QCOMPARE(st.histogram.atOrAbovePassMark, 3);

        QCOMPARE(st.tests.size(), 2);
        const TestStatistics& written = st.tests.at(0);
        QCOMPARE(written.label, QStringLiteral("Prova scritta «Scritto.vai»"));
        QCOMPARE(written.summary.count, 4);
        QCOMPARE(written.summary.mean, 22.75);
        QCOMPARE(written.summary.median, 23.0);
        QCOMPARE(written.histogram.classes.width, 3.0);
        QCOMPARE(written.histogram.atOrAbovePassMark, 3);
        const TestStatistics& oral = st.tests.at(1);
        QCOMPARE(oral.absent, 1);
        QCOMPARE(oral.withoutScore, 0);
        QCOMPARE(oral.summary.count, 3);
        QCOMPARE(two(oral.summary.mean), QStringLiteral("23,33"));
        QCOMPARE(oral.summary.median, 24.0);
        QCOMPARE(oral.histogram.atOrAbovePassMark, 3);

        const QStringList text = StatisticsTable::text(StatisticsTable::competition(st));
        for (const QString& expected :
             {QStringLiteral("Concorso «Istruttori 2027»"), QStringLiteral("Ammessi: 2"),
              QStringLiteral("Non ammessi: 2"), QStringLiteral("Assenti a una prova (fuori dai punteggi finali): 1"),
              QStringLiteral("Media: 45,33"), QStringLiteral("Punteggi da 42 a meno di 48: 2"),
              QStringLiteral("Soglia di idoneità: 42,00"),
              QStringLiteral("Punteggi pari o superiori alla soglia: 3 (100%)"),
              QStringLiteral("Prova orale «Orale.vai»"), QStringLiteral("Media: 23,33")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral("\n---\n") + text.join('\n')));

        // A user's mark on the final scores: 43 and above.
        st.choose({std::nullopt, true, 43.0});
        QCOMPARE(st.histogram.atOrAbovePassMark, 2);

        // A score above its test's maximum stops the ranking: the reason is
        // given and each test is still counted.
        writeSession(folder, QStringLiteral("Scritto.vai"),
                     {{QStringLiteral("ALFA ANNA"), QStringLiteral("31,00"), {}, {}, kCodeA}});
        st = CompetitionStatistics::read(folder.path(), c.name, QString(), today);
        QVERIFY(!st.ranked);
        QVERIFY(st.notes.join('\n').contains(QStringLiteral("più del massimo della prova")));
        QCOMPARE(st.tests.at(0).summary.count, 1);
        // 31 is above the test's maximum, so the default classes reach the
        // highest score rounded up, 40, rather than leave it out.
        QCOMPARE(st.tests.at(0).histogram.classes.width, 4.0);
        QCOMPARE(counts(st.tests.at(0).histogram), QStringLiteral("0 0 0 0 0 0 0 1 0 0"));
        QCOMPARE(st.tests.at(1).summary.count, 3);

        // A competition that is not there.
        st = CompetitionStatistics::read(folder.path(), QStringLiteral("Nessuno"), QString(), today);
        QCOMPARE(st.notes,
                 QStringList {QStringLiteral("Il concorso «Nessuno» non si trova nella cartella del programma.")});
    }
};

SELVORA_CORE_TEST_MAIN(TestSessionStatistics)
#include "tst_sessionstatistics.moc"
