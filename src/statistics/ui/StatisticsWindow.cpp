#include "statistics/ui/StatisticsWindow.h"

#include "base/core/Clock.h"
#include "base/core/HelpTopics.h"
#include "base/platform/Messages.h"
#include "base/platform/Modal.h"
#include "charts/core/ChartFiles.h"
#include "charts/ui/ChartView.h"
#include "report/core/Report.h"
#include "report/ui/ReportPrinter.h"
#include "shared/ui/Help.h"
#include "shared/ui/KeyCommands.h"
#include "shared/ui/SaveName.h"
#include "shared/ui/SpokenLabel.h"
#include "statistics/core/StatisticsCharts.h"
#include "statistics/core/StatisticsReport.h"
#include "statistics/core/StatisticsTable.h"
#include "statistics/core/StatisticsText.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A read-only table of text, one line per row: the chart's numbers for the
// keyboard and the screen reader.
QTableWidget* makeTable(const QString& name, const QString& accessible, const QStringList& headers, QWidget* parent)
{
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(name);
    table->setAccessibleName(accessible);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->setVisible(false);
    table->setWordWrap(false);
    return table;
}

// The columns take the width of their texts, at most 190 pixels, and the
// last one whatever is left; a text cut short is whole in its tooltip.
void fillTable(QTableWidget* table, const QList<QStringList>& rows, const QList<int>& rightAligned = {},
               const QList<int>& boldRows = {})
{
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size() && c < table->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(rows.at(r).at(c));
            if (rightAligned.contains(c))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(item->text());
            if (boldRows.contains(r)) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            table->setItem(r, c, item);
        }
    }
    table->resizeColumnsToContents();
    for (int c = 0; c < table->columnCount(); ++c)
        table->setColumnWidth(c, qMin(table->columnWidth(c), 190));
    table->horizontalHeader()->setStretchLastSection(true);
    if (table->rowCount() > 0 && !table->currentIndex().isValid())
        table->setCurrentCell(0, 0);
}

QList<QStringList> rowsOf(const QList<StatisticsLine>& lines, QList<int>* headings)
{
    QList<QStringList> rows;
    for (const StatisticsLine& line : lines) {
        if (line.heading)
            headings->append(int(rows.size()));
        rows << QStringList {line.caption, line.value};
    }
    return rows;
}

QWidget* page(QTabWidget* tabs, const QString& name, const QString& title)
{
    auto* w = new QWidget(tabs);
    w->setObjectName(name);
    tabs->addTab(w, title);
    return w;
}

} // namespace

StatisticsWindow::StatisticsWindow(const QString& sessionPath, QWidget* parent)
    : QDialog(parent)
    , m_source(Source::Session)
    , m_what(sessionPath)
    , m_folder(QFileInfo(sessionPath).absolutePath())
    , m_session(SessionStatistics::read(sessionPath))
{
    setWindowTitle(QStringLiteral("Statistiche della sessione"));
    build();
}

StatisticsWindow::StatisticsWindow(const Competition& competition, const QString& folder, const QString& archivePath,
                                   QWidget* parent)
    : QDialog(parent)
    , m_source(Source::Competition)
    , m_what(competition.name)
    , m_folder(folder)
    , m_competition(CompetitionStatistics::of(folder, competition, archivePath, Clock::today()))
{
    setWindowTitle(QStringLiteral("Statistiche del concorso"));
    build();
}

void StatisticsWindow::build()
{
    setObjectName(QStringLiteral("StatisticsWindow"));
    const Source source = m_source;
    auto* root = new QVBoxLayout(this);
    lblTitolo = new QLabel(this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    QFont big = lblTitolo->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    lblTitolo->setFont(big);
    lblTitolo->setText(source == Source::Session ? StatisticsCharts::subtitle(m_session)
                                                 : StatisticsCharts::subtitle(m_competition));
    lblTitolo->setAccessibleName(lblTitolo->text());
    root->addWidget(lblTitolo);

    lblNote = new SpokenLabel(this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    const QStringList notes = source == Source::Session ? m_session.notes : m_competition.notes;
    lblNote->setText(notes.join(QLatin1Char('\n')));
    lblNote->setVisible(!notes.isEmpty());
    root->addWidget(lblNote);

    tabPagine = new QTabWidget(this);
    tabPagine->setObjectName(QStringLiteral("tabPagine"));
    tabPagine->setAccessibleName(QStringLiteral("Pagine delle statistiche"));
    root->addWidget(tabPagine, 1);
    buildScoresPage();
    if (source == Source::Session) {
        buildCommitteePage();
        buildDaysPage();
    }

    auto* commands = new QHBoxLayout;
    auto button = [&](QPushButton** b, const char* name, const QString& text, const QString& tip) {
        *b = new QPushButton(text, this);
        (*b)->setObjectName(QLatin1String(name));
        (*b)->setToolTip(tip);
        (*b)->setAutoDefault(false);
        commands->addWidget(*b);
    };
    button(&btnAnteprima, "btnAnteprima", QStringLiteral("&Anteprima"),
           QStringLiteral("Mostra l'anteprima di stampa delle statistiche."));
    button(&btnStampa, "btnStampa", QStringLiteral("&Stampa"), QStringLiteral("Stampa le statistiche."));
    button(&btnPdf, "btnPdf", QStringLiteral("Salva &PDF..."), QStringLiteral("Salva le statistiche in un file PDF."));
    button(&btnImmagine, "btnImmagine", QStringLiteral("Salva &immagine..."),
           QStringLiteral("Salva il grafico della pagina mostrata in un'immagine PNG."));
    commands->addStretch(1);
    button(&btnChiudi, "btnChiudi", QStringLiteral("Chiudi"), QStringLiteral("Chiude la finestra delle statistiche."));
    root->addLayout(commands);

    connect(btnApplica, &QPushButton::clicked, this, &StatisticsWindow::btnApplicaClick);
    connect(btnAnteprima, &QPushButton::clicked, this, &StatisticsWindow::btnAnteprimaClick);
    connect(btnStampa, &QPushButton::clicked, this, &StatisticsWindow::btnStampaClick);
    connect(btnPdf, &QPushButton::clicked, this, &StatisticsWindow::btnPdfClick);
    connect(btnImmagine, &QPushButton::clicked, this, &StatisticsWindow::btnImmagineClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* field : {txtDa, txtAmpiezza, txtSoglia})
        connect(field, &QLineEdit::returnPressed, this, &StatisticsWindow::btnApplicaClick);
    KeyCommands::onEnter(spnClassi, [this] { btnApplicaClick(); });
    KeyCommands::bind(this, btnStampa, {KeyCommands::Print});
    auto* help = new QShortcut(KeyCommands::HelpKey, this);
    connect(help, &QShortcut::activated, this, [this] { Help::showTopic(this, HelpTopics::grid()); });

    resize(1000, 660);
    grdPunteggi->setFocus(Qt::OtherFocusReason);
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::openSession(QWidget* parent, const QString& sessionPath)
{
    StatisticsWindow window(sessionPath, parent);
    Modal::run(&window);
}

void StatisticsWindow::openCompetition(QWidget* parent, const Competition& competition, const QString& folder,
                                       const QString& archivePath)
{
    StatisticsWindow window(competition, folder, archivePath, parent);
    Modal::run(&window);
}

const Histogram& StatisticsWindow::histogram() const
{
    return m_source == Source::Session ? m_session.histogram : m_competition.histogram;
}

void StatisticsWindow::buildScoresPage()
{
    QWidget* w = page(tabPagine, QStringLiteral("pagPunteggi"), QStringLiteral("P&unteggi"));
    auto* layout = new QVBoxLayout(w);
    auto* choices = new QHBoxLayout;
    auto field = [&](QLineEdit** edit, const char* name, const QString& caption, const QString& tip) {
        auto* label = new QLabel(caption, w);
        *edit = new QLineEdit(w);
        (*edit)->setObjectName(QLatin1String(name));
        (*edit)->setToolTip(tip);
        (*edit)->setMaximumWidth(90);
        label->setBuddy(*edit);
        choices->addWidget(label);
        choices->addWidget(*edit);
    };
    field(&txtDa, "txtDa", QStringLiteral("Classi &da:"), QStringLiteral("Il punteggio da cui parte la prima classe."));
    field(&txtAmpiezza, "txtAmpiezza", QStringLiteral("&ampiezza:"), QStringLiteral("L'ampiezza di ogni classe."));
    auto* count = new QLabel(QStringLiteral("&numero:"), w);
    spnClassi = new QSpinBox(w);
    spnClassi->setObjectName(QStringLiteral("spnClassi"));
    spnClassi->setRange(1, HistogramClasses::MaximumCount);
    spnClassi->setToolTip(QStringLiteral("Quante classi mostrare."));
    count->setBuddy(spnClassi);
    choices->addWidget(count);
    choices->addWidget(spnClassi);
    field(&txtSoglia, "txtSoglia", QStringLiteral("S&oglia di idoneità:"),
          QStringLiteral("Il punteggio minimo per l'idoneità; vuoto per nessuna soglia."));
    btnApplica = new QPushButton(QStringLiteral("A&pplica"), w);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    btnApplica->setAutoDefault(false);
    btnApplica->setToolTip(QStringLiteral("Ricalcola le classi e la soglia."));
    choices->addWidget(btnApplica);
    choices->addStretch(1);
    layout->addLayout(choices);

    auto* body = new QHBoxLayout;
    chartPunteggi = new ChartView(w);
    chartPunteggi->setObjectName(QStringLiteral("chartPunteggi"));
    body->addWidget(chartPunteggi, 3);
    grdPunteggi = makeTable(QStringLiteral("grdPunteggi"), QStringLiteral("Tabella dei punteggi"),
                            {QStringLiteral("Voce"), QStringLiteral("Valore")}, w);
    body->addWidget(grdPunteggi, 2);
    layout->addLayout(body, 1);
    showClasses(histogram().classes, histogram().passMark);
    fillScores();
}

void StatisticsWindow::showClasses(const HistogramClasses& classes, const std::optional<double>& passMark)
{
    txtDa->setText(StatisticsText::brief(classes.start));
    txtAmpiezza->setText(StatisticsText::brief(classes.width));
    spnClassi->setValue(classes.count);
    txtSoglia->setText(passMark ? StatisticsText::brief(*passMark) : QString());
}

void StatisticsWindow::fillScores()
{
    const bool session = m_source == Source::Session;
    chartPunteggi->setChart(session ? StatisticsCharts::scores(m_session) : StatisticsCharts::scores(m_competition));
    QList<int> headings;
    const QList<QStringList> rows =
        rowsOf(session ? StatisticsTable::session(m_session) : StatisticsTable::competition(m_competition), &headings);
    fillTable(grdPunteggi, rows, {}, headings);
}

void StatisticsWindow::buildCommitteePage()
{
    const MemberDeviations& members = m_session.members;
    if (members.means.isEmpty())
        return;
    QWidget* w = page(tabPagine, QStringLiteral("pagCommissione"), QStringLiteral("&Commissione"));
    auto* layout = new QVBoxLayout(w);
    lblGiudizio = new SpokenLabel(w);
    lblGiudizio->setObjectName(QStringLiteral("lblGiudizio"));
    lblGiudizio->setWordWrap(true);
    lblGiudizio->setText(members.sentences.join(QLatin1Char('\n')));
    layout->addWidget(lblGiudizio);
    auto* body = new QHBoxLayout;
    chartCommissione = new ChartView(w);
    chartCommissione->setObjectName(QStringLiteral("chartCommissione"));
    chartCommissione->setChart(StatisticsCharts::members(members, StatisticsCharts::subtitle(m_session)));
    body->addWidget(chartCommissione, 3);
    grdCommissione = makeTable(QStringLiteral("grdCommissione"), QStringLiteral("Tabella delle medie per componente"),
                               {QStringLiteral("Criterio"), QStringLiteral("Componente"), QStringLiteral("Media"),
                                QStringLiteral("Commissione"), QStringLiteral("Differenza")},
                               w);
    QList<QStringList> rows;
    for (const MemberCriterionMean& m : members.means) {
        if (m.cards == 0) {
            rows << QStringList {m.criterion, m.member, QStringLiteral("n.d."), QStringLiteral("n.d."),
                                 QStringLiteral("n.d.")};
            continue;
        }
        const QString sign = m.difference() > 0.005 ? QStringLiteral("+") : QString();
        rows << QStringList {m.criterion, m.member, StatisticsText::decimal(m.memberMean),
                             StatisticsText::decimal(m.committeeMean), sign + StatisticsText::decimal(m.difference())};
    }
    fillTable(grdCommissione, rows, {2, 3, 4});
    body->addWidget(grdCommissione, 3);
    layout->addLayout(body, 1);
}

void StatisticsWindow::buildDaysPage()
{
    if (m_session.days.isEmpty())
        return;
    QWidget* w = page(tabPagine, QStringLiteral("pagGiorni"), QStringLiteral("Colloqui per &giorno"));
    auto* layout = new QHBoxLayout(w);
    chartGiorni = new ChartView(w);
    chartGiorni->setObjectName(QStringLiteral("chartGiorni"));
    chartGiorni->setChart(StatisticsCharts::days(m_session.days, StatisticsCharts::subtitle(m_session)));
    layout->addWidget(chartGiorni, 3);
    grdGiorni = makeTable(QStringLiteral("grdGiorni"), QStringLiteral("Tabella dei colloqui per giorno"),
                          {QStringLiteral("Giorno"), QStringLiteral("Colloqui")}, w);
    QList<QStringList> rows;
    for (const InterviewDay& d : m_session.days)
        rows << QStringList {QLocale(QLocale::Italian).toString(d.date, QStringLiteral("dddd dd/MM/yyyy")),
                             QString::number(d.interviews)};
    if (m_session.withoutDate > 0)
        rows << QStringList {QStringLiteral("Senza data"), QString::number(m_session.withoutDate)};
    fillTable(grdGiorni, rows, {1});
    layout->addWidget(grdGiorni, 2);
}

void StatisticsWindow::btnApplicaClick()
{
    auto number = [this](QLineEdit* field, const QString& what, double* value) {
        if (StatisticsText::parse(field->text(), value))
            return true;
        Messages::warning(this, QStringLiteral("Attenzione: %1 deve essere un numero, per esempio 2,5.").arg(what));
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        return false;
    };
    HistogramClasses classes;
    if (!number(txtDa, QStringLiteral("l'inizio della prima classe"), &classes.start) ||
        !number(txtAmpiezza, QStringLiteral("l'ampiezza delle classi"), &classes.width))
        return;
    classes.count = spnClassi->value();
    const QString problem = classes.problem();
    if (!problem.isEmpty()) {
        Messages::warning(this, problem);
        txtAmpiezza->setFocus(Qt::OtherFocusReason);
        return;
    }
    HistogramChoices choices;
    choices.classes = classes;
    choices.passMarkChosen = true;
    if (!txtSoglia->text().trimmed().isEmpty()) {
        double mark = 0.0;
        if (!number(txtSoglia, QStringLiteral("la soglia di idoneità"), &mark))
            return;
        choices.passMark = mark;
    }
    if (m_source == Source::Session)
        m_session.choose(choices);
    else
        m_competition.choose(choices);
    fillScores();
}

std::unique_ptr<Report> StatisticsWindow::report() const
{
    auto r = m_source == Source::Session ? StatisticsReport::session(m_session, Clock::today())
                                         : StatisticsReport::competition(m_competition, Clock::today());
    r->prepare();
    return r;
}

QString StatisticsWindow::baseName() const
{
    return m_source == Source::Session ? QFileInfo(m_what).completeBaseName() : m_what;
}

void StatisticsWindow::btnAnteprimaClick()
{
    ReportPrinter::preview(this, *report());
}

void StatisticsWindow::btnStampaClick()
{
    ReportPrinter::print(this, *report());
}

void StatisticsWindow::btnPdfClick()
{
    const QString path =
        SaveName::ask(this, QStringLiteral("Salva le statistiche in PDF"),
                      SaveName::folder(m_folder) + QStringLiteral("Statistiche %1.pdf").arg(baseName()),
                      QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    QString error;
    if (!report()->exportPdf(path, &error)) {
        Messages::error(this,
                        QStringLiteral("Attenzione: il PDF delle statistiche non è stato salvato (%1).").arg(error));
        return;
    }
    Messages::information(
        this, QStringLiteral("Le statistiche sono state salvate nel file \"%1\".").arg(QDir::toNativeSeparators(path)));
}

void StatisticsWindow::btnImmagineClick()
{
    const QWidget* shown = tabPagine->currentWidget();
    ChartView* view = shown ? shown->findChild<ChartView*>() : nullptr;
    if (!view)
        return;
    const QString proposed = SaveName::folder(m_folder) +
        QStringLiteral("%1 %2.png")
            .arg(baseName(), tabPagine->tabText(tabPagine->currentIndex()).remove(QLatin1Char('&')));
    const QString path = SaveName::ask(this, QStringLiteral("Salva il grafico come immagine"), proposed,
                                       QStringLiteral("Immagine PNG (*.png)"), QStringLiteral("png"));
    if (path.isEmpty())
        return;
    QString error;
    if (!ChartFiles::writePng(view->chart(), QSize(1600, 1000), path, &error)) {
        Messages::error(this, QStringLiteral("Attenzione: l'immagine non è stata salvata (%1).").arg(error));
        return;
    }
    Messages::information(
        this, QStringLiteral("Il grafico è stato salvato nel file \"%1\".").arg(QDir::toNativeSeparators(path)));
}
