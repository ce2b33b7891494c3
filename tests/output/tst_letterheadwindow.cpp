// The letterhead window as the office would use it: opened from the
// launcher, the lines typed, a logo chosen (a file that is not a picture
// refused), tried in the preview, stored with Ctrl+S; Escape asks before
// dropping changes; a damaged file set aside, not written over; nothing
// stored in a read-only run or over a folder.
#include "app/ui/Avvio.h"
#include "base/core/AccessMode.h"
#include "base/core/HelpTopics.h"
#include "base/platform/FileDialogs.h"
#include "base/platform/Messages.h"
#include "base/platform/Modal.h"
#include "output/core/Letterhead.h"
#include "output/ui/LetterheadWindow.h"
#include "report/ui/ReportPrinter.h"
#include "shared/ui/Guida.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QImage solid(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

Letterhead storedLetterhead()
{
    Letterhead l;
    QString problem;
    LetterheadFile::read(&l, &problem);
    return l;
}

} // namespace

class TestLetterheadWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_folder;

    // The window, shown and active, with the focus where it puts it.
    std::unique_ptr<LetterheadWindow> opened()
    {
        auto w = std::make_unique<LetterheadWindow>();
        w->show();
        activate(w.get());
        return w;
    }

private slots:
    void init()
    {
        resetSeams();
        m_folder = std::make_unique<TempProgramFolder>();
    }
    void cleanup()
    {
        AccessMode::setWritable();
        m_folder.reset();
        QVERIFY2(seamsLeftovers().isEmpty(), qPrintable(seamsLeftovers()));
    }

    void openedFromTheLauncher()
    {
        TfrmAvvio avvio;
        QCOMPARE(avvio.btnIntestazione->text(), QStringLiteral("&Intestazione..."));
        Modal::queueHook([](QDialog* d) {
            auto* w = qobject_cast<LetterheadWindow*>(d);
            QVERIFY(w);
            w->btnChiudi->click();
        });
        avvio.btnIntestazione->click();
        QCOMPARE(Modal::history(), QStringList {QStringLiteral("LetterheadWindow")});
    }

    void typedChosenAndStored()
    {
        const QString notPicture = m_folder->file(QStringLiteral("logo.png"));
        m_folder->write(QStringLiteral("logo.png"), "non sono un'immagine");
        const QString picture = m_folder->file(QStringLiteral("stemma.png"));
        QVERIFY(solid(900, 300, QColor(0x1F, 0x4E, 0x79)).save(picture, "PNG"));

        auto w = opened();
        // Labels name their fields; the focus starts in the office's text.
        QCOMPARE(w->lblUfficio->buddy(), w->txtUfficio);
        QCOMPARE(w->lblLogo->buddy(), w->btnScegliLogo);
        QCOMPARE(QApplication::focusWidget(), w->txtUfficio);
        QCOMPARE(w->imgLogo->text(), QStringLiteral("(nessun logo)"));
        QVERIFY(!w->btnTogliLogo->isEnabled());

        QTest::keyClicks(w->txtUfficio, QStringLiteral("Comune di Selvora"));
        QTest::keyClick(w->txtUfficio, Qt::Key_Return);
        QTest::keyClicks(w->txtUfficio, QStringLiteral("Ufficio del personale"));
        QCOMPARE(w->txtUfficio->toPlainText(), QStringLiteral("Comune di Selvora\nUfficio del personale"));

        // A file that is not a picture: said, and no logo yet.
        FileDialogs::queueFileName(notPicture);
        w->btnScegliLogo->click();
        QList<Messages::Shown> shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).kind, Messages::Kind::Warning);
        QVERIFY2(shown.at(0).text.contains(QDir::toNativeSeparators(notPicture)) &&
                     shown.at(0).text.contains(QStringLiteral("non è un'immagine")),
                 qPrintable(shown.at(0).text));
        QVERIFY(w->imgLogo->pixmap().isNull());

        // A picture: shown, made no larger than it is stored.
        FileDialogs::queueFileName(picture);
        w->btnScegliLogo->click();
        QVERIFY(Messages::takeShown().isEmpty());
        QVERIFY(!w->imgLogo->pixmap().isNull());
        QVERIFY(w->btnTogliLogo->isEnabled());
        QCOMPARE(FileDialogs::asked().size(), 2);
        QVERIFY(!FileDialogs::asked().at(0).save);

        // Ctrl+S stores it.
        QVERIFY(!QFileInfo::exists(LetterheadFile::path()));
        QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(QFileInfo::exists(LetterheadFile::path()));
        QVERIFY(Messages::takeShown().isEmpty());
        const Letterhead stored = storedLetterhead();
        QCOMPARE(stored.office, QStringLiteral("Comune di Selvora\nUfficio del personale"));
        QCOMPARE(stored.logo.size(), QSize(600, 200));

        // Stored: closing asks nothing.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(Messages::takeShown().isEmpty());
        QVERIFY(!w->isVisible());

        // Opened again: what was stored; the logo can be taken away.
        auto again = opened();
        QCOMPARE(again->txtUfficio->toPlainText(), stored.office);
        QVERIFY(!again->imgLogo->pixmap().isNull());
        again->btnTogliLogo->click();
        QVERIFY(again->imgLogo->pixmap().isNull());
        QVERIFY(again->btnSalvaClick());
        QVERIFY(storedLetterhead().logo.isNull());
        QCOMPARE(storedLetterhead().office, stored.office);
    }

    // The preview shows a sample page with the letterhead as typed, before
    // it is stored.
    void previewShowsWhatIsTyped()
    {
        auto w = opened();
        w->txtUfficio->setPlainText(QStringLiteral("Provincia di Selvora\nServizio risorse umane"));
        QTest::keyClick(w.get(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(ReportPrinter::previewed().size(), 1);
        const ReportPrinter::Job job = ReportPrinter::previewed().first();
        QCOMPARE(job.pageCount, 1);
        const QStringList page = job.pages.first();
        QVERIFY2(page.contains(QStringLiteral("Provincia di Selvora")), qPrintable(page.join(QLatin1Char('|'))));
        QVERIFY(page.contains(QStringLiteral("Servizio risorse umane")));
        QVERIFY(page.contains(QStringLiteral("pagina 1 di 1")));
        QVERIFY(!QFileInfo::exists(LetterheadFile::path()));
        Messages::queueAnswer(Messages::Answer::Yes);
        w->btnChiudi->click();
        QCOMPARE(Messages::takeShown().size(), 1);
    }

    void escapeAsksWhenSomethingChanged_data()
    {
        QTest::addColumn<bool>("text");
        QTest::newRow("text changed") << true;
        QTest::newRow("logo taken away") << false;
    }
    void escapeAsksWhenSomethingChanged()
    {
        QFETCH(bool, text);
        Letterhead before;
        before.office = QStringLiteral("Comune di Selvora");
        before.logo = solid(60, 30, Qt::red);
        QString error;
        QVERIFY(LetterheadFile::write(before, &error));
        const QByteArray bytes = m_folder->read(QStringLiteral("intestazione.json"));

        auto w = opened();
        if (text)
            QTest::keyClicks(w->txtUfficio, QStringLiteral(" - Ufficio gare"));
        else
            w->btnTogliLogo->click();

        Messages::queueAnswer(Messages::Answer::No);
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QList<Messages::Shown> shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).kind, Messages::Kind::Confirmation);
        QVERIFY(shown.at(0).text.contains(QStringLiteral("non sono state salvate")));
        QVERIFY(w->isVisible());

        Messages::queueAnswer(Messages::Answer::Yes);
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QCOMPARE(Messages::takeShown().size(), 1);
        QVERIFY(!w->isVisible());
        // Nothing was stored.
        QCOMPARE(m_folder->read(QStringLiteral("intestazione.json")), bytes);
    }

    // A damaged file is said when the window opens and set aside, whole,
    // when a new letterhead is stored.
    void damagedFileSetAsideOnStoring()
    {
        m_folder->write(QStringLiteral("intestazione.json"), "{rotto");
        auto w = opened();
        QList<Messages::Shown> shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.at(0).text.contains(QDir::toNativeSeparators(LetterheadFile::path())),
                 qPrintable(shown.at(0).text));
        QVERIFY(w->txtUfficio->toPlainText().isEmpty());
        // Closing leaves it as it is.
        w->btnChiudi->click();
        QCOMPARE(m_folder->read(QStringLiteral("intestazione.json")), QByteArray("{rotto"));

        w = opened();
        QCOMPARE(Messages::takeShown().size(), 1);
        w->txtUfficio->setPlainText(QStringLiteral("Comune di Selvora"));
        QVERIFY(w->btnSalvaClick());
        shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.at(0).text.contains(QStringLiteral("intestazione.json.danneggiato")),
                 qPrintable(shown.at(0).text));
        QCOMPARE(m_folder->read(QStringLiteral("intestazione.json.danneggiato")), QByteArray("{rotto"));
        QCOMPARE(storedLetterhead().office, QStringLiteral("Comune di Selvora"));
        w->btnChiudi->click();
    }

    void folderInPlaceOfTheFile()
    {
        QVERIFY(QDir().mkpath(LetterheadFile::path()));
        auto w = opened();
        QList<Messages::Shown> shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).kind, Messages::Kind::Error);
        w->txtUfficio->setPlainText(QStringLiteral("Comune di Selvora"));
        QVERIFY(!w->btnSalvaClick());
        shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.at(0).text.startsWith(QStringLiteral("Attenzione: l'intestazione non è stata salvata")),
                 qPrintable(shown.at(0).text));
        QVERIFY(QFileInfo(LetterheadFile::path()).isDir());
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList {QStringLiteral("intestazione.json")});
        // What was typed is still there to try again.
        QCOMPARE(w->txtUfficio->toPlainText(), QStringLiteral("Comune di Selvora"));
        Messages::queueAnswer(Messages::Answer::Yes);
        w->btnChiudi->click();
        QCOMPARE(Messages::takeShown().size(), 1);
    }

    void readOnlyRunStoresNothing()
    {
        AccessMode::setReadOnly(AccessMode::reasonInUse());
        auto w = opened();
        QVERIFY(!w->btnSalva->isEnabled());
        auto* reason = w->findChild<QLabel*>(QStringLiteral("lblReadOnly"));
        QVERIFY(reason && reason->isVisible());
        w->txtUfficio->setPlainText(QStringLiteral("Comune di Selvora"));
        QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!QFileInfo::exists(LetterheadFile::path()));
        // Tried in the preview all the same; closed without a question, as
        // nothing could be stored.
        w->btnAnteprima->click();
        QCOMPARE(ReportPrinter::previewed().size(), 1);
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QVERIFY(Messages::takeShown().isEmpty());
    }

    void helpOnF1()
    {
        auto w = opened();
        Modal::queueHook([](QDialog* d) {
            auto* guida = qobject_cast<TfrmGuida*>(d);
            QVERIFY(guida);
            QCOMPARE(guida->lblTitolo->text(), HelpTopics::letterhead());
            d->reject();
        });
        QTest::keyClick(w.get(), Qt::Key_F1);
        QCOMPARE(Modal::history(), QStringList {QStringLiteral("TfrmGuida")});
        w->btnChiudi->click();
    }
};

SELVORA_TEST_MAIN(TestLetterheadWindow)
#include "tst_letterheadwindow.moc"
