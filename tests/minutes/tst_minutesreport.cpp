// The minutes of a sitting against the session's own files: the draft takes
// the day from the calendar and the committee from the grid; the printed
// minutes carry the grid's criteria, each candidate's attendance and the
// score on the card, the ranking when the sitting approves it, and the
// fingerprints of the files, read back from the PDF/A with real readers.
// The side file keeps every sitting, refuses damage and never loses one.
#include "base/core/Clock.h"
#include "minutes/core/MinutesFile.h"
#include "minutes/core/MinutesReport.h"
#include "output/core/Letterhead.h"
#include "report/core/ReportFonts.h"
#include "sessions/core/SchedaColloquio.h"
#include "sittings/core/CalendarFile.h"
#include "support/core/CoreTestMain.h"
#include "support/core/PdfText.h"
#include "support/core/TempProgramFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace {

struct Person
{
    QString name;
    QString score;
    bool suitable;
    Attendance attendance;
};

const QList<Person> kPeople {
    {QStringLiteral("Verdi Anna"), QStringLiteral("27,50"), true, Attendance::Present},
    {QStringLiteral("Bianchi Luca"), QStringLiteral("0,00"), true, Attendance::Absent},
    {QStringLiteral("Rossi Mario"), QStringLiteral("24,00"), true, Attendance::Present},
    {QStringLiteral("Neri Paola"), QStringLiteral("0,00"), true, Attendance::Withdrawn},
    {QStringLiteral("Gialli Ugo"), QStringLiteral("12,00"), false, Attendance::Present},
};

} // namespace

class TestMinutesReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_folder;

    QString session() const { return m_folder->file(QStringLiteral("Istruttore.vai")); }

private slots:
    void initTestCase() { ReportFonts::install(); }

    void init()
    {
        Clock::setToday(QDate(2027, 3, 30));
        m_folder = std::make_unique<TempProgramFolder>();
        QByteArray cards;
        for (const Person& p : kPeople) {
            TSchedaColloquio c;
            c.Candidato = p.name;
            c.Punteggio = p.score;
            c.Idoneo = p.suitable ? QStringLiteral("Sì") : QStringLiteral("No");
            cards += c.encode();
        }
        m_folder->write(QStringLiteral("Istruttore.vai"), cards);

        ScoringGrid grid;
        grid.sessionFile = QStringLiteral("Istruttore.vai");
        grid.criteria = {{QStringLiteral("Conoscenze tecniche"), 20, 1}, {QStringLiteral("Esperienza"), 10, 0.5}};
        grid.members = {{QStringLiteral("Dott.ssa Carla Fermi"), GridMember::Role::President},
                        {QStringLiteral("Ing. Bruno Volta"), GridMember::Role::Member},
                        {QStringLiteral("Sig. Dario Galvani"), GridMember::Role::Secretary}};
        QString error;
        QVERIFY2(GridFile::write(session(), grid, &error), qPrintable(error));

        SittingCalendar c;
        c.session = QStringLiteral("Istruttore.vai");
        c.date = QDate(2027, 3, 30);
        c.place = QStringLiteral("Sala consiliare");
        c.start = QTime(9, 0);
        c.minutes = 30;
        for (int i = 0; i < kPeople.size(); ++i) {
            CalendarSlot s;
            s.card = i + 1;
            s.candidate = kPeople.at(i).name;
            s.start = QTime(9, 0).addSecs(i * 1800);
            s.attendance = kPeople.at(i).attendance;
            s.markedAt = s.start.addSecs(120);
            c.interviews << s;
        }
        QVERIFY2(CalendarFile::write(session(), c, &error), qPrintable(error));
    }
    void cleanup()
    {
        m_folder.reset();
        Clock::setToday(QDate());
    }

    void draftFromTheFiles()
    {
        const MinutesSources sources = MinutesReport::read(session(), QStringLiteral("Istruttore"));
        QVERIFY(sources.problems.isEmpty());
        const SittingMinutes m = MinutesReport::draft(sources, 1, QDate(2027, 3, 1));
        QCOMPARE(m.date, QDate(2027, 3, 30));
        QCOMPARE(m.place, QStringLiteral("Sala consiliare"));
        QCOMPARE(m.start, QTime(9, 0));
        QCOMPARE(m.end, QTime(11, 30)); // the last interview at 11:00, 30 minutes
        QCOMPARE(m.members.size(), 3);
        QCOMPARE(m.members.at(2).role, GridMember::Role::Secretary);
        QVERIFY(m.problems().isEmpty());
    }

    void problems_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<bool>("anyPresent");
        QTest::addColumn<QString>("problem");
        QTest::newRow("end before start")
            << QTime(10, 0) << QTime(9, 30) << true
            << QStringLiteral("L'ora di chiusura (09:30) non è dopo l'ora di apertura (10:00).");
        QTest::newRow("no end") << QTime(10, 0) << QTime() << true
                                << QStringLiteral("Scrivere l'ora di chiusura della seduta nella forma hh:mm "
                                                  "(per esempio 13:00).");
        QTest::newRow("nobody there") << QTime(10, 0) << QTime(11, 0) << false
                                      << QStringLiteral(
                                             "Indicare almeno un componente della commissione presente alla seduta.");
    }
    void problems()
    {
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(bool, anyPresent);
        QFETCH(QString, problem);
        SittingMinutes m;
        m.date = QDate(2027, 3, 30);
        m.place = QStringLiteral("Sala");
        m.start = start;
        m.end = end;
        m.members = {{QStringLiteral("A"), GridMember::Role::President, anyPresent}};
        QCOMPARE(m.problems(), QStringList {problem});
    }

    // What the minutes say agrees with the session file and the grid.
    void agreesWithTheFiles()
    {
        const MinutesSources sources = MinutesReport::read(session(), QStringLiteral("Istruttore"));
        SittingMinutes m = MinutesReport::draft(sources, 1, Clock::today());
        m.members[1].present = false;
        m.notes = QStringLiteral("Primo paragrafo.\n\nSecondo paragrafo, dopo una riga vuota.");
        m.closesRanking = true;
        const QStringList lines = MinutesReport::bodyLines(m, sources, Clock::today());
        const QString text = lines.join(QLatin1Char('\n'));

        QVERIFY(text.contains(QStringLiteral("Sono assenti: Ing. Bruno Volta (componente).")));
        QVERIFY(!text.contains(QStringLiteral("Ing. Bruno Volta (componente)") + QString(27, QLatin1Char(' ')) +
                               QStringLiteral("firma")));
        for (const GridCriterion& c : sources.grid.criteria) {
            const QString line =
                *std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(c.name); });
            QVERIFY2(line.simplified().endsWith(GridMath::scoreText(c.maxPoints) + QLatin1Char(' ') +
                                                GridMath::scoreText(c.weight)),
                     qPrintable(line));
        }
        // Each candidate with the attendance of the calendar and, when they
        // came, the score and suitability of their card.
        for (int i = 0; i < kPeople.size(); ++i) {
            const Person& p = kPeople.at(i);
            const auto found = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
                return l.startsWith(QTime(9, 0).addSecs(i * 1800).toString(QStringLiteral("HH:mm")));
            });
            QVERIFY(found != lines.end());
            const QString line = found->simplified();
            QVERIFY2(line.contains(p.name), qPrintable(line));
            switch (p.attendance) {
            case Attendance::Present:
                QVERIFY2(line.endsWith(p.score + (p.suitable ? QStringLiteral(" Sì") : QStringLiteral(" No"))),
                         qPrintable(line));
                break;
            case Attendance::Absent:
                QVERIFY2(line.endsWith(QStringLiteral("Assente alle 09:32")), qPrintable(line));
                break;
            default:
                QVERIFY2(line.endsWith(QStringLiteral("Rinuncia alle 10:32")), qPrintable(line));
            }
        }
        QVERIFY(text.contains(QStringLiteral("Candidati: 5; presenti: 3; assenti: 1; rinunce: 1.")));
        // The ranking: the two who came and are suitable, in order; the
        // absent left out with the reason.
        QVERIFY(text.contains(QStringLiteral("1       Verdi Anna")));
        QVERIFY(text.contains(QStringLiteral("2       Rossi Mario")));
        QVERIFY(text.contains(QStringLiteral("Candidati in graduatoria: 2")));
        QVERIFY(text.contains(QStringLiteral("Bianchi Luca")));
        const auto absentBlock =
            lines.indexOf(QStringLiteral("Candidati assenti o rinunciatari (non inseriti in graduatoria):"));
        QVERIFY(absentBlock > 0);
        QVERIFY(lines.at(absentBlock + 1).simplified().endsWith(QStringLiteral("assente")));
        QVERIFY(lines.at(absentBlock + 2).simplified().endsWith(QStringLiteral("ha rinunciato")));
        QVERIFY(text.contains(QStringLiteral("Primo paragrafo.\n\nSecondo paragrafo, dopo una riga vuota.")));
        QVERIFY(lines.last().contains(QStringLiteral("La seduta è chiusa alle ore 11:30.")));
    }

    // The PDF/A read back: identification, title, author, the candidates
    // and the fingerprints of the files as they were.
    void archivalPdf()
    {
        const MinutesSources sources = MinutesReport::read(session(), QStringLiteral("Istruttore"));
        SittingMinutes m = MinutesReport::draft(sources, 2, Clock::today());
        m.seal = MinutesReport::seal(session(), QDateTime(QDate(2027, 3, 30), QTime(11, 40), Qt::UTC));
        QCOMPARE(m.seal.session, PdfText::sha256(session()));
        QCOMPARE(m.seal.grid, PdfText::sha256(GridFile::pathFor(session())));
        QCOMPARE(m.seal.calendar, PdfText::sha256(CalendarFile::pathFor(session())));
        const QString path = m_folder->file(MinutesReport::fileName(m, QStringLiteral("Istruttore")));
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Verbale n. 2 - Istruttore.pdf"));
        QString error;
        QVERIFY2(MinutesReport::writePdf(path, m, sources, Clock::today(), &error), qPrintable(error));

        const QString info = PdfText::info({path});
        QVERIFY2(info.contains(QStringLiteral("Title:           Verbale della seduta n. 2 - Istruttore")),
                 qPrintable(info));
        QVERIFY(info.contains(QStringLiteral("Author:          Sig. Dario Galvani")));
        QVERIFY(
            PdfText::info({QStringLiteral("-meta"), path}).contains(QStringLiteral("<pdfaid:part>1</pdfaid:part>")));
        const QString text = PdfText::pages(path).join(QLatin1Char('\n'));
        QVERIFY(text.contains(QStringLiteral("VERBALE DELLA SEDUTA N. 2")) ||
                text.contains(QStringLiteral("Verbale della seduta n. 2")));
        QVERIFY(text.contains(QStringLiteral("martedì 30 marzo 2027")));
        QVERIFY(text.contains(QStringLiteral("file della sessione: ") + PdfText::sha256(session())));
        QVERIFY(text.contains(QStringLiteral("calendario: ") + PdfText::sha256(CalendarFile::pathFor(session()))));
        QVERIFY(text.contains(QStringLiteral("Il segretario Sig. Dario Galvani")));
        for (const Person& p : kPeople)
            QVERIFY2(text.contains(p.name), qPrintable(p.name));
    }

    // With the office's letterhead, its logo drawn with transparency: on
    // every page, and still PDF/A-1b (which allows no soft masks).
    void letterheadOnEveryPage()
    {
        Letterhead office;
        office.office = QStringLiteral("Comune di Rieti\nUfficio del personale");
        QImage logo(80, 40, QImage::Format_ARGB32);
        logo.fill(Qt::transparent);
        for (int x = 10; x < 70; ++x)
            for (int y = 5; y < 35; ++y)
                logo.setPixelColor(x, y, QColor(200, 0, 0, 180));
        office.logo = logo;
        QString error;
        QVERIFY2(LetterheadFile::write(office, &error), qPrintable(error));

        const MinutesSources sources = MinutesReport::read(session(), QStringLiteral("Istruttore"));
        SittingMinutes m = MinutesReport::draft(sources, 1, Clock::today());
        m.notes = QString(40, QLatin1Char('x')).append(QStringLiteral("\n\n")).repeated(60);
        const QString path = m_folder->file(QStringLiteral("verbale.pdf"));
        QVERIFY2(MinutesReport::writePdf(path, m, sources, Clock::today(), &error), qPrintable(error));
        const QStringList pages = PdfText::pages(path);
        QVERIFY(pages.size() >= 2);
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY2(pages.at(i).contains(QStringLiteral("Comune di Rieti")), qPrintable(pages.at(i)));
            QVERIFY(pages.at(i).contains(QStringLiteral("pagina %1 di %2").arg(i + 1).arg(pages.size())));
        }
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QString bytes = QString::fromLatin1(pdf.readAll());
        QVERIFY(bytes.contains(QStringLiteral("/Subtype /Image")));
        QVERIFY(!bytes.contains(QRegularExpression(QStringLiteral("/SMask\\s+\\d+\\s+0\\s+R"))));
        // The logo is laid on the white of the paper, not on black.
        QProcess images;
        images.start(QStringLiteral("pdfimages"),
                     {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                      QStringLiteral("1"), path, m_folder->file(QStringLiteral("logo"))});
        QVERIFY(images.waitForFinished(30000));
        const QImage drawn(m_folder->file(QStringLiteral("logo-000.png")));
        QCOMPARE(drawn.size(), QSize(80, 40));
        QVERIFY2(qGray(drawn.pixel(2, 2)) > 240, qPrintable(QColor(drawn.pixel(2, 2)).name()));
        QVERIFY(qRed(drawn.pixel(40, 20)) > 200 && qGreen(drawn.pixel(40, 20)) < 120);
    }

    // A change to any file after the minutes is named.
    void sealTellsWhatChanged()
    {
        SittingMinutes m;
        QVERIFY(MinutesReport::sealState(m, session()).contains(QStringLiteral("non è ancora stato")));
        m.seal = MinutesReport::seal(session(), QDateTime(QDate(2027, 3, 30), QTime(11, 40), Qt::UTC));
        QVERIFY2(MinutesReport::sealState(m, session()).startsWith(QStringLiteral("I file della sessione sono come")),
                 qPrintable(MinutesReport::sealState(m, session())));
        SittingCalendar c;
        QString problem;
        QCOMPARE(int(CalendarFile::read(session(), &c, &problem)), int(CalendarFile::Status::Read));
        c.interviews[1].attendance = Attendance::Present;
        QVERIFY(CalendarFile::write(session(), c, &problem));
        QVERIFY2(MinutesReport::sealState(m, session()).endsWith(QStringLiteral("sono cambiati: il calendario.")),
                 qPrintable(MinutesReport::sealState(m, session())));
    }

    void sideFileKeepsEverySitting()
    {
        const MinutesSources sources = MinutesReport::read(session(), QStringLiteral("Istruttore"));
        SittingMinutes first = MinutesReport::draft(sources, 1, Clock::today());
        first.notes = QStringLiteral("Seduta di insediamento.");
        SittingMinutes second = MinutesReport::draft(sources, 2, Clock::today());
        second.members[0].present = false;
        second.declaration = QStringLiteral("Dichiarazione scritta dalla commissione, con \"virgolette\".");
        second.seal = MinutesReport::seal(session(), QDateTime(QDate(2027, 3, 30), QTime(11, 40), Qt::UTC));
        QString error;
        QVERIFY(MinutesFile::store(session(), second, &error));
        QVERIFY(MinutesFile::store(session(), first, &error));
        first.notes = QStringLiteral("Seduta di insediamento, corretto.");
        QVERIFY(MinutesFile::store(session(), first, &error));

        MinutesBook book;
        QString problem;
        QCOMPARE(int(MinutesFile::read(session(), &book, &problem)), int(MinutesFile::Status::Read));
        QCOMPARE(book.sittings.size(), 2);
        QCOMPARE(book.sittings.at(0).notes, QStringLiteral("Seduta di insediamento, corretto."));
        QCOMPARE(book.sittings.at(1).declaration, second.declaration);
        QVERIFY(!book.sittings.at(1).members.at(0).present);
        QCOMPARE(book.sittings.at(1).seal.session, second.seal.session);
        QCOMPARE(book.sittings.at(1).seal.when, second.seal.when);
        QCOMPARE(book.nextNumber(), 3);
        // Readable text, with its format and version.
        const QByteArray stored = m_folder->read(QStringLiteral("Istruttore.verbali.json"));
        QVERIFY(stored.contains("\"format\": \"selvora-verbali\""));
        QVERIFY(stored.contains("\"version\": 1"));
    }

    void damagedSideFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QTest::newRow("not JSON") << QByteArray("{ rotto") << QStringLiteral("non");
        QTest::newRow("a newer version")
            << QByteArray("{\"format\": \"selvora-verbali\", \"version\": 9, \"session\": \"Istruttore.vai\"}")
            << QStringLiteral("versione più recente");
        QTest::newRow("another session")
            << QByteArray("{\"format\": \"selvora-verbali\", \"version\": 1, \"session\": \"Altro.vai\"}")
            << QStringLiteral("Altro.vai");
        QTest::newRow("two sittings with one number")
            << QByteArray("{\"format\": \"selvora-verbali\", \"version\": 1, \"session\": \"Istruttore.vai\", "
                          "\"sittings\": [{\"number\": 1}, {\"number\": 1}]}")
            << QStringLiteral("numero");
    }
    void damagedSideFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        m_folder->write(QStringLiteral("Istruttore.verbali.json"), bytes);
        MinutesBook book;
        QString why;
        QCOMPARE(int(MinutesFile::read(session(), &book, &why)), int(MinutesFile::Status::Damaged));
        QVERIFY2(why.contains(problem), qPrintable(why));
        // Storing over it is refused: what was there is not lost.
        SittingMinutes m;
        m.date = QDate(2027, 3, 30);
        QString error;
        QVERIFY(!MinutesFile::store(session(), m, &error));
        QVERIFY2(error.contains(QStringLiteral("Istruttore.verbali.json")), qPrintable(error));
        QCOMPARE(m_folder->read(QStringLiteral("Istruttore.verbali.json")), bytes);
    }

    // A folder where the side file goes: the write fails, said.
    void failedWrite()
    {
        QVERIFY(QDir().mkpath(MinutesFile::pathFor(session())));
        SittingMinutes m;
        m.date = QDate(2027, 3, 30);
        QString error;
        QVERIFY(!MinutesFile::store(session(), m, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(MinutesFile::pathFor(session())).isDir());
    }
};

SELVORA_CORE_TEST_MAIN(TestMinutesReport)
#include "tst_minutesreport.moc"
