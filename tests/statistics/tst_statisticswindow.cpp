// The "Statistiche" window on a small session, driven as its user would: it
// opens from the session card, the official ranking and the competition;
// its tables show the numbers of its charts; the classes and the pass mark
// change with the keyboard; bad input is refused in Italian; the print, the
// PDF and the PNG are read back; Escape closes.
#include "app/ui/Windows.h"
#include "base/platform/FileDialogs.h"
#include "charts/ui/ChartView.h"
#include "competition/core/CompetitionFile.h"
#include "competition/ui/CompetitionWindow.h"
#include "rankings/ui/OfficialRankingWindow.h"
#include "report/ui/ReportPrinter.h"
#include "sessions/core/GridFile.h"
#include "sessions/core/SchedaColloquio.h"
#include "sessions/ui/Torneo.h"
#include "shared/ui/PictureButton.h"
#include "shared/ui/SpokenLabel.h"
#include "statistics/core/StatisticsTable.h"
#include "statistics/ui/StatisticsWindow.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"
#include "support/core/PdfText.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace {

const QString kTech = QStringLiteral("Competenze tecniche");
const QString kTalk = QStringLiteral("Comunicazione");
const QString kGalli = QStringLiteral("Anna Galli");
const QString kRossi = QStringLiteral("Mario Rossi");

QStringList column(const QTableWidget* table, int c)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return out;
}

// The value beside a caption in the scores table.
QString valueOf(const QTableWidget* table, const QString& caption)
{
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, 0) && table->item(r, 0)->text() == caption)
            return table->item(r, 1)->text();
    }
    return QStringLiteral("(manca «%1»)").arg(caption);
}

} // namespace

class TestStatisticsWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_folder;
    QString m_session;

    // Four interviews on two days, scored 24, 18, 12 and 27: mean 81 / 4 =
    // 20,25, median (18 + 24) / 2 = 21. Two criteria out of 10 and two
    // voting members; on "Competenze tecniche" Galli gives 8 6 4 9 (mean
    // 6,75), Rossi 10 8 6 10 (8,5), the cards' means 9 7 5 9,5 make the
    // committee's 7,625: Galli -0,875, Rossi +0,875.
    void writeSession()
    {
        const QList<QStringList> cards {{"Verdi Anna", "24,00", "Sì", "10/03/2027"},
                                        {"Bianchi Luca", "18,00", "Sì", "10/03/2027"},
                                        {"Russo Paolo", "12,00", "No", "11/03/2027"},
                                        {"Costa Marco", "27,00", "Sì", "11/03/2027"}};
        QByteArray bytes;
        for (const QStringList& c : cards) {
            TSchedaColloquio card;
            card.Candidato = c.at(0);
            card.Punteggio = c.at(1);
            card.Idoneo = c.at(2);
            card.DataColloquio = c.at(3);
            bytes += card.encode();
        }
        m_folder->write(QStringLiteral("Colloqui.vai"), bytes);
        m_session = m_folder->file(QStringLiteral("Colloqui.vai"));
        ScoringGrid grid;
        grid.sessionFile = QStringLiteral("Colloqui.vai");
        grid.criteria = {{kTech, 10.0, 1.0}, {kTalk, 20.0, 1.0}};
        grid.members = {{kGalli, GridMember::Role::President}, {kRossi, GridMember::Role::Member}};
        const QList<int> galli {8, 6, 4, 9};
        const QList<int> rossi {10, 8, 6, 10};
        for (int card = 1; card <= 4; ++card) {
            grid.cards[card][kGalli].insert(kTech, galli.at(card - 1));
            grid.cards[card][kRossi].insert(kTech, rossi.at(card - 1));
            grid.cards[card][kGalli].insert(kTalk, 10);
            grid.cards[card][kRossi].insert(kTalk, 10);
        }
        QString error;
        QVERIFY2(GridFile::write(m_session, grid, &error), qPrintable(error));
    }

private slots:
    void initTestCase() { Windows::createFirst(); }
    void cleanupTestCase() { Windows::destroyAll(); }
    void init()
    {
        resetSeams();
        m_folder = std::make_unique<TempProgramFolder>();
        writeSession();
    }
    void cleanup()
    {
        QVERIFY2(seamsLeftovers().isEmpty(), qPrintable(seamsLeftovers()));
        m_folder.reset();
    }

    void tablesCarryTheNumbersOfTheCharts()
    {
        StatisticsWindow w(m_session);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The keyboard starts on the scores table, which has a name.
        QCOMPARE(QApplication::focusWidget(), w.grdPunteggi);
        QVERIFY(!w.grdPunteggi->accessibleName().isEmpty());
        QCOMPARE(valueOf(w.grdPunteggi, QStringLiteral("Media")), QStringLiteral("20,25"));
        QCOMPARE(valueOf(w.grdPunteggi, QStringLiteral("Mediana")), QStringLiteral("21,00"));
        QCOMPARE(valueOf(w.grdPunteggi, QStringLiteral("Punteggio minimo")), QStringLiteral("12,00"));
        QCOMPARE(valueOf(w.grdPunteggi, QStringLiteral("Punteggio massimo")), QStringLiteral("27,00"));
        QCOMPARE(valueOf(w.grdPunteggi, QStringLiteral("Idonei")), QStringLiteral("3"));
        QCOMPARE(valueOf(w.grdPunteggi, QStringLiteral("Non idonei")), QStringLiteral("1"));
        // The table is the core's, line for line.
        const QList<StatisticsLine> lines = StatisticsTable::session(w.session());
        QCOMPARE(w.grdPunteggi->rowCount(), lines.size());
        // The grid's highest total is 30: ten classes of 3, as the chart has them.
        const Chart chart = w.chartPunteggi->chart();
        QCOMPARE(chart.kind, Chart::Kind::Histogram);
        QCOMPARE(chart.edges.size(), 11);
        QCOMPARE(chart.edges.last(), 30.0);
        QCOMPARE(chart.counts, (QList<double> {0, 0, 0, 0, 1, 0, 1, 0, 1, 1}));
        QCOMPARE(w.chartPunteggi->accessibleName(), chart.title);

        QCOMPARE(w.tabPagine->count(), 3);
        QVERIFY(w.grdCommissione);
        QStringList tech;
        for (int r = 0; r < w.grdCommissione->rowCount(); ++r) {
            if (w.grdCommissione->item(r, 0)->text() == kTech)
                tech << column(w.grdCommissione, 1).at(r) + QLatin1Char(' ') + column(w.grdCommissione, 2).at(r) +
                        QLatin1Char(' ') + column(w.grdCommissione, 3).at(r) + QLatin1Char(' ') +
                        column(w.grdCommissione, 4).at(r);
        }
        QCOMPARE(tech,
                 (QStringList {QStringLiteral("Anna Galli 6,75 7,63 -0,88"),
                               QStringLiteral("Mario Rossi 8,50 7,63 +0,88")}));
        const Chart members = w.chartCommissione->chart();
        QCOMPARE(members.categories, (QStringList {kTech, kTalk}));
        QCOMPARE(members.seriesNames, (QStringList {kGalli, kRossi, QStringLiteral("Commissione")}));
        QCOMPARE(*members.values.at(1).at(0), 8.5);
        // The sentences that name who differs are what the screen reader hears.
        QVERIFY(!w.lblGiudizio->text().isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(w.lblGiudizio)->text(QAccessible::Name), w.lblGiudizio->text());

        QCOMPARE(column(w.grdGiorni, 1), (QStringList {QStringLiteral("2"), QStringLiteral("2")}));
        QVERIFY(column(w.grdGiorni, 0).at(0).endsWith(QStringLiteral("10/03/2027")));
        QCOMPARE(w.chartGiorni->chart().values.at(0).size(), 2);
    }

    // Classes from 10, 5 wide, four of them; pass mark 20: 12 18 24 27 fall
    // one in each class and two reach the mark.
    void classesAndPassMarkChangeFromTheKeyboard()
    {
        StatisticsWindow w(m_session);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), w.txtDa);
        w.txtDa->setText(QStringLiteral("10"));
        w.txtAmpiezza->setText(QStringLiteral("5"));
        w.spnClassi->setValue(4);
        w.txtSoglia->setText(QStringLiteral("20"));
        QTest::keyClick(w.txtSoglia, Qt::Key_Return);
        const Chart chart = w.chartPunteggi->chart();
        QCOMPARE(chart.edges, (QList<double> {10, 15, 20, 25, 30}));
        QCOMPARE(chart.counts, (QList<double> {1, 1, 1, 1}));
        QCOMPARE(chart.passMark.value_or(-1), 20.0);
        QCOMPARE(valueOf(w.grdPunteggi, QStringLiteral("Soglia di idoneità")), QStringLiteral("20,00"));
        QCOMPARE(valueOf(w.grdPunteggi, QStringLiteral("Punteggi sotto la soglia")), QStringLiteral("2"));
        QVERIFY(Messages::takeShown().isEmpty());

        // Bad input is refused and changes nothing.
        w.txtAmpiezza->setText(QStringLiteral("cinque"));
        w.btnApplica->click();
        auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text,
                 QStringLiteral("Attenzione: l'ampiezza delle classi deve essere un numero, per esempio 2,5."));
        QCOMPARE(QApplication::focusWidget(), w.txtAmpiezza);
        QCOMPARE(w.chartPunteggi->chart().edges, chart.edges);
        w.txtAmpiezza->setText(QStringLiteral("0"));
        w.btnApplica->click();
        shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().kind, Messages::Kind::Warning);
        QCOMPARE(w.chartPunteggi->chart().edges, chart.edges);

        // An empty pass mark is no pass mark.
        w.txtAmpiezza->setText(QStringLiteral("5"));
        w.txtSoglia->clear();
        w.btnApplica->click();
        QVERIFY(!w.chartPunteggi->chart().passMark.has_value());
        QCOMPARE(valueOf(w.grdPunteggi, QStringLiteral("Soglia di idoneità")), QStringLiteral("nessuna"));
    }

    // Ctrl+P prints the table and the charts; the PDF says what the window says.
    void printAndFilesAreReadBack()
    {
        StatisticsWindow w(m_session);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.txtSoglia->setText(QStringLiteral("21"));
        w.btnApplica->click();
        const QString printed = m_folder->file(QStringLiteral("stampa.pdf"));
        ReportPrinter::queueAnswer(ReportPrinter::Answer::Ok, printed);
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(ReportPrinter::takePrinted().size(), 1);
        const QString text = PdfText::pages(printed).join(QLatin1Char('\n'));
        for (const QString& expected :
             {QStringLiteral("STATISTICHE DELLA SESSIONE"), QStringLiteral("Sessione «Colloqui»"),
              QStringLiteral("20,25"), QStringLiteral("Distribuzione dei punteggi"),
              QStringLiteral("Soglia di idoneità: 21"), QStringLiteral("Media dei punti per criterio e componente"),
              QStringLiteral("Colloqui per giorno"), QStringLiteral("10/03/2027")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + text));

        const QString pdf = m_folder->file(QStringLiteral("Statistiche Colloqui.pdf"));
        FileDialogs::queueFileName(pdf);
        w.btnPdf->click();
        QCOMPARE(Messages::takeShown().size(), 1);
        QVERIFY(PdfText::pages(pdf).join(QLatin1Char('\n')).contains(QStringLiteral("STATISTICHE DELLA SESSIONE")));

        // The chart of the page shown, as a picture.
        w.tabPagine->setCurrentIndex(1);
        const QString png = m_folder->file(QStringLiteral("commissione.png"));
        FileDialogs::queueFileName(png);
        w.btnImmagine->click();
        QCOMPARE(Messages::takeShown().size(), 1);
        const QImage picture(png);
        QCOMPARE(picture.size(), QSize(1600, 1000));
    }

    // A folder where the PDF should go: the user is told, nothing is written.
    void failedSaveSaysSoAndWritesNothing()
    {
        QDir(m_folder->path()).mkpath(QStringLiteral("occupato.pdf"));
        const QMap<QString, QByteArray> before = m_folder->contents();
        StatisticsWindow w(m_session);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        FileDialogs::queueFileName(m_folder->file(QStringLiteral("occupato.pdf")));
        w.btnPdf->click();
        const auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().text.startsWith(QStringLiteral("Attenzione: il PDF delle statistiche non è stato "
                                                              "salvato")),
                 qPrintable(shown.first().text));
        QCOMPARE(m_folder->contents(), before);
    }

    void escapeCloses()
    {
        StatisticsWindow w(m_session);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.grdPunteggi, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    // The window opens from the session card, the official ranking and the
    // competition, each on what it shows.
    void opensFromItsThreeWindows()
    {
        QString opened;
        auto expect = [&] {
            Modal::queueHook([&](QDialog* d) {
                auto* s = qobject_cast<StatisticsWindow*>(d);
                QVERIFY(s);
                opened = s->lblTitolo->text();
                d->reject();
            });
        };
        TfrmTorneo* torneo = Windows::torneo();
        torneo->lblFile->setText(m_session);
        expect();
        torneo->cmdStatistiche->click();
        QCOMPARE(opened, QStringLiteral("Sessione «Colloqui», colloqui dal 10/03/2027 al 11/03/2027"));

        opened.clear();
        OfficialRankingWindow ranking(m_session, QStringLiteral("Colloqui"));
        ranking.show();
        expect();
        ranking.btnStatistiche->click();
        QCOMPARE(opened, QStringLiteral("Sessione «Colloqui», colloqui dal 10/03/2027 al 11/03/2027"));

        Competition competition;
        competition.name = QStringLiteral("Selezione 2027");
        competition.tests = {{QStringLiteral("Colloqui.vai"), CompetitionTest::Role::Written, 3000, 2100, 100}};
        competition.posts = 1;
        competition.preferenceTitles = CompetitionRules::defaultPreferenceTitles();
        QString error;
        QVERIFY2(
            CompetitionFile::write(CompetitionFile::pathFor(m_folder->path(), competition.name), competition, &error),
            qPrintable(error));
        CompetitionWindow contest(m_folder->path(), m_folder->file(QStringLiteral("Candidati.dat")));
        contest.show();
        opened.clear();
        expect();
        contest.btnStatistiche->click();
        QCOMPARE(opened, QStringLiteral("Concorso «Selezione 2027»"));
        QCOMPARE(Modal::history().size(), 3);
    }
};

SELVORA_TEST_MAIN(TestStatisticsWindow)
#include "tst_statisticswindow.moc"
