// The convocation window: the template typed and checked, the letters sent
// to the preview, the printer, PDF files and the mail program.
#include "sittings/ui/ConvocationWindow.h"

#include "base/core/AccessMode.h"
#include "base/core/HelpTopics.h"
#include "base/platform/FileDialogs.h"
#include "base/platform/Messages.h"
#include "base/platform/OpenURL.h"
#include "report/core/Report.h"
#include "report/ui/ReportPrinter.h"
#include "shared/ui/Help.h"
#include "shared/ui/KeyCommands.h"
#include "shared/ui/SaveName.h"
#include "shared/ui/WriteGuard.h"
#include "sittings/core/CalendarFile.h"
#include "sittings/core/Convocation.h"
#include "ui_ConvocationWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

ConvocationWindow::ConvocationWindow(const QString& sessionPath, const QString& sessionName, const QString& archivePath,
                                     const SittingCalendar& calendar, QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::ConvocationWindow)
    , m_session(sessionPath)
    , m_name(sessionName)
    , m_calendar(calendar)
{
    m_ui->setupUi(this);
    txtModello = m_ui->txtModello;
    txtDocumenti = m_ui->txtDocumenti;
    lstCandidati = m_ui->lstCandidati;
    btnAnteprima = m_ui->btnAnteprima;
    btnStampa = m_ui->btnStampa;
    btnPdfUnico = m_ui->btnPdfUnico;
    btnPdfCandidati = m_ui->btnPdfCandidati;
    btnEmail = m_ui->btnEmail;
    btnSalva = m_ui->btnSalva;
    btnChiudi = m_ui->btnChiudi;
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + sessionName);

    txtModello->setPlainText(Convocation::templateOf(calendar));
    txtDocumenti->setText(calendar.documents.trimmed().isEmpty() ? Convocation::defaultDocuments()
                                                                 : calendar.documents);
    m_addresses = Convocation::addresses(sessionPath, archivePath);
    for (const CalendarSlot& s : calendar.interviews) {
        const QString address = m_addresses.value(CalendarPlanner::slotKey(s));
        auto* item = new QListWidgetItem(
            QStringLiteral("%1  %2  (%3)")
                .arg(CalendarPlanner::timeText(s.start), s.candidate,
                     address.isEmpty() ? QStringLiteral("nessun indirizzo e-mail nell'archivio") : address));
        item->setData(Qt::UserRole, s.card);
        lstCandidati->addItem(item);
    }
    if (lstCandidati->count() > 0)
        lstCandidati->setCurrentRow(0);

    WriteGuard::mark({btnSalva});
    connect(btnAnteprima, &QPushButton::clicked, this, &ConvocationWindow::btnAnteprimaClick);
    connect(btnStampa, &QPushButton::clicked, this, &ConvocationWindow::btnStampaClick);
    connect(btnPdfUnico, &QPushButton::clicked, this, &ConvocationWindow::btnPdfUnicoClick);
    connect(btnPdfCandidati, &QPushButton::clicked, this, &ConvocationWindow::btnPdfCandidatiClick);
    connect(btnEmail, &QPushButton::clicked, this, &ConvocationWindow::btnEmailClick);
    connect(btnSalva, &QPushButton::clicked, this, &ConvocationWindow::btnSalvaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstCandidati, &QListWidget::itemDoubleClicked, this, &ConvocationWindow::previewChosen);
    KeyCommands::onEnter(lstCandidati, [this] { previewChosen(); });
    KeyCommands::bind(this, btnSalva, {KeyCommands::Store});
    auto* help = new QShortcut(KeyCommands::HelpKey, this);
    connect(help, &QShortcut::activated, this, [this] { Help::showTopic(this, HelpTopics::sittings()); });
    KeyCommands::bind(this, btnStampa, {KeyCommands::Print});
    txtModello->setFocus(Qt::OtherFocusReason);
}

ConvocationWindow::~ConvocationWindow() = default;

SittingCalendar ConvocationWindow::withTyped() const
{
    SittingCalendar c = m_calendar;
    const QString text = txtModello->toPlainText();
    // The program's own letter is kept as "none", so a later, better worded
    // default reaches calendars that never changed it.
    c.convocationText = text == Convocation::defaultTemplate() ? QString() : text;
    const QString documents = txtDocumenti->text().trimmed();
    c.documents = documents == Convocation::defaultDocuments() ? QString() : documents;
    return c;
}

bool ConvocationWindow::typed(SittingCalendar* calendar)
{
    *calendar = withTyped();
    const QString message = Convocation::unknownFieldsMessage(Convocation::templateOf(*calendar));
    if (!message.isEmpty()) {
        Messages::warning(this, message);
        txtModello->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (calendar->interviews.isEmpty()) {
        Messages::warning(this,
                          QStringLiteral("Il calendario salvato non ha ancora colloqui: disporre i candidati "
                                         "e salvare il calendario prima di preparare le convocazioni."));
        return false;
    }
    return true;
}

void ConvocationWindow::btnAnteprimaClick()
{
    SittingCalendar c;
    if (!typed(&c))
        return;
    auto letters = Convocation::report(c, c.interviews, m_name);
    letters->prepare();
    ReportPrinter::preview(this, *letters);
}

void ConvocationWindow::previewChosen()
{
    SittingCalendar c;
    const int row = lstCandidati->currentRow();
    if (row < 0 || !typed(&c) || row >= c.interviews.size())
        return;
    auto letter = Convocation::report(c, {c.interviews.at(row)}, m_name);
    letter->prepare();
    ReportPrinter::preview(this, *letter);
}

void ConvocationWindow::btnStampaClick()
{
    SittingCalendar c;
    if (!typed(&c))
        return;
    auto letters = Convocation::report(c, c.interviews, m_name);
    letters->prepare();
    ReportPrinter::print(this, *letters);
}

void ConvocationWindow::btnPdfUnicoClick()
{
    SittingCalendar c;
    if (!typed(&c))
        return;
    const QString proposed =
        SaveName::folder(QFileInfo(m_session).absolutePath()) + QStringLiteral("Convocazioni %1.pdf").arg(m_name);
    const QString path = SaveName::ask(this, QStringLiteral("Salva le convocazioni"), proposed,
                                       QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    QString error;
    if (!Convocation::writeAll(path, c, m_name, &error)) {
        Messages::error(this, QStringLiteral("Attenzione: le convocazioni non sono state salvate (%1).").arg(error));
        return;
    }
    Messages::information(
        this,
        QStringLiteral("Le convocazioni sono state salvate nel file \"%1\".").arg(QDir::toNativeSeparators(path)));
}

void ConvocationWindow::btnPdfCandidatiClick()
{
    SittingCalendar c;
    if (!typed(&c))
        return;
    const QString folder = FileDialogs::getExistingDirectory(this, QStringLiteral("Cartella delle convocazioni"),
                                                             SaveName::folder(QFileInfo(m_session).absolutePath()));
    if (folder.isEmpty())
        return;
    QStringList written;
    QString error;
    if (!Convocation::writeEach(folder, c, m_name, &written, &error)) {
        Messages::error(this,
                        QStringLiteral("Attenzione: le convocazioni non sono state salvate tutte (%1). "
                                       "File salvati: %2.")
                            .arg(error)
                            .arg(written.size()));
        return;
    }
    Messages::information(this,
                          QStringLiteral("Sono state salvate %1 convocazioni (PDF) e %1 inviti (.ics) nella "
                                         "cartella \"%2\".")
                              .arg(c.interviews.size())
                              .arg(QDir::toNativeSeparators(folder)));
}

void ConvocationWindow::btnEmailClick()
{
    SittingCalendar c;
    const int row = lstCandidati->currentRow();
    if (row < 0) {
        Messages::warning(this, QStringLiteral("Selezionare un candidato."));
        return;
    }
    if (!typed(&c) || row >= c.interviews.size())
        return;
    const CalendarSlot& slot = c.interviews.at(row);
    const QString address = m_addresses.value(CalendarPlanner::slotKey(slot));
    if (address.isEmpty()) {
        Messages::warning(this,
                          QStringLiteral("Nell'archivio dei candidati non c'è l'indirizzo e-mail di %1 "
                                         "(si cerca la scheda con lo stesso codice fiscale).")
                              .arg(slot.candidate));
        return;
    }
    // The letter and the invitation go into a folder of their own, shown in
    // the file manager, ready to be attached.
    const QString folder =
        SaveName::folder(QFileInfo(m_session).absolutePath()) + QStringLiteral("Convocazioni %1").arg(m_name);
    if (!QDir().mkpath(folder)) {
        Messages::error(this,
                        QStringLiteral("Attenzione: la cartella \"%1\" non può essere creata.")
                            .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    SittingCalendar one = c;
    one.interviews = {slot};
    QStringList written;
    QString error;
    if (!Convocation::writeEach(folder, one, m_name, &written, &error)) {
        Messages::error(this, QStringLiteral("Attenzione: la convocazione non è stata salvata (%1).").arg(error));
        return;
    }
    TMisc::Open(Convocation::mailLink(address, Convocation::subject(m_name),
                                      Convocation::letter(c, slot, m_name) +
                                          QStringLiteral("\n\nIn allegato la convocazione e l'invito di calendario.")));
    TMisc::Open(QDir::toNativeSeparators(folder));
}

bool ConvocationWindow::btnSalvaClick()
{
    SittingCalendar c = withTyped();
    const QString message = Convocation::unknownFieldsMessage(Convocation::templateOf(c));
    if (!message.isEmpty()) {
        Messages::warning(this, message + QStringLiteral("\r\nIl modello non è stato salvato."));
        return false;
    }
    // The stored calendar, as it is now, takes the template: nothing else of
    // it changes here.
    SittingCalendar stored;
    QString problem;
    const CalendarFile::Status status = CalendarFile::read(m_session, &stored, &problem);
    if (status != CalendarFile::Status::Read) {
        Messages::error(this,
                        status == CalendarFile::Status::Missing
                            ? QStringLiteral("Salvare prima il calendario.")
                            : CalendarFile::damagedMessage(CalendarFile::pathFor(m_session), problem));
        return false;
    }
    stored.convocationText = c.convocationText;
    stored.documents = c.documents;
    QString error;
    if (!CalendarFile::write(m_session, stored, &error)) {
        Messages::error(this,
                        QStringLiteral("Attenzione: il modello non è stato salvato (%1). Il calendario salvato "
                                       "prima è rimasto com'era.")
                            .arg(error));
        return false;
    }
    m_calendar = stored;
    return true;
}

void ConvocationWindow::reject()
{
    const SittingCalendar now = withTyped();
    const bool changed = now.convocationText != m_calendar.convocationText || now.documents != m_calendar.documents;
    if (changed && !AccessMode::readOnly() &&
        !Messages::confirm(this,
                           QStringLiteral("Le modifiche al modello della convocazione non sono state salvate. "
                                          "Si vuole chiudere la finestra senza salvarle?")))
        return;
    QDialog::reject();
}
