// The convocation letters: a template's fields checked and filled, the
// letters one to a page in a PDF read back with pdftotext, one PDF and one
// invitation per candidate (namesakes kept apart), the addresses found in
// the archive by fiscal code, and the mail link a mail program reads.
#include "candidates/core/SchedaCandidato.h"
#include "report/core/Report.h"
#include "report/core/ReportFonts.h"
#include "sessions/core/SchedaColloquio.h"
#include "sittings/core/Convocation.h"
#include "support/core/CoreTestMain.h"
#include "support/core/IcsText.h"
#include "support/core/PdfText.h"
#include "support/core/TempProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

namespace {

SittingCalendar day()
{
    SittingCalendar c;
    c.session = QStringLiteral("Istruttore 2027.vai");
    c.date = QDate(2027, 3, 30);
    c.place = QStringLiteral("Sala consiliare, piazza Garibaldi 1, Rieti");
    c.start = QTime(9, 0);
    c.minutes = 30;
    c.interviews = CalendarPlanner::place(
        c, {{1, QStringLiteral("Verdi Anna")}, {2, QStringLiteral("Rossi Mario")}, {3, QStringLiteral("Rossi Mario")}});
    return c;
}

} // namespace

class TestConvocation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReportFonts::install(); }

    void unknownFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("unknown");
        QTest::newRow("the program's own") << Convocation::defaultTemplate() << QStringList();
        QTest::newRow("capitals") << QStringLiteral("{NOME} il {Data}") << QStringList();
        QTest::newRow("a field it does not know")
            << QStringLiteral("{nome} {cognome} {cognome}") << QStringList {QStringLiteral("{cognome}")};
        QTest::newRow("a brace left open") << QStringLiteral("alle {ora") << QStringList {QStringLiteral("{ }")};
        QTest::newRow("empty braces") << QStringLiteral("{}") << QStringList {QStringLiteral("{}")};
    }
    void unknownFields()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, unknown);
        QCOMPARE(Convocation::unknownFields(text), unknown);
        QCOMPARE(Convocation::unknownFieldsMessage(text).isEmpty(), unknown.isEmpty());
    }

    void letterIsFilled()
    {
        SittingCalendar c = day();
        c.convocationText =
            QStringLiteral("{nome}: {data} ore {ora}, {luogo} ({sessione}); portare {documenti}. {Nome}");
        QCOMPARE(Convocation::letter(c, c.interviews.at(1), QStringLiteral("Istruttore 2027")),
                 QStringLiteral("Rossi Mario: martedì 30 marzo 2027 ore 09:30, Sala consiliare, piazza Garibaldi 1, "
                                "Rieti (Istruttore 2027); portare un documento di identità in corso di validità. "
                                "Rossi Mario"));
        c.documents = QStringLiteral("curriculum firmato");
        QVERIFY(Convocation::letter(c, c.interviews.at(0), QString()).contains(QStringLiteral("portare curriculum")));
        // No template of its own: the program's.
        c.convocationText.clear();
        QVERIFY(Convocation::letter(c, c.interviews.at(0), QStringLiteral("X"))
                    .startsWith(QStringLiteral("Oggetto: convocazione al colloquio - X")));
    }

    // One letter to a page, each whole, in one PDF.
    void allInOnePdf()
    {
        TempProgramFolder folder;
        SittingCalendar c = day();
        const QString path = folder.file(QStringLiteral("Convocazioni.pdf"));
        QString error;
        QVERIFY2(Convocation::writeAll(path, c, QStringLiteral("Istruttore 2027"), &error), qPrintable(error));
        const QStringList pages = PdfText::pages(path);
        QCOMPARE(pages.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QString page = pages.at(i).simplified();
            QVERIFY2(page.contains(QStringLiteral("Gentile ") + c.interviews.at(i).candidate), qPrintable(page));
            QVERIFY2(page.contains(QStringLiteral("alle ore ") + CalendarPlanner::timeText(c.interviews.at(i).start)),
                     qPrintable(page));
            QVERIFY2(page.contains(QStringLiteral("La commissione")), qPrintable(page));
            // Each letter is numbered on its own: it is sent alone.
            QVERIFY2(page.contains(QStringLiteral("pagina 1 di 1")), qPrintable(page));
        }
    }

    // A letter and an invitation for each candidate; namesakes do not
    // replace each other; a folder that is not one is refused.
    void eachInItsOwnFiles()
    {
        TempProgramFolder folder;
        SittingCalendar c = day();
        const QString out = folder.file(QStringLiteral("Convocazioni"));
        QVERIFY(QDir().mkpath(out));
        QStringList written;
        QString error;
        QVERIFY2(Convocation::writeEach(out, c, QStringLiteral("Istruttore 2027"), &written, &error),
                 qPrintable(error));
        QStringList names;
        for (const QString& w : written)
            names << QFileInfo(w).fileName();
        QCOMPARE(names,
                 (QStringList {QStringLiteral("Convocazione - Rossi Mario.pdf"),
                               QStringLiteral("Convocazione - Rossi Mario.ics"),
                               QStringLiteral("Convocazione - Rossi Mario (scheda 3).pdf"),
                               QStringLiteral("Convocazione - Rossi Mario (scheda 3).ics"),
                               QStringLiteral("Convocazione - Verdi Anna.pdf"),
                               QStringLiteral("Convocazione - Verdi Anna.ics")}));
        QCOMPARE(PdfText::pages(written.at(2)).size(), 1);
        QVERIFY(PdfText::pages(written.at(2)).at(0).contains(QStringLiteral("09:30")));
        QCOMPARE(IcsText::events({written.at(3)}, {QStringLiteral("DTSTART"), QStringLiteral("SUMMARY")}),
                 QStringList {QStringLiteral("2027-03-30T09:30:00+02:00|Colloquio - Istruttore 2027")});

        const QString notAFolder = folder.file(QStringLiteral("file.txt"));
        folder.write(QStringLiteral("file.txt"), "x");
        QVERIFY(!Convocation::writeEach(notAFolder, c, QStringLiteral("X"), &written, &error));
        QVERIFY(written.isEmpty());
        QVERIFY(error.contains(QStringLiteral("non è una cartella")));
    }

    void fileNamesWindowsAccepts()
    {
        CalendarSlot s;
        s.candidate = QStringLiteral("D'Amico: A/B?  ");
        QCOMPARE(Convocation::fileName(s, QStringLiteral("pdf")), QStringLiteral("Convocazione - D'Amico- A-B-.pdf"));
    }

    // The address comes from the archive card with the same fiscal code.
    void addressesFromTheArchive()
    {
        TempProgramFolder folder;
        QByteArray archive;
        const QList<QPair<QString, QString>> people {
            {QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("mario.rossi@example.it")},
            {QStringLiteral("VRDNNA85B41H501X"), QStringLiteral("non un indirizzo")}};
        for (const auto& [code, email] : people) {
            TSchedaCandidato card;
            card.CodFisc = code;
            card.Email = email;
            archive += card.encode();
        }
        folder.write(QStringLiteral("Archivio_Candidati.pro"), archive);
        QByteArray session;
        for (const QString& code :
             {QStringLiteral("VRDNNA85B41H501X"), QStringLiteral("rssmra80a01h501u"), QString()}) {
            TSchedaColloquio card;
            card.Candidato = QStringLiteral("X");
            card.CodiceFiscale = code;
            session += card.encode();
        }
        folder.write(QStringLiteral("S.vai"), session);
        const QHash<QString, QString> found = Convocation::addresses(
            folder.file(QStringLiteral("S.vai")), folder.file(QStringLiteral("Archivio_Candidati.pro")));
        CalendarSlot card;
        card.card = 2;
        QCOMPARE(found.value(CalendarPlanner::slotKey(card)), QStringLiteral("mario.rossi@example.it"));
        card.card = 1;
        QVERIFY(!found.contains(CalendarPlanner::slotKey(card)));
        // A candidate chosen from the archive, who has no card yet.
        CalendarSlot fromArchive;
        fromArchive.fiscalCode = QStringLiteral("rssmra80a01h501u");
        QCOMPARE(found.value(CalendarPlanner::slotKey(fromArchive)), QStringLiteral("mario.rossi@example.it"));
    }

    // What a mail program reads back from the link.
    void mailLink()
    {
        const QString link = Convocation::mailLink(QStringLiteral("mario.rossi@example.it"),
                                                   QStringLiteral("Convocazione al colloquio - Istruttore & C. 100%"),
                                                   QStringLiteral("Gentile Mario,\nsi presenti alle 9+1."));
        const QUrl url(link);
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), QStringLiteral("mario.rossi@example.it"));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Convocazione al colloquio - Istruttore & C. 100%"));
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
                 QStringLiteral("Gentile Mario,\r\nsi presenti alle 9+1."));
        QVERIFY(!link.contains(QLatin1Char(' ')));
    }
};

SELVORA_CORE_TEST_MAIN(TestConvocation)
#include "tst_convocation.moc"
