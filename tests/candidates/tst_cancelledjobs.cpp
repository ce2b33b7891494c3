// The long jobs of the candidate windows with their progress bar, driven as
// the user would and cancelled through the bar's scripted "Annulla": each
// says so in Italian and leaves every file of the folder as it was. The
// exports, the search, the duplicate scan and the erasure.
#include "app/ui/Windows.h"
#include "base/core/RecordFile.h"
#include "candidates/core/CardDates.h"
#include "candidates/core/SchedaCandidato.h"
#include "candidates/ui/Candidati.h"
#include "candidates/ui/ExpCandidati.h"
#include "candidates/ui/RetentionList.h"
#include "candidates/ui/TrovaCandidati.h"
#include "shared/ui/PictureButton.h"
#include "shared/ui/ProgressBar.h"
#include "shared/ui/SummaryList.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTreeWidget>

namespace {

QByteArray card(const QString& name, const QString& date, const QString& code)
{
    TSchedaCandidato c;
    c.Candidato = name;
    c.Sesso = QStringLiteral("M");
    c.DataNasc = date;
    c.CodFisc = code;
    c.Note = QStringLiteral("Note; \"virgolette\" & più");
    c.Ricontatta = TSchedaCandidato::no();
    return c.encode();
}

// Two of the three cards look like the same person.
QByteArray archive()
{
    return card(QStringLiteral("Rossi Mario"), QStringLiteral("01/01/1980"), QStringLiteral("RSSMRA80A01H501U")) +
        card(QStringLiteral("Bianchi Anna"), QStringLiteral("05/12/1985"), QString()) +
        card(QStringLiteral("ROSSI MARIO"), QStringLiteral("1/1/1980"), QString());
}

enum class Export
{
    Xls,
    Xlsx,
    Csv
};

} // namespace

Q_DECLARE_METATYPE(Export)

class TestCancelledJobs : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_folder;

    static PictureButton* command(TfrmExpCandidati* w, Export e)
    {
        return e == Export::Xls ? w->cmdEsporta : e == Export::Xlsx ? w->cmdEsportaXlsx : w->cmdEsportaCsv;
    }
    static QString path(TfrmExpCandidati* w, Export e)
    {
        return e == Export::Xls ? w->exportPath() : e == Export::Xlsx ? w->xlsxPath() : w->csvPath();
    }

private slots:
    void initTestCase() { Windows::createFirst(); }
    void cleanupTestCase() { Windows::destroyAll(); }
    void init()
    {
        resetSeams();
        m_folder = std::make_unique<TempProgramFolder>();
        m_folder->write(CandidateArchive::fileName(), archive());
    }
    void cleanup()
    {
        QVERIFY2(seamsLeftovers().isEmpty(), qPrintable(seamsLeftovers()));
        Windows::candidati()->hide();
        RecordFile::setBlockBytes(0);
        m_folder.reset();
    }

    // The bar itself: its text is what it is doing, also for a screen
    // reader, its button says "Annulla", and it holds every window.
    void barTellsWhatItDoes()
    {
        QWidget parent;
        ProgressBar bar(&parent, QStringLiteral("Ricerca schede in corso..."));
        QCOMPARE(bar.dialog()->labelText(), QStringLiteral("Ricerca schede in corso..."));
        QCOMPARE(bar.dialog()->accessibleName(), QStringLiteral("Ricerca schede in corso..."));
        // Every window waits: no other one can start a second job on the
        // same files while this one runs and keeps the program answering.
        QCOMPARE(bar.dialog()->windowModality(), Qt::ApplicationModal);
        const auto buttons = bar.dialog()->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->text(), QStringLiteral("Annulla"));
        QVERIFY(!bar.dialog()->isVisible());
    }

    void exportsFollowTheirBar_data()
    {
        QTest::addColumn<Export>("kind");
        QTest::newRow(".xls") << Export::Xls;
        QTest::newRow(".xlsx") << Export::Xlsx;
        QTest::newRow(".csv") << Export::Csv;
    }
    void exportsFollowTheirBar()
    {
        QFETCH(Export, kind);
        TfrmExpCandidati w;
        w.show();
        if (kind == Export::Xls)
            Messages::queueAnswer(Messages::Answer::Yes); // export now
        Messages::queueAnswer(Messages::Answer::No); // not opened
        command(&w, kind)->click();
        QVERIFY(QFileInfo::exists(path(&w, kind)));
        // The cards were read under a bar of their own when the window opened.
        const auto seen = ProgressBar::seen();
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen.first().text, QStringLiteral("Lettura delle schede in corso..."));
        QCOMPARE(seen.first().done, 3);
        QCOMPARE(seen.first().total, 3);
        QVERIFY2(seen.last().text.startsWith(QStringLiteral("Esportazione ")), qPrintable(seen.last().text));
        QVERIFY(seen.last().calls > 0);
        QVERIFY(seen.last().rising);
        QCOMPARE(seen.last().done, seen.last().total);
        QVERIFY(!seen.last().cancelled);
        Messages::takeShown();
    }

    // "Annulla" while the cards are read: a grid with part of the archive is
    // no export of it, so the window goes away with nothing in it and
    // nothing written.
    void cancelledOpeningClosesTheExportWindow()
    {
        RecordFile::setBlockBytes(TSchedaCandidato::Size); // one card per block
        const QMap<QString, QByteArray> before = m_folder->contents();
        TfrmExpCandidati w;
        ProgressBar::queueCancel(2);
        w.show();
        QCOMPARE(ProgressBar::seen().size(), 1);
        QVERIFY(ProgressBar::seen().first().cancelled);
        QCOMPARE(ProgressBar::seen().first().done, 2);
        QCOMPARE(w.model()->rowCount(), 0);
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QVERIFY(Messages::takeShown().isEmpty());
        QCOMPARE(m_folder->contents(), before);
    }

    void cancelledExportWritesNoFile_data()
    {
        QTest::addColumn<Export>("kind");
        QTest::addColumn<bool>("earlier");
        QTest::newRow(".xls") << Export::Xls << false;
        QTest::newRow(".xls over an earlier one") << Export::Xls << true;
        QTest::newRow(".xlsx") << Export::Xlsx << false;
        QTest::newRow(".xlsx over an earlier one") << Export::Xlsx << true;
        QTest::newRow(".csv") << Export::Csv << false;
        QTest::newRow(".csv over an earlier one") << Export::Csv << true;
    }
    void cancelledExportWritesNoFile()
    {
        QFETCH(Export, kind);
        QFETCH(bool, earlier);
        TfrmExpCandidati w;
        w.show();
        if (earlier)
            m_folder->write(QFileInfo(path(&w, kind)).fileName(), "the export of yesterday");
        const QMap<QString, QByteArray> before = m_folder->contents();
        if (kind == Export::Xls)
            Messages::queueAnswer(Messages::Answer::Yes); // export now
        ProgressBar::queueCancel(1);
        command(&w, kind)->click();
        const auto shown = Messages::takeShown();
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.last().kind, Messages::Kind::Information);
        QCOMPARE(shown.last().text, QStringLiteral("Esportazione annullata: nessun file è stato scritto."));
        QCOMPARE(shown.size(), kind == Export::Xls ? 2 : 1);
        QCOMPARE(m_folder->contents(), before);
        QVERIFY(ProgressBar::seen().last().cancelled);
        QVERIFY(TMisc::opened().isEmpty());
    }

    void cancelledSearchListsNothing()
    {
        TfrmTrovaCandidati d;
        d.lblMemory->setText(TfrmTrovaCandidati::candidatesMode());
        d.show();
        d.txtCandidato->setText(QStringLiteral("rossi"));
        ProgressBar::queueCancel(1);
        QTest::mouseClick(d.btnCerca, Qt::LeftButton);
        QCOMPARE(ProgressBar::seen().size(), 1);
        QCOMPARE(ProgressBar::seen().first().text, QStringLiteral("Ricerca schede in corso..."));
        // The filters stay, with the news where "Attendere..." was.
        QVERIFY(d.panAvvio->isVisible());
        QVERIFY(!d.panContainer->isVisible());
        QVERIFY(d.lblAttendere->isVisible());
        QCOMPARE(d.lblAttendere->text(), QStringLiteral("Ricerca annullata."));
        QCOMPARE(d.lblAttendere->accessibleName(), QStringLiteral("Ricerca annullata."));
        QCOMPARE(d.lstRecords->count(), 0);
        QVERIFY(Messages::shown().isEmpty());
        QCOMPARE(m_folder->read(CandidateArchive::fileName()), archive());

        // Searched again to its end: the list.
        QTest::mouseClick(d.btnCerca, Qt::LeftButton);
        QVERIFY(d.panContainer->isVisible());
        QCOMPARE(d.lstRecords->count(), 2);
        QVERIFY(ProgressBar::seen().last().rising);
        QCOMPARE(ProgressBar::seen().last().done, 3);
        QCOMPARE(ProgressBar::seen().last().total, 3);
    }

    void cancelledDuplicateScanShowsNoList()
    {
        TfrmTrovaCandidati d;
        d.lblMemory->setText(TfrmTrovaCandidati::candidatesMode());
        d.show();
        ProgressBar::queueCancel(1);
        d.btnDoppioni->click();
        QCOMPARE(ProgressBar::seen().size(), 1);
        QCOMPARE(ProgressBar::seen().first().text, QStringLiteral("Ricerca dei doppioni in corso..."));
        QVERIFY(Modal::history().isEmpty());
        QVERIFY(Messages::shown().isEmpty());
        QCOMPARE(d.lblAttendere->text(), QStringLiteral("Ricerca annullata."));
        QVERIFY(d.lblAttendere->isVisible());
        QVERIFY(d.isVisible());
        QCOMPARE(m_folder->read(CandidateArchive::fileName()), archive());

        // Not cancelled: the list of the one group.
        Modal::queueHook([](QDialog* dialog) { dialog->reject(); });
        d.btnDoppioni->click();
        QCOMPARE(Modal::history(), QStringList {QStringLiteral("DuplicatesWindow")});
        QVERIFY(!d.lblAttendere->isVisible());
    }

    // "Annulla" while the sessions are searched for the card's interviews
    // (before any question) or while the card is erased.
    void cancelledErasureChangesNothing_data()
    {
        QTest::addColumn<bool>("whileErasing");
        QTest::newRow("while its interviews are sought") << false;
        QTest::newRow("while it is erased") << true;
    }
    void cancelledErasureChangesNothing()
    {
        QFETCH(bool, whileErasing);
        QDir(m_folder->path()).mkpath(QStringLiteral("Anagrafica"));
        m_folder->write(QStringLiteral("Anagrafica/Scheda_Candidato_1.jpg"), "foto");
        m_folder->write(QStringLiteral("Archivio_Candidati.csv"), "Cognome e nome\r\nRossi Mario\r\n");
        const QMap<QString, QByteArray> before = m_folder->contents();
        TfrmCandidati window;
        window.show();
        window.cmdPrimo->click();
        QCOMPARE(window.txtCandidato->text(), QStringLiteral("Rossi Mario"));
        if (whileErasing) {
            Messages::queueAnswer(Messages::Answer::Yes);
            ProgressBar::queueCancel(0);
        }
        ProgressBar::queueCancel(1);
        window.cmdCancellaDati->click();
        const auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), whileErasing ? 2 : 1);
        QCOMPARE(shown.last().kind, Messages::Kind::Information);
        QCOMPARE(shown.last().text, QStringLiteral("Operazione annullata: nessun dato è stato modificato."));
        QCOMPARE(ProgressBar::seen().first().text, QStringLiteral("Ricerca dei colloqui del candidato in corso..."));
        QCOMPARE(ProgressBar::seen().size(), whileErasing ? 2 : 1);
        QVERIFY(ProgressBar::seen().last().cancelled);
        if (whileErasing)
            QCOMPARE(ProgressBar::seen().last().text, QStringLiteral("Cancellazione dei dati personali in corso..."));
        QVERIFY(Modal::history().isEmpty());
        QCOMPARE(m_folder->contents(), before);
        QCOMPARE(window.txtCandidato->text(), QStringLiteral("Rossi Mario"));
    }

    // The retention list erases the cards ticked one after the other, each
    // under the bar: "Annulla" on the first leaves everything as it was and
    // asks nothing about the next; on the second, the first stays erased
    // and the report says the rest were left alone.
    void cancelledErasuresFromTheRetentionList_data()
    {
        QTest::addColumn<int>("cancelAtCard");
        QTest::addColumn<bool>("whileErasing"); // else while its interviews are sought
        QTest::newRow("first card, seeking") << 1 << false;
        QTest::newRow("first card, erasing") << 1 << true;
        QTest::newRow("second card, seeking") << 2 << false;
        QTest::newRow("second card, erasing") << 2 << true;
    }
    void cancelledErasuresFromTheRetentionList()
    {
        QFETCH(int, cancelAtCard);
        QFETCH(bool, whileErasing);
        // Every card unchanged since long before the list's 24 months.
        m_folder->write(CardDates::fileName(), "{\"base\": \"2020-01-01\", \"schede\": {}}");
        const QMap<QString, QByteArray> before = m_folder->contents();
        RetentionList list;
        list.show();
        QCOMPARE(list.lstCandidati->topLevelItemCount(), 3);
        list.lstCandidati->topLevelItem(0)->setCheckState(0, Qt::Checked);
        list.lstCandidati->topLevelItem(1)->setCheckState(0, Qt::Checked);
        // Each card has two bars, the search and the erasure, and one
        // question between them.
        const int barsBefore = 2 * (cancelAtCard - 1) + (whileErasing ? 1 : 0);
        const int questions = cancelAtCard - 1 + (whileErasing ? 1 : 0);
        for (int i = 0; i < questions; ++i)
            Messages::queueAnswer(Messages::Answer::Yes);
        for (int i = 0; i < barsBefore; ++i)
            ProgressBar::queueCancel(0);
        ProgressBar::queueCancel(1);
        QString report;
        if (cancelAtCard > 1)
            Modal::queueHook([&](QDialog* dialog) {
                const auto texts = dialog->findChildren<QPlainTextEdit*>();
                if (!texts.isEmpty())
                    report = texts.first()->toPlainText();
                dialog->reject();
            });
        list.btnCancella->click();
        const auto shown = Messages::takeShown();
        QCOMPARE(ProgressBar::seen().size(), barsBefore + 1);
        QVERIFY(ProgressBar::seen().last().cancelled);
        if (cancelAtCard == 1) {
            QCOMPARE(shown.size(), questions + 1); // the question, then what became of it
            QCOMPARE(shown.last().kind, Messages::Kind::Information);
            QCOMPARE(shown.last().text, QStringLiteral("Operazione annullata: nessun dato è stato modificato."));
            QVERIFY(Modal::history().isEmpty());
            QCOMPARE(m_folder->contents(), before);
            return;
        }
        QCOMPARE(Modal::history().size(), 1);
        QVERIFY2(
            report.endsWith(QStringLiteral("Operazione annullata: le schede rimanenti non sono state modificate.")),
            qPrintable(report));
        // One card erased, the other as it was.
        const QByteArray archiveNow = m_folder->read(CandidateArchive::fileName());
        QCOMPARE(archiveNow.size(), archive().size());
        QVERIFY(archiveNow != archive());
        QCOMPARE(list.lstCandidati->topLevelItemCount(), 2);
    }
};

SELVORA_TEST_MAIN(TestCancelledJobs)
#include "tst_cancelledjobs.moc"
