// The calendar window driven as the secretary would: the day typed, the
// session's candidates placed, a slot moved into a clash and shown, the
// calendar stored, the committee's .ics read back by a real parser, bad
// times refused with the reason.
#include "base/core/Clock.h"
#include "base/platform/FileDialogs.h"
#include "base/platform/Messages.h"
#include "base/platform/Modal.h"
#include "candidates/core/SchedaCandidato.h"
#include "sessions/core/SchedaColloquio.h"
#include "sittings/core/CalendarFile.h"
#include "sittings/ui/ArchiveChoiceWindow.h"
#include "sittings/ui/CalendarWindow.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"
#include "support/core/IcsText.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {

QByteArray card(const QString& name)
{
    TSchedaColloquio c;
    c.Candidato = name;
    c.Punteggio = QStringLiteral("0,00");
    c.Idoneo = QStringLiteral("Sì");
    return c.encode();
}

} // namespace

class TestCalendarWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_folder;

    QString session() const { return m_folder->file(QStringLiteral("Istruttore.vai")); }

    std::unique_ptr<CalendarWindow> open()
    {
        auto w = std::make_unique<CalendarWindow>(session(), QStringLiteral("Istruttore"));
        w->show();
        return w;
    }

private slots:
    void init()
    {
        resetSeams();
        Clock::setToday(QDate(2027, 3, 1));
        m_folder = std::make_unique<TempProgramFolder>();
        m_folder->write(QStringLiteral("Istruttore.vai"),
                        card(QStringLiteral("Verdi Anna")) + card(QStringLiteral("Bianchi Luca")) +
                            card(QStringLiteral("Rossi Mario")));
    }
    void cleanup()
    {
        m_folder.reset();
        Clock::setToday(QDate());
        QVERIFY2(seamsLeftovers().isEmpty(), qPrintable(seamsLeftovers()));
    }

    void planStoreAndInvite()
    {
        auto w = open();
        QCOMPARE(w->txtData->text(), QStringLiteral("08/03/2027"));
        w->txtData->setText(QStringLiteral("30/03/2027"));
        w->txtLuogo->setText(QStringLiteral("Sala del consiglio, via Roma 1"));
        w->txtInizio->setText(QStringLiteral("9:00"));
        w->txtDurata->setText(QStringLiteral("20"));
        w->btnDisponi->click();
        QCOMPARE(columnTexts(w->grdColloqui, 0),
                 (QStringList {QStringLiteral("09:00"), QStringLiteral("09:20"), QStringLiteral("09:40")}));
        QCOMPARE(columnTexts(w->grdColloqui, 1),
                 (QStringList {QStringLiteral("Bianchi Luca"), QStringLiteral("Rossi Mario"),
                               QStringLiteral("Verdi Anna")}));
        QVERIFY(w->lblProblemi->text().isEmpty());

        // Moved by hand onto the first slot: the clash is shown at once.
        w->grdColloqui->item(2, 0)->setText(QStringLiteral("09:10"));
        QVERIFY2(
            w->lblProblemi->text().contains(QStringLiteral("Verdi Anna (09:10) si sovrappone a Bianchi Luca (09:00).")),
            qPrintable(w->lblProblemi->text()));
        w->grdColloqui->item(2, 0)->setText(QStringLiteral("10:00"));
        QVERIFY(w->lblProblemi->text().isEmpty());

        QVERIFY(w->btnSalvaClick());
        SittingCalendar stored;
        QString problem;
        QCOMPARE(int(CalendarFile::read(session(), &stored, &problem)), int(CalendarFile::Status::Read));
        QCOMPARE(stored.interviews.at(2).start, QTime(10, 0));
        QCOMPARE(stored.interviews.at(2).card, qint64(1));
        // The session itself was only read.
        QCOMPARE(m_folder->read(QStringLiteral("Istruttore.vai")).size(), 3 * TSchedaColloquio::Size);

        const QString ics = m_folder->file(QStringLiteral("Commissione.ics"));
        FileDialogs::queueFileName(ics);
        w->btnCommissione->click();
        QCOMPARE(Messages::takeShown().size(), 1);
        QCOMPARE(IcsText::events({ics}, {QStringLiteral("DTSTART"), QStringLiteral("SUMMARY")}),
                 (QStringList {QStringLiteral("2027-03-30T09:00:00+02:00|Colloquio: Bianchi Luca"),
                               QStringLiteral("2027-03-30T09:20:00+02:00|Colloquio: Rossi Mario"),
                               QStringLiteral("2027-03-30T10:00:00+02:00|Colloquio: Verdi Anna")}));
    }

    void badTimesAreRefused_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("start with a dot") << QStringLiteral("9.00") << QString()
                                          << QStringLiteral("Scrivere l'ora di inizio nella forma hh:mm (per esempio "
                                                            "09:00).");
        QTest::newRow("end before start")
            << QStringLiteral("09:00") << QStringLiteral("08:30")
            << QStringLiteral("Il calendario non è stato salvato:\r\nL'ora di fine (08:30) "
                              "non è dopo l'ora di inizio (09:00).");
    }
    void badTimesAreRefused()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        auto w = open();
        w->txtInizio->setText(start);
        w->txtFine->setText(end);
        QVERIFY(!w->btnSalvaClick());
        const QList<Messages::Shown> shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).text, message);
        QVERIFY(!QFileInfo::exists(CalendarFile::pathFor(session())));
    }

    // A day already gone is said, not refused.
    void pastDateIsWarned()
    {
        auto w = open();
        w->txtData->setText(QStringLiteral("15/02/2027"));
        QVERIFY(w->btnSalvaClick());
        const QList<Messages::Shown> shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).text, QStringLiteral("La data del calendario (15/02/2027) è già passata."));
        QVERIFY(QFileInfo::exists(CalendarFile::pathFor(session())));
    }

    // On the day: each candidate marked from the keyboard with the time,
    // kept when the candidates are placed again, stored with the calendar.
    void attendanceOnTheDay()
    {
        auto w = open();
        w->txtData->setText(QStringLiteral("30/03/2027"));
        w->btnDisponi->click();
        QCOMPARE(Messages::takeShown().size(), 0);

        Clock::setNow(QTime(9, 2, 41));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->grdColloqui->setFocus();
        w->grdColloqui->setCurrentCell(0, 1);
        // A mnemonic clicks its button a moment later, as a mouse would.
        auto markWith = [&](Qt::Key key, int row, const QString& expected) {
            QTest::keyClick(w.get(), key, Qt::AltModifier);
            QTRY_COMPARE(w->grdColloqui->item(row, 3)->text(), expected);
        };
        markWith(Qt::Key_E, 0, QStringLiteral("Presente alle 09:02"));
        // The list keeps the focus: Down and the next mark follow.
        QTRY_COMPARE(QApplication::focusWidget(), w->grdColloqui);
        QTest::keyClick(w->grdColloqui, Qt::Key_Down);
        Clock::setNow(QTime(9, 35));
        markWith(Qt::Key_A, 1, QStringLiteral("Assente alle 09:35"));
        QTest::keyClick(w->grdColloqui, Qt::Key_Down);
        markWith(Qt::Key_R, 2, QStringLiteral("Rinuncia alle 09:35"));
        // A mark given by mistake is taken back.
        markWith(Qt::Key_N, 2, QString());
        markWith(Qt::Key_R, 2, QStringLiteral("Rinuncia alle 09:35"));

        // Placed again by card: the marks follow their candidates.
        w->cboOrdine->setCurrentIndex(2);
        Messages::queueAnswer(Messages::Answer::Yes);
        w->btnDisponi->click();
        QCOMPARE(Messages::takeShown().size(), 1);
        QCOMPARE(columnTexts(w->grdColloqui, 1),
                 (QStringList {QStringLiteral("Verdi Anna"), QStringLiteral("Bianchi Luca"),
                               QStringLiteral("Rossi Mario")}));
        QCOMPARE(columnTexts(w->grdColloqui, 3),
                 (QStringList {QStringLiteral("Rinuncia alle 09:35"), QStringLiteral("Presente alle 09:02"),
                               QStringLiteral("Assente alle 09:35")}));

        QVERIFY(w->btnSalvaClick());
        const QHash<qint64, QString> absent = CalendarFile::absences(session());
        QCOMPARE(absent.value(1), QStringLiteral("ha rinunciato"));
        QCOMPARE(absent.value(3), QStringLiteral("assente"));
        QVERIFY(!absent.contains(2));
        Clock::setNow(QTime());

        // Nothing selected: said, nothing marked.
        w->grdColloqui->setCurrentCell(-1, -1);
        w->btnPresente->click();
        QCOMPARE(Messages::takeShown().size(), 1);
    }

    // Candidates with no card yet, ticked in the archive from the keyboard,
    // go to the end of the day, are stored and placed again with the cards,
    // and are not offered twice.
    void candidatesFromTheArchive()
    {
        QByteArray archive;
        for (const auto& [name, code] :
             QList<QPair<QString, QString>> {{QStringLiteral("Gialli Ugo"), QStringLiteral("GLLGUO80A01H501X")},
                                             {QStringLiteral("Marrone Lia"), QStringLiteral("MRRLIA85B41H501Y")},
                                             {QStringLiteral("Senza Codice"), QString()}}) {
            TSchedaCandidato c;
            c.Candidato = name;
            c.CodFisc = code;
            archive += c.encode();
        }
        m_folder->write(QStringLiteral("Archivio_Candidati.pro"), archive);
        auto w = open();
        w->txtData->setText(QStringLiteral("30/03/2027"));
        w->btnDisponi->click();
        Modal::queueHook([](QDialog* d) {
            auto* choice = qobject_cast<ArchiveChoiceWindow*>(d);
            QVERIFY(choice);
            QCOMPARE(choice->lstCandidati->count(), 2);
            QCOMPARE(choice->focusWidget(), choice->txtCerca);
            // Nothing ticked: said, the window stays.
            choice->btnAggiungi->click();
            QCOMPARE(Messages::takeShown().size(), 1);
            choice->txtCerca->setText(QStringLiteral("marr"));
            QVERIFY(choice->lstCandidati->item(0)->isHidden());
            QTest::keyClick(choice->lstCandidati, Qt::Key_Return);
            QCOMPARE(choice->lstCandidati->item(1)->checkState(), Qt::Checked);
            choice->btnAggiungi->click();
        });
        w->btnArchivio->click();
        QCOMPARE(w->grdColloqui->rowCount(), 4);
        QCOMPARE(w->grdColloqui->item(3, 0)->text(), QStringLiteral("10:30"));
        QCOMPARE(w->grdColloqui->item(3, 1)->text(), QStringLiteral("Marrone Lia"));
        QCOMPARE(w->grdColloqui->item(3, 2)->text(), QStringLiteral("archivio"));
        QVERIFY(w->btnSalvaClick());
        SittingCalendar stored;
        QString problem;
        QCOMPARE(int(CalendarFile::read(session(), &stored, &problem)), int(CalendarFile::Status::Read));
        QCOMPARE(stored.interviews.at(3).fiscalCode, QStringLiteral("MRRLIA85B41H501Y"));

        // Placed again alphabetically, with the cards.
        Messages::queueAnswer(Messages::Answer::Yes);
        w->btnDisponi->click();
        QCOMPARE(Messages::takeShown().size(), 1);
        QCOMPARE(columnTexts(w->grdColloqui, 1),
                 (QStringList {QStringLiteral("Bianchi Luca"), QStringLiteral("Marrone Lia"),
                               QStringLiteral("Rossi Mario"), QStringLiteral("Verdi Anna")}));

        // Offered again: only who is not in the calendar yet.
        Modal::queueHook([](QDialog* d) {
            auto* choice = qobject_cast<ArchiveChoiceWindow*>(d);
            QVERIFY(choice);
            QCOMPARE(choice->lstCandidati->count(), 1);
            QVERIFY(choice->lstCandidati->item(0)->text().startsWith(QStringLiteral("Gialli Ugo")));
            choice->btnChiudi->click();
        });
        w->btnArchivio->click();
        QCOMPARE(w->grdColloqui->rowCount(), 4);
    }

    // A damaged side file is named and not written over.
    void damagedSideFileIsLeftAlone()
    {
        m_folder->write(QStringLiteral("Istruttore.calendario.json"), "{ rotto");
        auto w = open();
        QCOMPARE(Messages::takeShown().size(), 1);
        QVERIFY(!w->btnSalva->isEnabled());
        QCOMPARE(m_folder->read(QStringLiteral("Istruttore.calendario.json")), QByteArray("{ rotto"));
    }
};

SELVORA_TEST_MAIN(TestCalendarWindow)
#include "tst_calendarwindow.moc"
