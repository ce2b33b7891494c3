// Makes the pictures of the windows for the manual and the help window: a
// sample program folder of invented people in a temporary folder, then each
// window a help topic describes, opened on it through the program's own
// commands, at the size the topic's table gives, drawn off screen with a
// fixed style, font and pixel ratio, and written as PNG. Run by the build:
//   make_pictures <output folder>
// The same program gives the same pictures on every machine with the same
// fonts: the date is fixed, and no path or time of the run shows.
#include "app/manual/SampleFolder.h"
#include "app/ui/Application.h"
#include "app/ui/Avvio.h"
#include "app/ui/Windows.h"
#include "base/core/Clock.h"
#include "base/core/HelpTopics.h"
#include "base/core/ProgramFolder.h"
#include "base/platform/FileDialogs.h"
#include "base/platform/Messages.h"
#include "base/platform/Modal.h"
#include "base/platform/OpenURL.h"
#include "candidates/core/SchedaCandidato.h"
#include "candidates/ui/Candidati.h"
#include "candidates/ui/TrovaCandidati.h"
#include "competition/ui/CompetitionWindow.h"
#include "rankings/ui/ApriClassifica.h"
#include "report/ui/ReportPrinter.h"
#include "sessions/core/SchedaColloquio.h"
#include "sessions/ui/Torneo.h"
#include "shared/ui/PictureButton.h"
#include "shared/ui/ProgressBar.h"
#include "sittings/ui/CalendarWindow.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// One screen, always the same: 96 dots per inch, two pixels per point of
// the window, so that the pictures stay sharp on paper.
const char* kScreen = R"({
  "synchronousWindowSystemEvents": true,
  "windowFrameMargins": false,
  "screens": [
    { "name": "Schermo", "x": 0, "y": 0, "width": 1600, "height": 1000,
      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2 }
  ]
})";

QString g_output;
QStringList g_failures;
QStringList g_written;

void fail(const QString& what)
{
    g_failures << what;
    std::fprintf(stderr, "make_pictures: %s\n", qPrintable(what));
}

HelpTopics::Picture pictureNamed(const QString& file)
{
    for (const HelpTopics::Picture& p : HelpTopics::allPictures())
        if (p.file == file)
            return p;
    return {};
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Draws the window at the table's size and writes its picture in one safe
// step.
void take(QWidget* window, const QString& file)
{
    const HelpTopics::Picture picture = pictureNamed(file);
    if (picture.file.isEmpty()) {
        fail(file + QStringLiteral(": not in the table of HelpTopics"));
        return;
    }
    if (!window) {
        fail(file + QStringLiteral(": the window did not open"));
        return;
    }
    // The launcher fills the screen of the desk: here it takes the table's size.
    window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    window->resize(picture.size);
    window->show();
    window->move(0, 0);
    settle();
    if (window->size() != picture.size) {
        fail(QStringLiteral("%1: the window is %2 x %3, the table says %4 x %5")
                 .arg(file)
                 .arg(window->width())
                 .arg(window->height())
                 .arg(picture.size.width())
                 .arg(picture.size.height()));
        return;
    }
    const QList<Messages::Shown> shown = Messages::takeShown();
    for (const Messages::Shown& s : shown)
        fail(file + QStringLiteral(": the window said \"") + s.text + QLatin1Char('"'));
    QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    image.setDotsPerMeterX(3780 * HelpTopics::PictureScale);
    image.setDotsPerMeterY(3780 * HelpTopics::PictureScale);
    if (image.size() != picture.size * HelpTopics::PictureScale) {
        fail(QStringLiteral("%1: drawn at %2 x %3").arg(file).arg(image.width()).arg(image.height()));
        return;
    }
    QSaveFile out(QDir(g_output).filePath(file));
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) {
            fail(file + QStringLiteral(": not encoded"));
            return;
        }
    }
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush() ||
        out.error() != QFileDevice::NoError || !out.commit()) {
        fail(file + QStringLiteral(": ") + out.errorString());
        return;
    }
    g_written << file;
}

// A window the program opens with Modal::run from a command: the command is
// clicked and the window drawn while it is open.
void takeModal(QAbstractButton* command, const QString& file, const std::function<void(QDialog*)>& prepare = {})
{
    bool opened = false;
    Modal::queueHook([&](QDialog* dialog) {
        opened = true;
        if (prepare)
            prepare(dialog);
        take(dialog, file);
    });
    command->click();
    if (!opened) {
        Modal::resetTestState();
        fail(file + QStringLiteral(": the command opened no window"));
    }
}

QString sessionPath()
{
    return ProgramFolder::file(SampleFolder::sessionName() + QStringLiteral(".vai"));
}

TfrmTorneo* openSession(qint64 card)
{
    TfrmTorneo* torneo = Windows::torneo();
    torneo->lblFile->setText(sessionPath());
    torneo->lblNome->setText(SampleFolder::sessionName());
    torneo->resize(pictureNamed(QStringLiteral("finestra-colloquio.png")).size);
    torneo->show();
    QFile file(sessionPath());
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        torneo->MostraScheda(TSchedaColloquio::decode(bytes.mid((card - 1) * TSchedaColloquio::Size)), card);
    }
    return torneo;
}

TfrmApriClassifica* openRankings()
{
    TfrmApriClassifica* chooser = Windows::apriClassifica();
    chooser->show();
    const QList<QListWidgetItem*> found =
        chooser->lstFiles->findItems(SampleFolder::sessionName(), Qt::MatchStartsWith);
    if (!found.isEmpty())
        chooser->lstFiles->setCurrentItem(found.first());
    settle();
    return chooser;
}

void takeAll()
{
    // The launcher.
    take(Windows::avvio(), QStringLiteral("finestra-menu.png"));
    Windows::avvio()->hide();

    // The candidate archive on its third card, and its export.
    TfrmCandidati* candidati = Windows::candidati();
    candidati->resize(pictureNamed(QStringLiteral("finestra-candidato.png")).size);
    candidati->show();
    settle();
    candidati->cmdPrimo->click();
    candidati->cmdAvanti->click();
    candidati->cmdAvanti->click();
    take(candidati, QStringLiteral("finestra-candidato.png"));
    takeModal(candidati->cmdEsporta, QStringLiteral("finestra-esporta-candidati.png"));
    // The duplicate scan, from the archive's search, after the first three
    // people were typed in a second time, in capitals.
    {
        QFile archive(CandidateArchive::path());
        QByteArray firsts;
        if (archive.open(QIODevice::ReadWrite))
            firsts = archive.read(3 * TSchedaCandidato::Size);
        QByteArray again;
        for (int i = 0; i < 3 && firsts.size() == 3 * TSchedaCandidato::Size; ++i) {
            TSchedaCandidato card = TSchedaCandidato::decode(firsts.mid(i * TSchedaCandidato::Size));
            card.Candidato = card.Candidato.toUpper();
            again += card.encode();
        }
        if (again.size() != 3 * TSchedaCandidato::Size || !archive.seek(archive.size()) ||
            archive.write(again) != again.size() || !archive.flush() || archive.error() != QFileDevice::NoError)
            fail(QStringLiteral("finestra-doppioni.png: the second cards could not be written"));
    }
    bool searched = false;
    Modal::queueHook([&](QDialog* dialog) {
        if (auto* find = qobject_cast<TfrmTrovaCandidati*>(dialog)) {
            searched = true;
            takeModal(find->btnDoppioni, QStringLiteral("finestra-doppioni.png"));
        }
    });
    candidati->cmdTrova->click();
    if (!searched)
        fail(QStringLiteral("finestra-doppioni.png: the search did not open"));
    // The retention list.
    takeModal(candidati->cmdConservazione, QStringLiteral("finestra-conservazione.png"));
    // The import of a small spreadsheet of invented people.
    {
        QSaveFile csv(ProgramFolder::file(QStringLiteral("nuovi candidati.csv")));
        const QByteArray rows =
            "Cognome;Nome;Telefono;E-mail\r\nQuercia;Marta;333 1234567;marta.quercia@example.it\r\n"
            "Pino;Davide;333 7654321;davide.pino@example.it\r\nLarice;Sofia;;sofia.larice@example.it"
            "\r\n";
        if (!csv.open(QIODevice::WriteOnly) || csv.write(rows) != rows.size() || !csv.commit())
            fail(QStringLiteral("finestra-importazione.png: the spreadsheet could not be written"));
        FileDialogs::queueFileName(csv.fileName());
        takeModal(candidati->cmdImporta, QStringLiteral("finestra-importazione.png"));
    }
    candidati->hide();

    // The interview session on its second card, its export, its grid and
    // its calendar with the convocations and the minutes.
    TfrmTorneo* torneo = openSession(2);
    take(torneo, QStringLiteral("finestra-colloquio.png"));
    takeModal(torneo->cmdExcel, QStringLiteral("finestra-esporta-sessione.png"));
    takeModal(torneo->cmdGriglia, QStringLiteral("finestra-griglia.png"));
    takeModal(torneo->cmdStatistiche, QStringLiteral("finestra-statistiche.png"));
    takeModal(torneo->cmdCalendario, QStringLiteral("finestra-calendario.png"), [](QDialog* dialog) {
        auto* calendar = qobject_cast<CalendarWindow*>(dialog);
        if (!calendar)
            return;
        // The letters and the minutes open from the calendar, on top of it.
        takeModal(calendar->btnConvocazioni, QStringLiteral("finestra-convocazioni.png"));
        takeModal(calendar->btnVerbale, QStringLiteral("finestra-verbale.png"));
    });
    torneo->hide();

    // The rankings: the chooser, the alphabetical ranking, the official
    // ranking and the competition.
    TfrmApriClassifica* chooser = openRankings();
    take(chooser, QStringLiteral("finestra-graduatorie.png"));
    takeModal(chooser->btnApri, QStringLiteral("finestra-graduatoria.png"));
    takeModal(chooser->btnFinal, QStringLiteral("finestra-graduatoria-finale.png"));
    takeModal(chooser->btnConcorso, QStringLiteral("finestra-concorso.png"), [](QDialog* dialog) {
        auto* competition = qobject_cast<CompetitionWindow*>(dialog);
        if (!competition)
            return;
        competition->cboConcorso->setCurrentIndex(competition->cboConcorso->findText(SampleFolder::competitionName()));
        competition->tabPagine->setCurrentIndex(1);
    });
    chooser->hide();

    // The office's letterhead, from the launcher.
    TfrmAvvio* avvio = Windows::avvio();
    avvio->show();
    takeModal(avvio->btnIntestazione, QStringLiteral("finestra-intestazione.png"));
    takeModal(avvio->btnPromemoria, QStringLiteral("finestra-promemoria-backup.png"));
    avvio->hide();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_pictures <output folder>\n");
        return 2;
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "make_pictures: no temporary folder\n");
        return 1;
    }
    const QString screen = scratch.filePath(QStringLiteral("screen.json"));
    {
        QFile f(screen);
        if (!f.open(QIODevice::WriteOnly) || f.write(kScreen) != qint64(qstrlen(kScreen))) {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(screen));
            return 1;
        }
    }
    // Off screen, whatever the machine: no display, no scaling of its own.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(screen));
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_STYLE_OVERRIDE",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        qunsetenv(name);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    SelvoraApplication app(argc, argv);
    AppSetup::apply(app);
    // The font the program's windows fall back on, named: the same on every
    // desktop the build runs on.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // A text cursor that never blinks: drawn, always, whenever the picture is
    // taken.
    QApplication::setCursorFlashTime(0);

    // Every platform service scripted, as the tests do: nothing opens,
    // prints or asks.
    Messages::setTestMode(true);
    FileDialogs::setTestMode(true);
    Modal::setTestMode(true);
    TMisc::setTestMode(true);
    ReportPrinter::setTestMode(true);
    ProgressBar::setTestMode(true);
    Clock::setToday(SampleFolder::today());
    Clock::setNow(QTime(10, 30));

    g_output = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(g_output)) {
        std::fprintf(stderr, "make_pictures: cannot make %s\n", qPrintable(g_output));
        return 1;
    }
    const QString folder = scratch.filePath(QStringLiteral("Selvora"));
    QString error;
    if (!QDir().mkpath(folder) || !SampleFolder::make(folder, &error)) {
        std::fprintf(stderr, "make_pictures: sample folder: %s\n", qPrintable(error));
        return 1;
    }
    ProgramFolder::setOverride(folder);

    Windows::createFirst();
    takeAll();
    Windows::destroyAll();
    ProgramFolder::clearOverride();

    for (const HelpTopics::Picture& p : HelpTopics::allPictures())
        if (!g_written.contains(p.file))
            fail(p.file + QStringLiteral(": no window drew it"));
    if (!Modal::unscripted().isEmpty())
        fail(QStringLiteral("windows left unscripted: ") + Modal::unscripted().join(QStringLiteral(", ")));
    return g_failures.isEmpty() ? 0 : 1;
}
