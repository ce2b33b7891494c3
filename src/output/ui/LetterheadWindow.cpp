// The letterhead window: the office's text and logo typed and chosen, tried
// on a sample page, stored in the program folder.
#include "output/ui/LetterheadWindow.h"

#include "base/core/AccessMode.h"
#include "base/core/HelpTopics.h"
#include "base/platform/FileDialogs.h"
#include "base/platform/Messages.h"
#include "output/core/DocumentReport.h"
#include "report/core/Report.h"
#include "report/ui/ReportPrinter.h"
#include "shared/ui/Help.h"
#include "shared/ui/KeyCommands.h"
#include "shared/ui/PictureButton.h"
#include "shared/ui/WriteGuard.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int kPreviewWidth = 260;
constexpr int kPreviewHeight = 90;

QPushButton* command(QWidget* parent, const QString& name, const QString& caption, const QString& icon)
{
    auto* button = new QPushButton(selvoraIcon(icon), caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// A page like those the letterhead goes on: a title, a few heading lines
// and a block of lines.
std::unique_ptr<Report> samplePage(const Letterhead& letterhead)
{
    DocumentReport::Content c;
    c.reportName = QStringLiteral("Intestazione - esempio");
    c.orientation = QPageLayout::Portrait;
    c.title = QStringLiteral("Esempio di pagina con l'intestazione");
    c.heading << QStringLiteral("Così si presentano i verbali delle sedute, le graduatorie, le copie per la "
                                "pubblicazione e le convocazioni.")
              << QStringLiteral("L'intestazione si ripete in cima a ogni pagina; in fondo, il numero della pagina.");
    c.body << QStringLiteral("Pos.  Candidato                           Punteggio") << QString(60, QLatin1Char('-'));
    const QStringList names {QStringLiteral("Rossi Mario"), QStringLiteral("Bianchi Anna"),
                             QStringLiteral("Verdi Luca")};
    for (int i = 0; i < names.size(); ++i)
        c.body << QStringLiteral("%1  %2%3")
                      .arg(QString::number(i + 1).leftJustified(4, QLatin1Char(' ')))
                      .arg(names.at(i).leftJustified(36, QLatin1Char(' ')))
                      .arg(QStringLiteral("%1,00").arg(28 - 2 * i));
    auto report = DocumentReport::create(c);
    // The letterhead as typed, not yet stored.
    stampPages(*report, letterhead);
    return report;
}

} // namespace

LetterheadWindow::LetterheadWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmIntestazione"));
    setWindowTitle(QStringLiteral(" Selvora - Intestazione"));

    auto* intro = new QLabel(QStringLiteral("L'intestazione dell'ufficio si stampa in cima a ogni pagina dei "
                                            "verbali delle sedute, delle graduatorie, delle copie per la "
                                            "pubblicazione e delle convocazioni, con \"pagina x di y\" in fondo."),
                             this);
    intro->setWordWrap(true);

    txtUfficio = new QPlainTextEdit(this);
    txtUfficio->setObjectName(QStringLiteral("txtUfficio"));
    txtUfficio->setTabChangesFocus(true);
    txtUfficio->setAccessibleName(QStringLiteral("Ufficio"));
    txtUfficio->setPlaceholderText(QStringLiteral("Comune di ...\nUfficio del personale\nIndirizzo"));
    lblUfficio = new QLabel(QStringLiteral("&Ufficio (una o più righe; la prima in grassetto, al massimo %1):")
                                .arg(LetterheadPrint::MostLines),
                            this);
    lblUfficio->setObjectName(QStringLiteral("lblUfficio"));
    lblUfficio->setBuddy(txtUfficio);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(kPreviewWidth, kPreviewHeight);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setFrameShape(QFrame::StyledPanel);
    imgLogo->setStyleSheet(QStringLiteral("QLabel#imgLogo { background: white; }"));
    btnScegliLogo =
        command(this, QStringLiteral("btnScegliLogo"), QStringLiteral("&Scegli logo..."), QStringLiteral("image"));
    btnScegliLogo->setToolTip(QStringLiteral("Sceglie il file del logo (PNG, JPEG, BMP o GIF)."));
    btnTogliLogo =
        command(this, QStringLiteral("btnTogliLogo"), QStringLiteral("&Togli logo"), QStringLiteral("trash-2"));
    btnTogliLogo->setToolTip(QStringLiteral("Stampa l'intestazione senza logo."));
    lblLogo = new QLabel(QStringLiteral("Logo (stampato a sinistra, alto %1 mm):")
                             .arg(QString::number(LetterheadPrint::HeadingHeightMm, 'f', 0)),
                         this);
    lblLogo->setObjectName(QStringLiteral("lblLogo"));
    lblLogo->setBuddy(btnScegliLogo);

    btnAnteprima = command(this, QStringLiteral("btnAnteprima"), QStringLiteral("&Anteprima"), QStringLiteral("eye"));
    btnAnteprima->setToolTip(QStringLiteral("Mostra una pagina di prova con l'intestazione come è scritta."));
    btnSalva = command(this, QStringLiteral("btnSalva"), QStringLiteral("Sal&va"), QStringLiteral("save"));
    btnChiudi = command(this, QStringLiteral("btnChiudi"), QStringLiteral("&Chiudi"), QStringLiteral("x"));
    for (QPushButton* b : {btnScegliLogo, btnTogliLogo, btnAnteprima, btnChiudi})
        b->setAccessibleDescription(b->toolTip());

    auto* logoButtons = new QVBoxLayout;
    logoButtons->addWidget(btnScegliLogo);
    logoButtons->addWidget(btnTogliLogo);
    logoButtons->addStretch();
    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(imgLogo);
    logoRow->addLayout(logoButtons);
    logoRow->addStretch();
    auto* commands = new QHBoxLayout;
    commands->addWidget(btnAnteprima);
    commands->addStretch();
    commands->addWidget(btnSalva);
    commands->addWidget(btnChiudi);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WriteGuard::reasonLine(this));
    layout->addWidget(intro);
    layout->addWidget(lblUfficio);
    layout->addWidget(txtUfficio, 1);
    layout->addWidget(lblLogo);
    layout->addLayout(logoRow);
    layout->addLayout(commands);
    resize(620, 440);

    WriteGuard::mark({btnSalva});
    connect(btnScegliLogo, &QPushButton::clicked, this, &LetterheadWindow::btnScegliLogoClick);
    connect(btnTogliLogo, &QPushButton::clicked, this, &LetterheadWindow::btnTogliLogoClick);
    connect(btnAnteprima, &QPushButton::clicked, this, &LetterheadWindow::btnAnteprimaClick);
    connect(btnSalva, &QPushButton::clicked, this, &LetterheadWindow::btnSalvaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &LetterheadWindow::reject);
    KeyCommands::bind(this, btnSalva, {KeyCommands::Store});
    KeyCommands::bind(this, btnAnteprima, {KeyCommands::Print});
    auto* help = new QShortcut(KeyCommands::HelpKey, this);
    connect(help, &QShortcut::activated, this, [this] { Help::showTopic(this, HelpTopics::letterhead()); });

    // What is stored; a file that cannot be used is said, and stays as it
    // is until a new letterhead is stored.
    QString problem;
    switch (LetterheadFile::read(&m_stored, &problem)) {
    case LetterheadFile::Status::Missing:
    case LetterheadFile::Status::Read:
        break;
    case LetterheadFile::Status::Damaged:
        Messages::warning(this,
                          problem +
                              QStringLiteral("\r\n\r\nSalvando una nuova intestazione, il file danneggiato "
                                             "viene messo da parte con un altro nome e non va perso."));
        break;
    case LetterheadFile::Status::Failed:
        Messages::error(this, problem);
        break;
    }
    txtUfficio->setPlainText(m_stored.office);
    m_logo = m_stored.logo;
    showLogo();
    txtUfficio->setFocus(Qt::OtherFocusReason);
}

Letterhead LetterheadWindow::typed() const
{
    Letterhead l;
    l.office = txtUfficio->toPlainText();
    l.logo = m_logo;
    return l;
}

bool LetterheadWindow::changed() const
{
    return txtUfficio->toPlainText() != m_stored.office || m_logo != m_stored.logo;
}

void LetterheadWindow::showLogo()
{
    if (m_logo.isNull()) {
        imgLogo->setPixmap(QPixmap());
        imgLogo->setText(QStringLiteral("(nessun logo)"));
        imgLogo->setAccessibleName(QStringLiteral("Nessun logo"));
    } else {
        imgLogo->setText(QString());
        imgLogo->setPixmap(QPixmap::fromImage(m_logo).scaled(kPreviewWidth - 8, kPreviewHeight - 8, Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation));
        imgLogo->setAccessibleName(QStringLiteral("Logo di %1 per %2 pixel").arg(m_logo.width()).arg(m_logo.height()));
    }
    btnTogliLogo->setEnabled(!m_logo.isNull());
}

void LetterheadWindow::btnScegliLogoClick()
{
    const QString path =
        FileDialogs::getOpenFileName(this, QStringLiteral("Scegli il logo dell'ufficio"), QString(),
                                     QStringLiteral("Immagini (*.png *.jpg *.jpeg *.bmp *.gif);;Tutti i file (*)"));
    if (path.isEmpty())
        return;
    QImage logo;
    QString problem;
    if (!LetterheadFile::loadLogo(path, &logo, &problem)) {
        Messages::warning(this, problem);
        return;
    }
    m_logo = logo;
    showLogo();
}

void LetterheadWindow::btnTogliLogoClick()
{
    m_logo = QImage();
    showLogo();
    btnScegliLogo->setFocus(Qt::OtherFocusReason);
}

void LetterheadWindow::btnAnteprimaClick()
{
    auto report = samplePage(typed());
    report->prepare();
    ReportPrinter::preview(this, *report);
}

bool LetterheadWindow::btnSalvaClick()
{
    if (!WriteGuard::allowed(this))
        return false;
    // A damaged file is moved out of the way first, never written over.
    Letterhead now;
    QString problem;
    QString aside;
    if (LetterheadFile::read(&now, &problem) == LetterheadFile::Status::Damaged) {
        aside = LetterheadFile::setAside();
        if (aside.isEmpty()) {
            Messages::error(this,
                            QStringLiteral("Attenzione: il file danneggiato dell'intestazione \"%1\" non può "
                                           "essere messo da parte; l'intestazione non è stata salvata.")
                                .arg(QDir::toNativeSeparators(LetterheadFile::path())));
            return false;
        }
    }
    const Letterhead letterhead = typed();
    QString error;
    if (!LetterheadFile::write(letterhead, &error)) {
        Messages::error(this,
                        QStringLiteral("Attenzione: l'intestazione non è stata salvata (%1). Il file "
                                       "salvato prima è rimasto com'era.")
                            .arg(error));
        return false;
    }
    m_stored = letterhead;
    if (!aside.isEmpty())
        Messages::information(this,
                              QStringLiteral("Il file danneggiato dell'intestazione è stato messo da parte "
                                             "come \"%1\".")
                                  .arg(QDir::toNativeSeparators(aside)));
    return true;
}

void LetterheadWindow::reject()
{
    if (changed() && !AccessMode::readOnly() &&
        !Messages::confirm(this,
                           QStringLiteral("Le modifiche all'intestazione non sono state salvate. Si vuole "
                                          "chiudere la finestra senza salvarle?")))
        return;
    QDialog::reject();
}
