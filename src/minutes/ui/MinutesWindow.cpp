// The minutes window: one sitting at a time, chosen by its number; what the
// secretary writes is kept in the session's minutes file, what the files say
// is read when the minutes are printed.
#include "minutes/ui/MinutesWindow.h"

#include "base/core/AccessMode.h"
#include "base/core/Clock.h"
#include "base/core/HelpTopics.h"
#include "base/platform/Messages.h"
#include "minutes/core/MinutesFile.h"
#include "report/core/Report.h"
#include "report/ui/ReportPrinter.h"
#include "sessions/core/GridMath.h"
#include "shared/ui/DialogFrame.h"
#include "shared/ui/Help.h"
#include "shared/ui/KeyCommands.h"
#include "shared/ui/SaveName.h"
#include "shared/ui/SpokenLabel.h"
#include "shared/ui/WriteGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTime timeFrom(const QString& text)
{
    return QTime::fromString(text.trimmed(), QStringLiteral("H:mm"));
}

QString choiceText(const SittingMinutes& m)
{
    return QStringLiteral("n. %1 del %2").arg(m.number).arg(m.date.toString(QStringLiteral("dd/MM/yyyy")));
}

QLabel* caption(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

MinutesWindow::MinutesWindow(const QString& sessionPath, const QString& sessionName, QWidget* parent)
    : QDialog(parent)
    , m_session(sessionPath)
    , m_name(sessionName)
{
    build();
    setWindowTitle(QStringLiteral("Verbale della seduta - ") + sessionName);

    m_sources = MinutesReport::read(sessionPath, sessionName);
    QString problem;
    switch (MinutesFile::read(sessionPath, &m_book, &problem)) {
    case MinutesFile::Status::Missing:
    case MinutesFile::Status::Read:
        break;
    case MinutesFile::Status::Damaged:
    case MinutesFile::Status::Failed:
        // Shown, never written over: the secretary can still print.
        m_usable = false;
        m_sources.problems.prepend(MinutesFile::damagedMessage(MinutesFile::pathFor(sessionPath), problem) +
                                   QStringLiteral(" I verbali non possono essere salvati finché il file non è "
                                                  "corretto o spostato."));
        Messages::warning(this, m_sources.problems.first());
        break;
    }
    m_book.session = QFileInfo(sessionPath).fileName();
    lblProblemi->setText(m_sources.problems.join(QLatin1Char('\n')));

    if (m_book.sittings.isEmpty())
        m_current = MinutesReport::draft(m_sources, 1, Clock::today());
    else
        m_current = m_book.sittings.last();
    fillChoices(m_current.number);
    display(m_current);

    if (!m_usable) {
        btnSalva->setEnabled(false);
        btnNuovo->setEnabled(false);
    }
    WriteGuard::mark({btnSalva, btnNuovo});
    txtData->setFocus(Qt::OtherFocusReason);
}

void MinutesWindow::build()
{
    DialogFrame::resizable(this);
    auto* root = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    cboVerbale = new QComboBox;
    cboVerbale->setObjectName(QStringLiteral("cboVerbale"));
    btnNuovo = new QPushButton(QStringLiteral("&Nuovo verbale"));
    btnNuovo->setObjectName(QStringLiteral("btnNuovo"));
    btnNuovo->setToolTip(QStringLiteral("Comincia il verbale di un'altra seduta della sessione."));
    top->addWidget(caption(QStringLiteral("&Verbale:"), cboVerbale));
    top->addWidget(cboVerbale, 1);
    top->addWidget(btnNuovo);
    root->addLayout(top);

    auto* when = new QGridLayout;
    txtData = new QLineEdit;
    txtData->setObjectName(QStringLiteral("txtData"));
    txtData->setPlaceholderText(QStringLiteral("gg/mm/aaaa"));
    txtLuogo = new QLineEdit;
    txtLuogo->setObjectName(QStringLiteral("txtLuogo"));
    txtApertura = new QLineEdit;
    txtApertura->setObjectName(QStringLiteral("txtApertura"));
    txtApertura->setPlaceholderText(QStringLiteral("hh:mm"));
    txtChiusura = new QLineEdit;
    txtChiusura->setObjectName(QStringLiteral("txtChiusura"));
    txtChiusura->setPlaceholderText(QStringLiteral("hh:mm"));
    when->addWidget(caption(QStringLiteral("&Data:"), txtData), 0, 0);
    when->addWidget(txtData, 0, 1);
    when->addWidget(caption(QStringLiteral("A&pertura:"), txtApertura), 0, 2);
    when->addWidget(txtApertura, 0, 3);
    when->addWidget(caption(QStringLiteral("C&hiusura:"), txtChiusura), 0, 4);
    when->addWidget(txtChiusura, 0, 5);
    when->addWidget(caption(QStringLiteral("&Luogo:"), txtLuogo), 1, 0);
    when->addWidget(txtLuogo, 1, 1, 1, 5);
    when->setColumnStretch(1, 1);
    root->addLayout(when);

    grdComponenti = new QTableWidget(0, 3);
    grdComponenti->setObjectName(QStringLiteral("grdComponenti"));
    grdComponenti->setHorizontalHeaderLabels(
        {QStringLiteral("Componente"), QStringLiteral("Ruolo"), QStringLiteral("Presente")});
    grdComponenti->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdComponenti->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdComponenti->setSelectionMode(QAbstractItemView::SingleSelection);
    grdComponenti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdComponenti->verticalHeader()->hide();
    grdComponenti->setTabKeyNavigation(false);
    grdComponenti->setMinimumHeight(110);
    grdComponenti->setToolTip(QStringLiteral("Invio segna il componente presente o assente. I componenti si "
                                             "cambiano nella griglia di valutazione."));
    root->addWidget(
        caption(QStringLiteral("C&omponenti della commissione (Invio: presente o assente):"), grdComponenti));
    root->addWidget(grdComponenti, 1);

    txtDichiarazione = new QPlainTextEdit;
    txtDichiarazione->setObjectName(QStringLiteral("txtDichiarazione"));
    txtDichiarazione->setTabChangesFocus(true);
    root->addWidget(caption(QStringLiteral("D&ichiarazione di insussistenza di incompatibilità, firmata da ogni "
                                           "componente:"),
                            txtDichiarazione));
    root->addWidget(txtDichiarazione, 1);

    txtAnnotazioni = new QPlainTextEdit;
    txtAnnotazioni->setObjectName(QStringLiteral("txtAnnotazioni"));
    txtAnnotazioni->setTabChangesFocus(true);
    root->addWidget(
        caption(QStringLiteral("Anno&tazioni della seduta (paragrafi separati da una riga vuota):"), txtAnnotazioni));
    root->addWidget(txtAnnotazioni, 1);

    chkGraduatoria = new QCheckBox(QStringLiteral("La seduta approva la &graduatoria finale (riportata nel verbale)"));
    chkGraduatoria->setObjectName(QStringLiteral("chkGraduatoria"));
    root->addWidget(chkGraduatoria);

    lblImpronte = new SpokenLabel(this, QStringLiteral("Impronte: "));
    lblImpronte->setObjectName(QStringLiteral("lblImpronte"));
    lblImpronte->setWordWrap(true);
    root->addWidget(lblImpronte);
    lblProblemi = new SpokenLabel(this, QStringLiteral("Problemi: "), QStringLiteral("Nessun problema"));
    lblProblemi->setObjectName(QStringLiteral("lblProblemi"));
    lblProblemi->setWordWrap(true);
    lblProblemi->setStyleSheet(QStringLiteral("color: maroon;"));
    root->addWidget(lblProblemi);

    auto* commands = new QHBoxLayout;
    auto button = [&](QPushButton** out, const QString& name, const QString& text, const QString& tip) {
        *out = new QPushButton(text);
        (*out)->setObjectName(name);
        (*out)->setToolTip(tip);
        (*out)->setAutoDefault(false);
        commands->addWidget(*out);
    };
    button(&btnAnteprima, QStringLiteral("btnAnteprima"), QStringLiteral("Antep&rima"),
           QStringLiteral("Mostra il verbale come sarà stampato."));
    button(&btnStampa, QStringLiteral("btnStampa"), QStringLiteral("&Stampa…"),
           QStringLiteral("Salva il verbale con le impronte dei file e lo stampa."));
    button(&btnPdf, QStringLiteral("btnPdf"), QStringLiteral("Salva in PDF/&A…"),
           QStringLiteral("Salva il verbale con le impronte dei file e ne scrive il PDF/A da conservare."));
    commands->addStretch(1);
    button(&btnSalva, QStringLiteral("btnSalva"), QStringLiteral("Salva"), QStringLiteral("Salva il verbale."));
    button(&btnChiudi, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"),
           QStringLiteral("Chiude la finestra dei verbali."));
    root->addLayout(commands);

    setTabOrder(cboVerbale, btnNuovo);
    setTabOrder(btnNuovo, txtData);
    setTabOrder(txtData, txtApertura);
    setTabOrder(txtApertura, txtChiusura);
    setTabOrder(txtChiusura, txtLuogo);
    setTabOrder(txtLuogo, grdComponenti);
    setTabOrder(grdComponenti, txtDichiarazione);
    setTabOrder(txtDichiarazione, txtAnnotazioni);
    setTabOrder(txtAnnotazioni, chkGraduatoria);
    setTabOrder(chkGraduatoria, btnAnteprima);

    connect(cboVerbale, qOverload<int>(&QComboBox::currentIndexChanged), this, &MinutesWindow::cboVerbaleChange);
    connect(btnNuovo, &QPushButton::clicked, this, &MinutesWindow::btnNuovoClick);
    connect(btnAnteprima, &QPushButton::clicked, this, &MinutesWindow::btnAnteprimaClick);
    connect(btnStampa, &QPushButton::clicked, this, &MinutesWindow::btnStampaClick);
    connect(btnPdf, &QPushButton::clicked, this, &MinutesWindow::btnPdfClick);
    connect(btnSalva, &QPushButton::clicked, this, &MinutesWindow::btnSalvaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdComponenti, &QTableWidget::cellDoubleClicked, this, &MinutesWindow::togglePresence);
    KeyCommands::onEnter(grdComponenti, [this] { togglePresence(); });
    KeyCommands::bind(this, btnSalva, {KeyCommands::Store});
    auto* help = new QShortcut(KeyCommands::HelpKey, this);
    connect(help, &QShortcut::activated, this, [this] { Help::showTopic(this, HelpTopics::sittings()); });
    KeyCommands::bind(this, btnStampa, {KeyCommands::Print});
    resize(820, 680);
}

void MinutesWindow::fillChoices(int number)
{
    m_filling = true;
    cboVerbale->clear();
    bool listed = false;
    for (const SittingMinutes& s : m_book.sittings) {
        cboVerbale->addItem(choiceText(s), s.number);
        listed = listed || s.number == number;
    }
    if (!listed)
        cboVerbale->addItem(choiceText(m_current) + QStringLiteral(" (non salvato)"), m_current.number);
    cboVerbale->setCurrentIndex(cboVerbale->findData(number));
    m_filling = false;
}

void MinutesWindow::display(const SittingMinutes& m)
{
    m_filling = true;
    txtData->setText(m.date.isValid() ? m.date.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    txtLuogo->setText(m.place);
    txtApertura->setText(CalendarPlanner::timeText(m.start));
    txtChiusura->setText(CalendarPlanner::timeText(m.end));
    grdComponenti->setRowCount(int(m.members.size()));
    for (int row = 0; row < m.members.size(); ++row) {
        const MinutesMember& p = m.members.at(row);
        auto* name = new QTableWidgetItem(p.name);
        grdComponenti->setItem(row, 0, name);
        grdComponenti->setItem(row, 1, new QTableWidgetItem(GridMath::roleText(p.role)));
        auto* present = new QTableWidgetItem(p.present ? QStringLiteral("Sì") : QStringLiteral("No"));
        present->setData(Qt::UserRole, p.present);
        grdComponenti->setItem(row, 2, present);
    }
    if (grdComponenti->rowCount() > 0)
        grdComponenti->setCurrentCell(0, 0);
    txtDichiarazione->setPlainText(MinutesText::declarationOf(m));
    txtAnnotazioni->setPlainText(m.notes);
    chkGraduatoria->setChecked(m.closesRanking);
    lblImpronte->setText(MinutesReport::sealState(m, m_session));
    m_filling = false;
}

SittingMinutes MinutesWindow::typed() const
{
    SittingMinutes m = m_current;
    m.date = QDate::fromString(txtData->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    m.place = txtLuogo->text().trimmed();
    m.start = timeFrom(txtApertura->text());
    m.end = timeFrom(txtChiusura->text());
    for (int row = 0; row < grdComponenti->rowCount() && row < m.members.size(); ++row)
        m.members[row].present = grdComponenti->item(row, 2)->data(Qt::UserRole).toBool();
    const QString declaration = txtDichiarazione->toPlainText();
    // The program's own text is kept as "none", so a better worded one
    // reaches minutes that never changed it.
    m.declaration = declaration.trimmed() == MinutesText::defaultDeclaration() ? QString() : declaration.trimmed();
    m.notes = txtAnnotazioni->toPlainText().trimmed();
    m.closesRanking = chkGraduatoria->isChecked();
    return m;
}

bool MinutesWindow::changed() const
{
    MinutesBook now, before;
    now.sittings << typed();
    before.sittings << m_current;
    return MinutesFile::toJson(now) != MinutesFile::toJson(before);
}

bool MinutesWindow::fromControls(SittingMinutes* minutes, bool forPrint)
{
    *minutes = typed();
    QStringList problems;
    if (forPrint) {
        problems = minutes->problems();
    } else {
        // Minutes still being written are kept; only what cannot be read back
        // is refused.
        if (!minutes->date.isValid())
            problems << QStringLiteral("Scrivere la data della seduta nella forma gg/mm/aaaa.");
        if (!txtApertura->text().trimmed().isEmpty() && !minutes->start.isValid())
            problems << QStringLiteral("Scrivere l'ora di apertura nella forma hh:mm (per esempio 09:00).");
        if (!txtChiusura->text().trimmed().isEmpty() && !minutes->end.isValid())
            problems << QStringLiteral("Scrivere l'ora di chiusura nella forma hh:mm (per esempio 13:00).");
        if (minutes->start.isValid() && minutes->end.isValid() && minutes->end <= minutes->start)
            problems << QStringLiteral("L'ora di chiusura (%1) non è dopo l'ora di apertura (%2).")
                            .arg(CalendarPlanner::timeText(minutes->end), CalendarPlanner::timeText(minutes->start));
    }
    if (problems.isEmpty())
        return true;
    Messages::warning(this,
                      QStringLiteral("Il verbale non può essere %1:\r\n%2")
                          .arg(forPrint ? QStringLiteral("stampato") : QStringLiteral("salvato"),
                               problems.join(QStringLiteral("\r\n"))));
    return false;
}

bool MinutesWindow::btnSalvaClick()
{
    if (!m_usable || AccessMode::readOnly())
        return false;
    SittingMinutes m;
    if (!fromControls(&m, false))
        return false;
    return store(m,
                 QStringLiteral("Attenzione: il verbale non è stato salvato (%1). I verbali salvati prima "
                                "sono rimasti come erano."));
}

bool MinutesWindow::store(const SittingMinutes& minutes, const QString& failure)
{
    QString error;
    if (!MinutesFile::store(m_session, minutes, &error, &m_book)) {
        Messages::error(this, failure.arg(error));
        return false;
    }
    m_current = minutes;
    fillChoices(minutes.number);
    return true;
}

bool MinutesWindow::sealAndStore(SittingMinutes* minutes)
{
    minutes->seal = MinutesReport::seal(m_session, QDateTime::currentDateTimeUtc());
    if (!m_usable || AccessMode::readOnly())
        return true; // printed with the fingerprints, nothing stored
    if (!store(*minutes,
               QStringLiteral("Attenzione: il verbale non è stato salvato (%1), quindi non è stato "
                              "nemmeno stampato. I verbali salvati prima sono rimasti come erano.")))
        return false;
    lblImpronte->setText(MinutesReport::sealState(m_current, m_session));
    return true;
}

void MinutesWindow::btnAnteprimaClick()
{
    SittingMinutes m;
    if (!fromControls(&m, true))
        return;
    // The preview shows the fingerprints of the files as they are now.
    m.seal = MinutesReport::seal(m_session, QDateTime::currentDateTimeUtc());
    auto report = MinutesReport::report(m, m_sources, Clock::today());
    report->prepare();
    ReportPrinter::preview(this, *report);
}

void MinutesWindow::btnStampaClick()
{
    SittingMinutes m;
    if (!fromControls(&m, true) || !sealAndStore(&m))
        return;
    auto report = MinutesReport::report(m, m_sources, Clock::today());
    report->prepare();
    ReportPrinter::print(this, *report);
}

void MinutesWindow::btnPdfClick()
{
    SittingMinutes m;
    if (!fromControls(&m, true))
        return;
    const QString proposed = SaveName::folder(QFileInfo(m_session).absolutePath()) + MinutesReport::fileName(m, m_name);
    const QString path = SaveName::ask(this, QStringLiteral("Salva il verbale in PDF/A"), proposed,
                                       QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty() || !sealAndStore(&m))
        return;
    QString error;
    if (!MinutesReport::writePdf(path, m, m_sources, Clock::today(), &error)) {
        Messages::error(this, QStringLiteral("Attenzione: il PDF del verbale non è stato salvato (%1).").arg(error));
        return;
    }
    Messages::information(
        this,
        QStringLiteral("Il verbale è stato salvato in PDF/A nel file \"%1\".").arg(QDir::toNativeSeparators(path)));
}

void MinutesWindow::btnNuovoClick()
{
    if (changed() && !AccessMode::readOnly()) {
        if (!Messages::confirm(this,
                               QStringLiteral("Il verbale mostrato non è stato salvato. Salvarlo prima di "
                                              "cominciarne un altro?")))
            return;
        if (!btnSalvaClick())
            return;
    }
    m_current = MinutesReport::draft(m_sources, m_book.nextNumber(), Clock::today());
    fillChoices(m_current.number);
    display(m_current);
    txtData->setFocus(Qt::OtherFocusReason);
}

void MinutesWindow::cboVerbaleChange(int index)
{
    if (m_filling || index < 0)
        return;
    const int number = cboVerbale->itemData(index).toInt();
    if (number == m_current.number)
        return;
    if (changed() && !AccessMode::readOnly() &&
        !Messages::confirm(this,
                           QStringLiteral("Il verbale mostrato non è stato salvato. Si vuole passare a un "
                                          "altro verbale senza salvarlo?"))) {
        fillChoices(m_current.number);
        return;
    }
    for (const SittingMinutes& s : m_book.sittings)
        if (s.number == number)
            m_current = s;
    fillChoices(m_current.number);
    display(m_current);
}

void MinutesWindow::togglePresence()
{
    const int row = grdComponenti->currentRow();
    if (row < 0)
        return;
    QTableWidgetItem* item = grdComponenti->item(row, 2);
    const bool present = !item->data(Qt::UserRole).toBool();
    item->setData(Qt::UserRole, present);
    item->setText(present ? QStringLiteral("Sì") : QStringLiteral("No"));
}

void MinutesWindow::reject()
{
    if (m_usable && !AccessMode::readOnly() && changed() &&
        !Messages::confirm(this,
                           QStringLiteral("Il verbale non è stato salvato. Si vuole chiudere la finestra "
                                          "senza salvarlo?")))
        return;
    QDialog::reject();
}
