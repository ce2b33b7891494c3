// The convocation window opened from the calendar as the secretary would:
// a template with a field the program does not know refused, the letters
// saved as one PDF and one PDF and invitation per candidate, the template
// stored with Ctrl+S, the e-mail handed to the mail program with the files
// beside it, a changed template not lost on Escape.
#include "base/core/Clock.h"
#include "base/platform/FileDialogs.h"
#include "base/platform/Messages.h"
#include "base/platform/Modal.h"
#include "base/platform/OpenURL.h"
#include "candidates/core/SchedaCandidato.h"
#include "report/ui/ReportPrinter.h"
#include "sessions/core/SchedaColloquio.h"
#include "sittings/core/CalendarFile.h"
#include "sittings/ui/CalendarWindow.h"
#include "sittings/ui/ConvocationWindow.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"
#include "support/core/PdfText.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>

namespace {

QByteArray card(const QString& name, const QString& code)
{
    TSchedaColloquio c;
    c.Candidato = name;
    c.CodiceFiscale = code;
    c.Punteggio = QStringLiteral("0,00");
    c.Idoneo = QStringLiteral("Sì");
    return c.encode();
}

} // namespace

class TestConvocationWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_folder;

    QString session() const { return m_folder->file(QStringLiteral("Istruttore.vai")); }

    // The calendar window with the day set and stored.
    std::unique_ptr<CalendarWindow> storedCalendar()
    {
        auto w = std::make_unique<CalendarWindow>(session(), QStringLiteral("Istruttore"));
        w->show();
        w->txtData->setText(QStringLiteral("30/03/2027"));
        w->txtLuogo->setText(QStringLiteral("Sala del consiglio, via Roma 1"));
        w->txtInizio->setText(QStringLiteral("09:00"));
        w->txtDurata->setText(QStringLiteral("30"));
        w->btnDisponi->click();
        if (!w->btnSalvaClick())
            return nullptr;
        return w;
    }

    // Opens the convocations from the calendar and hands the live window to
    // drive.
    void withConvocations(CalendarWindow* calendar, const std::function<void(ConvocationWindow*)>& drive)
    {
        Modal::queueHook([&](QDialog* d) {
            auto* w = qobject_cast<ConvocationWindow*>(d);
            QVERIFY(w);
            drive(w);
        });
        calendar->btnConvocazioni->click();
        QCOMPARE(Modal::history().last(), QStringLiteral("ConvocationWindow"));
    }

private slots:
    void init()
    {
        resetSeams();
        Clock::setToday(QDate(2027, 3, 1));
        m_folder = std::make_unique<TempProgramFolder>();
        m_folder->write(QStringLiteral("Istruttore.vai"),
                        card(QStringLiteral("Verdi Anna"), QStringLiteral("VRDNNA85B41H501X")) +
                            card(QStringLiteral("Bianchi Luca"), QString()) +
                            card(QStringLiteral("Rossi Mario"), QStringLiteral("RSSMRA80A01H501U")));
        TSchedaCandidato rossi;
        rossi.CodFisc = QStringLiteral("RSSMRA80A01H501U");
        rossi.Email = QStringLiteral("mario.rossi@example.it");
        m_folder->write(QStringLiteral("Archivio_Candidati.pro"), rossi.encode());
    }
    void cleanup()
    {
        m_folder.reset();
        Clock::setToday(QDate());
        QVERIFY2(seamsLeftovers().isEmpty(), qPrintable(seamsLeftovers()));
    }

    void templateCheckedThenLettersSaved()
    {
        auto calendar = storedCalendar();
        QVERIFY(calendar);
        const QString pdf = m_folder->file(QStringLiteral("Tutte.pdf"));
        const QString each = m_folder->file(QStringLiteral("Una per candidato"));
        QVERIFY(QDir().mkpath(each));
        withConvocations(calendar.get(), [&](ConvocationWindow* w) {
            QCOMPARE(w->lstCandidati->count(), 3);
            QCOMPARE(w->lstCandidati->item(1)->text(), QStringLiteral("09:30  Rossi Mario  (mario.rossi@example.it)"));
            QCOMPARE(w->lstCandidati->item(2)->text(),
                     QStringLiteral("10:00  Verdi Anna  (nessun indirizzo e-mail nell'archivio)"));
            QCOMPARE(w->focusWidget(), w->txtModello);

            // A field the program does not know: said, nothing written.
            w->txtModello->setPlainText(QStringLiteral("Gentile {nome}, si presenti il {data} con il {cognome}."));
            w->btnPdfUnico->click();
            QList<Messages::Shown> shown = Messages::takeShown();
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown.at(0).text.contains(QStringLiteral("{cognome}")), qPrintable(shown.at(0).text));
            QVERIFY(!QFileInfo::exists(pdf));
            QVERIFY(!w->btnSalvaClick());
            QCOMPARE(Messages::takeShown().size(), 1);

            w->txtModello->setPlainText(
                QStringLiteral("Gentile {nome},\nsi presenti il {data} alle ore {ora} in {luogo}."));
            w->txtDocumenti->setText(QStringLiteral("il curriculum firmato"));
            FileDialogs::queueFileName(pdf);
            w->btnPdfUnico->click();
            QCOMPARE(Messages::takeShown().size(), 1);
            const QStringList pages = PdfText::pages(pdf);
            QCOMPARE(pages.size(), 3);
            QVERIFY2(pages.at(1).simplified().contains(
                         QStringLiteral("Gentile Rossi Mario, si presenti il martedì 30 marzo 2027 alle ore 09:30")),
                     qPrintable(pages.at(1)));

            FileDialogs::queueFileName(each);
            w->btnPdfCandidati->click();
            shown = Messages::takeShown();
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown.at(0).text.startsWith(QStringLiteral("Sono state salvate 3 convocazioni")),
                     qPrintable(shown.at(0).text));
            QCOMPARE(QDir(each).entryList(QDir::Files).size(), 6);

            // Enter on a line shows that candidate's letter alone.
            w->lstCandidati->setFocus();
            w->lstCandidati->setCurrentRow(2);
            QTest::keyClick(w->lstCandidati, Qt::Key_Return);
            QCOMPARE(ReportPrinter::previewed().size(), 1);
            QCOMPARE(ReportPrinter::previewed().at(0).pageCount, 1);
            QVERIFY(ReportPrinter::previewed()
                        .at(0)
                        .pages.at(0)
                        .join(QLatin1Char(' '))
                        .contains(QStringLiteral("Verdi Anna")));

            // Ctrl+S keeps the template with the stored calendar.
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
            QTRY_COMPARE(w->calendar().documents, QStringLiteral("il curriculum firmato"));
            w->btnChiudi->click();
            QCOMPARE(Messages::takeShown().size(), 0);
        });
        SittingCalendar stored;
        QString problem;
        QCOMPARE(int(CalendarFile::read(session(), &stored, &problem)), int(CalendarFile::Status::Read));
        QVERIFY(stored.convocationText.startsWith(QStringLiteral("Gentile {nome},")));
        QCOMPARE(stored.documents, QStringLiteral("il curriculum firmato"));
        QCOMPARE(stored.interviews.size(), 3);
        // Saving the calendar again keeps the template.
        QVERIFY(calendar->btnSalvaClick());
        QCOMPARE(int(CalendarFile::read(session(), &stored, &problem)), int(CalendarFile::Status::Read));
        QCOMPARE(stored.documents, QStringLiteral("il curriculum firmato"));
    }

    // The mail program gets the address, the subject and the letter; the
    // files to attach are written and their folder shown.
    void eMail()
    {
        auto calendar = storedCalendar();
        QVERIFY(calendar);
        withConvocations(calendar.get(), [&](ConvocationWindow* w) {
            w->lstCandidati->setCurrentRow(2);
            w->btnEmail->click();
            QList<Messages::Shown> shown = Messages::takeShown();
            QCOMPARE(shown.size(), 1);
            QVERIFY(shown.at(0).text.contains(QStringLiteral("Verdi Anna")));
            QVERIFY(TMisc::opened().isEmpty());

            w->lstCandidati->setCurrentRow(1);
            w->btnEmail->click();
            QCOMPARE(Messages::takeShown().size(), 0);
            const QStringList opened = TMisc::opened();
            QCOMPARE(opened.size(), 2);
            const QUrl mail(opened.at(0));
            QCOMPARE(mail.path(), QStringLiteral("mario.rossi@example.it"));
            const QUrlQuery query(mail);
            QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                     QStringLiteral("Convocazione al colloquio - Istruttore"));
            QVERIFY(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)
                        .contains(QStringLiteral("alle ore 09:30")));
            const QDir folder(QDir::fromNativeSeparators(opened.at(1)));
            QCOMPARE(folder.entryList(QDir::Files),
                     (QStringList {QStringLiteral("Convocazione - Rossi Mario.ics"),
                                   QStringLiteral("Convocazione - Rossi Mario.pdf")}));
            w->btnChiudi->click();
        });
    }

    // A calendar changed on screen is stored first, with leave; a changed
    // template is not dropped by Escape without a question.
    void unsavedWorkIsAskedFor()
    {
        auto calendar = std::make_unique<CalendarWindow>(session(), QStringLiteral("Istruttore"));
        calendar->show();
        calendar->txtData->setText(QStringLiteral("30/03/2027"));
        calendar->btnDisponi->click();
        Messages::queueAnswer(Messages::Answer::No);
        calendar->btnConvocazioni->click();
        QCOMPARE(Messages::takeShown().size(), 1);
        QVERIFY(Modal::history().isEmpty());
        QVERIFY(!QFileInfo::exists(CalendarFile::pathFor(session())));

        Messages::queueAnswer(Messages::Answer::Yes);
        withConvocations(calendar.get(), [&](ConvocationWindow* w) {
            QCOMPARE(Messages::takeShown().size(), 1);
            QVERIFY(QFileInfo::exists(CalendarFile::pathFor(session())));
            w->txtDocumenti->setText(QStringLiteral("la patente"));
            Messages::queueAnswer(Messages::Answer::No);
            QTest::keyClick(w, Qt::Key_Escape);
            QCOMPARE(Messages::takeShown().size(), 1);
            QVERIFY(w->isVisible());
            Messages::queueAnswer(Messages::Answer::Yes);
            QTest::keyClick(w, Qt::Key_Escape);
            QCOMPARE(Messages::takeShown().size(), 1);
            QVERIFY(!w->isVisible());
        });
        SittingCalendar stored;
        QString problem;
        QCOMPARE(int(CalendarFile::read(session(), &stored, &problem)), int(CalendarFile::Status::Read));
        QVERIFY(stored.documents.isEmpty());
    }
};

SELVORA_TEST_MAIN(TestConvocationWindow)
#include "tst_convocationwindow.moc"
