// A sitting prepared, held and recorded through the real windows: a session
// of 40 candidates gets its calendar, 40 convocations (one PDF, and a PDF and
// an invitation each, read back by pdftotext and a real calendar parser),
// attendance marked on the day, and its minutes as PDF/A, which agree with
// the session's file and the grid. Then the minutes window's own rules: bad
// hours refused, presence from the keyboard, unsaved minutes asked for, a
// damaged minutes file left alone.
#include "base/core/Clock.h"
#include "base/platform/FileDialogs.h"
#include "base/platform/Messages.h"
#include "base/platform/Modal.h"
#include "minutes/core/MinutesFile.h"
#include "minutes/ui/MinutesWindow.h"
#include "report/ui/ReportPrinter.h"
#include "sessions/core/SchedaColloquio.h"
#include "shared/ui/SpokenLabel.h"
#include "sittings/core/CalendarFile.h"
#include "sittings/ui/CalendarWindow.h"
#include "sittings/ui/ConvocationWindow.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"
#include "support/core/IcsText.h"
#include "support/core/PdfText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

constexpr int kCandidates = 40;

QString nameOf(int i)
{
    static const QStringList surnames {QStringLiteral("Rossi"),   QStringLiteral("Bianchi"), QStringLiteral("Verdi"),
                                       QStringLiteral("Neri"),    QStringLiteral("Gallo"),   QStringLiteral("Costa"),
                                       QStringLiteral("Fontana"), QStringLiteral("Conti")};
    return QStringLiteral("%1 Candidato%2").arg(surnames.at(i % surnames.size())).arg(i + 1, 2, 10, QLatin1Char('0'));
}

QString scoreOf(int i)
{
    return QStringLiteral("%1,%2").arg(10 + (i * 7) % 20).arg((i * 3) % 10 * 10, 2, 10, QLatin1Char('0'));
}

} // namespace

class TestMinutesWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_folder;

    QString session() const { return m_folder->file(QStringLiteral("Istruttore.vai")); }

    void writeSession(int count)
    {
        QByteArray cards;
        for (int i = 0; i < count; ++i) {
            TSchedaColloquio c;
            c.Candidato = nameOf(i);
            c.Punteggio = scoreOf(i);
            c.Idoneo = i % 9 == 8 ? QStringLiteral("No") : QStringLiteral("Sì");
            cards += c.encode();
        }
        m_folder->write(QStringLiteral("Istruttore.vai"), cards);
        ScoringGrid grid;
        grid.sessionFile = QStringLiteral("Istruttore.vai");
        grid.criteria = {{QStringLiteral("Conoscenze tecniche"), 20, 1},
                         {QStringLiteral("Capacità relazionali"), 10, 1}};
        grid.members = {{QStringLiteral("Carla Fermi"), GridMember::Role::President},
                        {QStringLiteral("Bruno Volta"), GridMember::Role::Member},
                        {QStringLiteral("Ada Righi"), GridMember::Role::Member},
                        {QStringLiteral("Dario Galvani"), GridMember::Role::Secretary}};
        QString error;
        QVERIFY2(GridFile::write(session(), grid, &error), qPrintable(error));
    }

    std::unique_ptr<CalendarWindow> calendarWindow()
    {
        auto w = std::make_unique<CalendarWindow>(session(), QStringLiteral("Istruttore"));
        w->show();
        return w;
    }

private slots:
    void initTestCase() { QVERIFY(QFileInfo::exists(QStringLiteral("/usr/bin/pdftotext"))); }
    void init()
    {
        resetSeams();
        Clock::setToday(QDate(2027, 3, 1));
        m_folder = std::make_unique<TempProgramFolder>();
    }
    void cleanup()
    {
        m_folder.reset();
        Clock::setToday(QDate());
        Clock::setNow(QTime());
        QVERIFY2(seamsLeftovers().isEmpty(), qPrintable(seamsLeftovers()));
    }

    void fortyCandidatesFromCalendarToMinutes()
    {
        writeSession(kCandidates);
        auto calendar = calendarWindow();
        calendar->txtData->setText(QStringLiteral("30/03/2027"));
        calendar->txtLuogo->setText(QStringLiteral("Sala consiliare, piazza Garibaldi 1"));
        calendar->txtInizio->setText(QStringLiteral("08:00"));
        calendar->txtDurata->setText(QStringLiteral("10"));
        calendar->cboOrdine->setCurrentIndex(2); // by card
        calendar->btnDisponi->click();
        QCOMPARE(calendar->grdColloqui->rowCount(), kCandidates);
        QVERIFY2(calendar->lblProblemi->text().isEmpty(), qPrintable(calendar->lblProblemi->text()));
        QVERIFY(calendar->btnSalvaClick());

        // The convocations: one PDF of 40 letters, and a letter and an
        // invitation for each candidate.
        const QString all = m_folder->file(QStringLiteral("Convocazioni.pdf"));
        const QString each = m_folder->file(QStringLiteral("Convocazioni"));
        QVERIFY(QDir().mkpath(each));
        Modal::queueHook([&](QDialog* d) {
            auto* w = qobject_cast<ConvocationWindow*>(d);
            QVERIFY(w);
            QCOMPARE(w->lstCandidati->count(), kCandidates);
            FileDialogs::queueFileName(all);
            w->btnPdfUnico->click();
            QCOMPARE(Messages::takeShown().size(), 1);
            FileDialogs::queueFileName(each);
            w->btnPdfCandidati->click();
            QCOMPARE(Messages::takeShown().size(), 1);
            w->btnChiudi->click();
        });
        calendar->btnConvocazioni->click();
        const QStringList letters = PdfText::pages(all);
        QCOMPARE(letters.size(), kCandidates);
        for (int i = 0; i < kCandidates; ++i) {
            const QString time = QTime(8, 0).addSecs(i * 600).toString(QStringLiteral("HH:mm"));
            QVERIFY2(letters.at(i).simplified().contains(QStringLiteral("Gentile ") + nameOf(i)),
                     qPrintable(nameOf(i)));
            QVERIFY2(letters.at(i).contains(time), qPrintable(time));
        }
        QStringList invitations;
        for (const QString& f : QDir(each).entryList({QStringLiteral("*.ics")}, QDir::Files, QDir::Name))
            invitations << QDir(each).filePath(f);
        QCOMPARE(invitations.size(), kCandidates);
        QCOMPARE(QDir(each).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), kCandidates);
        const QStringList events = IcsText::events(invitations, {QStringLiteral("DTSTART"), QStringLiteral("UID")});
        QCOMPARE(events.size(), kCandidates);
        QSet<QString> uids;
        for (const QString& e : events) {
            QVERIFY2(e.startsWith(QStringLiteral("2027-03-30T")) && e.contains(QStringLiteral("+02:00")),
                     qPrintable(e));
            uids.insert(e.section(QLatin1Char('|'), 1));
        }
        QCOMPARE(uids.size(), kCandidates);

        // On the day: every fifth candidate absent, the seventh withdraws,
        // the others present.
        Clock::setNow(QTime(8, 1));
        for (int row = 0; row < kCandidates; ++row) {
            calendar->grdColloqui->setCurrentCell(row, 1);
            if (row % 5 == 4)
                calendar->btnAssente->click();
            else if (row == 6)
                calendar->btnRinuncia->click();
            else
                calendar->btnPresente->click();
        }
        QCOMPARE(Messages::takeShown().size(), 0);
        QVERIFY(calendar->btnSalvaClick());

        // The minutes, saved as PDF/A.
        const QString pdf = m_folder->file(QStringLiteral("Verbale.pdf"));
        Modal::queueHook([&](QDialog* d) {
            auto* w = qobject_cast<MinutesWindow*>(d);
            QVERIFY(w);
            QCOMPARE(w->txtData->text(), QStringLiteral("30/03/2027"));
            QCOMPARE(w->txtApertura->text(), QStringLiteral("08:00"));
            QCOMPARE(w->txtChiusura->text(), QStringLiteral("14:40"));
            QCOMPARE(w->grdComponenti->rowCount(), 4);
            w->txtChiusura->setText(QStringLiteral("15:10"));
            w->txtAnnotazioni->setPlainText(QStringLiteral("La commissione sospende i lavori dalle 12:00 alle "
                                                           "12:30.\n\nNessun candidato ha chiesto l'accesso agli "
                                                           "atti."));
            w->chkGraduatoria->setChecked(true);
            FileDialogs::queueFileName(pdf);
            w->btnPdf->click();
            const QList<Messages::Shown> shown = Messages::takeShown();
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown.at(0).text.startsWith(QStringLiteral("Il verbale è stato salvato in PDF/A")),
                     qPrintable(shown.at(0).text));
            QVERIFY(w->lblImpronte->text().startsWith(QStringLiteral("I file della sessione sono come")));
            w->btnChiudi->click();
            QCOMPARE(Messages::takeShown().size(), 0);
        });
        calendar->btnVerbale->click();
        QCOMPARE(Modal::history().last(), QStringLiteral("MinutesWindow"));

        QVERIFY(PdfText::info({QStringLiteral("-meta"), pdf}).contains(QStringLiteral("<pdfaid:conformance>B")));
        QVERIFY(PdfText::info({pdf}).contains(QStringLiteral("Author:          Dario Galvani")));
        const QString text = PdfText::pages(pdf).join(QLatin1Char('\n'));
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Every candidate with the score of their card when they came.
        QStringList ranked;
        for (int i = 0; i < kCandidates; ++i) {
            const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
                return l.contains(nameOf(i)) && l.contains(QStringLiteral("alle 08:01"));
            });
            QVERIFY2(line != lines.end(), qPrintable(nameOf(i)));
            const QString flat = line->simplified();
            if (i % 5 == 4) {
                QVERIFY2(flat.endsWith(QStringLiteral("Assente alle 08:01")), qPrintable(flat));
            } else if (i == 6) {
                QVERIFY2(flat.endsWith(QStringLiteral("Rinuncia alle 08:01")), qPrintable(flat));
            } else {
                const QString suitable = i % 9 == 8 ? QStringLiteral("No") : QStringLiteral("Sì");
                QVERIFY2(flat.endsWith(scoreOf(i) + QLatin1Char(' ') + suitable), qPrintable(flat));
                if (suitable == QStringLiteral("Sì"))
                    ranked << nameOf(i);
            }
        }
        QVERIFY(text.contains(QStringLiteral("Candidati: 40; presenti: 31; assenti: 8; rinunce: 1.")));
        QVERIFY(text.contains(QStringLiteral("Candidati in graduatoria: %1").arg(ranked.size())));
        // The grid's criteria and committee.
        QVERIFY(text.contains(QStringLiteral("Capacità relazionali")));
        for (const QString& who :
             {QStringLiteral("Il presidente Carla Fermi"), QStringLiteral("Il componente Ada Righi"),
              QStringLiteral("Il segretario Dario Galvani")})
            QVERIFY2(text.contains(who), qPrintable(who));
        // The fingerprints of the files as they were.
        QVERIFY(text.contains(QStringLiteral("file della sessione: ") + PdfText::sha256(session())));
        QVERIFY(
            text.contains(QStringLiteral("griglia di valutazione: ") + PdfText::sha256(GridFile::pathFor(session()))));
        QVERIFY(text.contains(QStringLiteral("calendario: ") + PdfText::sha256(CalendarFile::pathFor(session()))));
        // The minutes are kept with the same fingerprints.
        MinutesBook book;
        QString problem;
        QCOMPARE(int(MinutesFile::read(session(), &book, &problem)), int(MinutesFile::Status::Read));
        QCOMPARE(book.sittings.size(), 1);
        QCOMPARE(book.sittings.at(0).seal.session, PdfText::sha256(session()));
        QVERIFY(book.sittings.at(0).closesRanking);
    }

    void minutesWindowRules()
    {
        writeSession(3);
        MinutesWindow w(session(), QStringLiteral("Istruttore"));
        w.show();
        // No calendar: today, the grid's committee, the hours to write.
        QCOMPARE(w.txtData->text(), QStringLiteral("01/03/2027"));
        QCOMPARE(w.focusWidget(), w.txtData);
        QCOMPARE(w.grdComponenti->rowCount(), 4);
        w.txtLuogo->setText(QStringLiteral("Sala"));
        w.txtApertura->setText(QStringLiteral("10:00"));
        w.txtChiusura->setText(QStringLiteral("9:30"));
        w.btnAnteprima->click();
        QList<Messages::Shown> shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).text,
                 QStringLiteral("Il verbale non può essere stampato:\r\nL'ora di chiusura (09:30) "
                                "non è dopo l'ora di apertura (10:00)."));
        QVERIFY(!w.btnSalvaClick());
        QCOMPARE(Messages::takeShown().size(), 1);
        QVERIFY(!QFileInfo::exists(MinutesFile::pathFor(session())));

        // Enter on a member marks them absent; the preview leaves them out
        // of the signatures.
        w.txtChiusura->setText(QStringLiteral("12:00"));
        w.grdComponenti->setFocus();
        w.grdComponenti->setCurrentCell(1, 0);
        QTest::keyClick(w.grdComponenti, Qt::Key_Return);
        QCOMPARE(w.grdComponenti->item(1, 2)->text(), QStringLiteral("No"));
        w.btnAnteprima->click();
        QCOMPARE(ReportPrinter::previewed().size(), 1);
        QString preview;
        for (const QStringList& page : ReportPrinter::previewed().at(0).pages)
            preview += page.join(QLatin1Char(' ')) + QLatin1Char(' ');
        QVERIFY2(preview.contains(QStringLiteral("Sono assenti: Bruno Volta (componente).")), qPrintable(preview));
        QVERIFY(!preview.contains(QStringLiteral("Il componente Bruno Volta")));
        QVERIFY(!QFileInfo::exists(MinutesFile::pathFor(session())));

        // Escape asks; "No" keeps the window, then Ctrl+S stores.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Messages::queueAnswer(Messages::Answer::No);
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(Messages::takeShown().size(), 1);
        QVERIFY(w.isVisible());
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(w.book().sittings.size(), 1);
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(Messages::takeShown().size(), 0);
        QVERIFY(!w.isVisible());

        // A second sitting gets the next number; the first is kept.
        MinutesWindow again(session(), QStringLiteral("Istruttore"));
        again.show();
        QCOMPARE(again.cboVerbale->currentText(), QStringLiteral("n. 1 del 01/03/2027"));
        again.btnNuovo->click();
        QCOMPARE(again.cboVerbale->currentText(), QStringLiteral("n. 2 del 01/03/2027 (non salvato)"));
        again.txtLuogo->setText(QStringLiteral("Sala"));
        again.txtApertura->setText(QStringLiteral("14:00"));
        again.txtChiusura->setText(QStringLiteral("15:00"));
        QVERIFY(again.btnSalvaClick());
        MinutesBook book;
        QString problem;
        QCOMPARE(int(MinutesFile::read(session(), &book, &problem)), int(MinutesFile::Status::Read));
        QCOMPARE(book.sittings.size(), 2);
        QVERIFY(!book.sittings.at(0).members.at(1).present);
        QCOMPARE(book.sittings.at(1).start, QTime(14, 0));
    }

    // A damaged minutes file is named, never written over; the minutes can
    // still be previewed.
    void damagedFileIsLeftAlone()
    {
        writeSession(3);
        m_folder->write(QStringLiteral("Istruttore.verbali.json"), "{ rotto");
        MinutesWindow w(session(), QStringLiteral("Istruttore"));
        const QList<Messages::Shown> shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.at(0).text.contains(QStringLiteral("Istruttore.verbali.json")), qPrintable(shown.at(0).text));
        QVERIFY(!w.btnSalva->isEnabled());
        QVERIFY(!w.btnSalvaClick());
        QCOMPARE(m_folder->read(QStringLiteral("Istruttore.verbali.json")), QByteArray("{ rotto"));
    }
};

SELVORA_TEST_MAIN(TestMinutesWindow)
#include "tst_minuteswindow.moc"
