// The archive's candidates in a list to tick: the search field narrows it by
// name or fiscal code, Enter or Space ticks the line.
#include "sittings/ui/ArchiveChoiceWindow.h"

#include "base/core/TextRules.h"
#include "base/platform/Messages.h"
#include "shared/ui/DialogFrame.h"
#include "shared/ui/KeyCommands.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ArchiveChoiceWindow::ArchiveChoiceWindow(const QList<CalendarCandidate>& candidates, QWidget* parent)
    : QDialog(parent)
    , m_candidates(candidates)
{
    DialogFrame::resizable(this);
    setWindowTitle(QStringLiteral("Candidati dall'archivio"));
    auto* root = new QVBoxLayout(this);
    txtCerca = new QLineEdit;
    txtCerca->setObjectName(QStringLiteral("txtCerca"));
    auto* cerca = new QLabel(QStringLiteral("&Cerca (cognome, nome o codice fiscale):"));
    cerca->setBuddy(txtCerca);
    root->addWidget(cerca);
    root->addWidget(txtCerca);
    lstCandidati = new QListWidget;
    lstCandidati->setObjectName(QStringLiteral("lstCandidati"));
    auto* lista = new QLabel(QStringLiteral("Candidati &senza scheda di colloquio (Invio o Spazio: scelto o no):"));
    lista->setBuddy(lstCandidati);
    root->addWidget(lista);
    root->addWidget(lstCandidati, 1);
    for (const CalendarCandidate& c : candidates) {
        auto* item = new QListWidgetItem(QStringLiteral("%1  %2").arg(c.name, c.fiscalCode));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        lstCandidati->addItem(item);
    }
    if (lstCandidati->count() > 0)
        lstCandidati->setCurrentRow(0);

    auto* commands = new QHBoxLayout;
    btnAggiungi = new QPushButton(QStringLiteral("&Aggiungi al calendario"));
    btnAggiungi->setObjectName(QStringLiteral("btnAggiungi"));
    btnAggiungi->setAutoDefault(false);
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"));
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setAutoDefault(false);
    commands->addStretch(1);
    commands->addWidget(btnAggiungi);
    commands->addWidget(btnChiudi);
    root->addLayout(commands);

    connect(txtCerca, &QLineEdit::textChanged, this, &ArchiveChoiceWindow::txtCercaChange);
    connect(btnAggiungi, &QPushButton::clicked, this, &ArchiveChoiceWindow::btnAggiungiClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    KeyCommands::onEnter(lstCandidati, [this] {
        if (QListWidgetItem* item = lstCandidati->currentItem())
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    // Down from the search field reaches the list.
    KeyCommands::onEnter(txtCerca, [this] { lstCandidati->setFocus(Qt::OtherFocusReason); });
    resize(560, 480);
    txtCerca->setFocus(Qt::OtherFocusReason);
}

void ArchiveChoiceWindow::txtCercaChange(const QString& text)
{
    const QString wanted = TextRules::trimmed(text);
    int first = -1;
    for (int row = 0; row < lstCandidati->count(); ++row) {
        const bool shown = wanted.isEmpty() || lstCandidati->item(row)->text().contains(wanted, Qt::CaseInsensitive);
        lstCandidati->item(row)->setHidden(!shown);
        if (shown && first < 0)
            first = row;
    }
    if (first >= 0)
        lstCandidati->setCurrentRow(first);
}

QList<CalendarCandidate> ArchiveChoiceWindow::chosen() const
{
    QList<CalendarCandidate> out;
    for (int row = 0; row < lstCandidati->count(); ++row)
        if (lstCandidati->item(row)->checkState() == Qt::Checked)
            out << m_candidates.at(row);
    return out;
}

void ArchiveChoiceWindow::btnAggiungiClick()
{
    if (chosen().isEmpty()) {
        Messages::warning(this, QStringLiteral("Scegliere almeno un candidato (Invio o Spazio sulla riga)."));
        lstCandidati->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}
