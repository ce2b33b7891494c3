// "Statistiche": how a session (or a competition) went, in numbers and in
// charts. Each chart has its table beside it, which carries the keyboard and
// the screen reader; the classes of the scores and the pass mark can be
// changed; everything prints, goes to PDF, and the chart shown to PNG.
#pragma once

#include "statistics/core/CompetitionStatistics.h"
#include "statistics/core/SessionStatistics.h"

#include <QDialog>

class ChartView;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class SpokenLabel;
class Report;

class StatisticsWindow : public QDialog
{
    Q_OBJECT

public:
    // A session, by its file's path.
    explicit StatisticsWindow(const QString& sessionPath, QWidget* parent = nullptr);
    // A competition as given (as its window shows it, saved or not), its
    // sessions in folder, the birth dates of its ranking from archivePath.
    StatisticsWindow(const Competition& competition, const QString& folder, const QString& archivePath,
                     QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    // Open the window, modal over parent.
    static void openSession(QWidget* parent, const QString& sessionPath);
    static void openCompetition(QWidget* parent, const Competition& competition, const QString& folder,
                                const QString& archivePath);

    QLabel* lblTitolo;
    SpokenLabel* lblNote;
    QTabWidget* tabPagine;
    // Scores
    QLineEdit* txtDa;
    QLineEdit* txtAmpiezza;
    QSpinBox* spnClassi;
    QLineEdit* txtSoglia;
    QPushButton* btnApplica;
    ChartView* chartPunteggi;
    QTableWidget* grdPunteggi;
    // Committee (a session with a grid)
    ChartView* chartCommissione = nullptr;
    QTableWidget* grdCommissione = nullptr;
    SpokenLabel* lblGiudizio = nullptr;
    // Days (a session whose cards have dates)
    ChartView* chartGiorni = nullptr;
    QTableWidget* grdGiorni = nullptr;
    // Commands
    QPushButton* btnAnteprima;
    QPushButton* btnStampa;
    QPushButton* btnPdf;
    QPushButton* btnImmagine;
    QPushButton* btnChiudi;

    const SessionStatistics& session() const { return m_session; }
    const CompetitionStatistics& competition() const { return m_competition; }

private slots:
    void btnApplicaClick();
    void btnAnteprimaClick();
    void btnStampaClick();
    void btnPdfClick();
    void btnImmagineClick();

private:
    enum class Source
    {
        Session,
        Competition
    };
    void build();
    void buildScoresPage();
    void buildCommitteePage();
    void buildDaysPage();
    void showClasses(const HistogramClasses& classes, const std::optional<double>& passMark);
    void fillScores();
    const Histogram& histogram() const;
    std::unique_ptr<Report> report() const;
    QString baseName() const;

    Source m_source;
    QString m_what; // the session's path or the competition's name
    QString m_folder; // where the files are saved first
    SessionStatistics m_session;
    CompetitionStatistics m_competition;
};
