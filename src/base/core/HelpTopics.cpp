// The help pages, read from the program's text resources.
#include "base/core/HelpTopics.h"

#include "base/core/Product.h"

#include <QFile>
#include <QMap>
#include <QStringList>

// The help texts live in the resources of a static library, which the linker
// does not register on its own.
static void initHelpResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

const QString kParagraphBreak = QStringLiteral("\r\n\r\n");

// The help pages are text resources (resources/help/<name>.txt): the title on
// the first line, then paragraphs separated by an empty line. Product names
// and addresses stand as {NAME}, {MAKER}, {WEBSITE}, {EMAIL}, {PASSWORD}.
struct Page
{
    QString title;
    QString text;
};

Page load(const QString& name)
{
    initHelpResources();
    QFile file(QStringLiteral(":/help/%1.txt").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString all = QString::fromUtf8(file.readAll());
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    all.replace(QStringLiteral("{NAME}"), Product::Name);
    all.replace(QStringLiteral("{MAKER}"), Product::Maker);
    all.replace(QStringLiteral("{WEBSITE}"), Product::WebSite);
    all.replace(QStringLiteral("{EMAIL}"), Product::ContactEmail);
    all.replace(QStringLiteral("{PASSWORD}"), Product::InitialPassword);
    const qsizetype end = all.indexOf(QLatin1Char('\n'));
    Page page;
    page.title = all.left(end).trimmed();
    QStringList paragraphs;
    for (const QString& block : all.mid(end + 1).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
        const QString paragraph = block.trimmed();
        if (!paragraph.isEmpty())
            paragraphs.append(paragraph);
    }
    page.text = paragraphs.join(kParagraphBreak);
    return page;
}

// The pages in the order of the manual.
const QStringList kPages = {
    QStringLiteral("launcher"), QStringLiteral("candidates"),     QStringLiteral("candidates-export"),
    QStringLiteral("sessions"), QStringLiteral("session-export"), QStringLiteral("rankings"),
    QStringLiteral("grid"),     QStringLiteral("fiscal"),         QStringLiteral("import"),
    QStringLiteral("backup"),   QStringLiteral("erasure"),        QStringLiteral("competition"),
    QStringLiteral("sittings"), QStringLiteral("letterhead")};

const QList<Page>& pages()
{
    static const QList<Page> loaded = [] {
        QList<Page> list;
        for (const QString& name : kPages)
            list.append(load(name));
        return list;
    }();
    return loaded;
}

QString titleOf(int i)
{
    return pages().value(i).title;
}

using HelpTopics::Picture;

// The pictures of each page, by the page's name. A new window gets its line
// here, and make_pictures a function that opens it on the sample folder
// under the same file name.
const QMap<QString, QList<Picture>>& pictureTable()
{
    static const QMap<QString, QList<Picture>> table = {
        {QStringLiteral("launcher"),
         {{QStringLiteral("finestra-menu.png"), QStringLiteral("Il menu principale, dopo l'accesso"),
           QSize(900, 680)}}},
        {QStringLiteral("candidates"),
         {{QStringLiteral("finestra-candidato.png"), QStringLiteral("La scheda di un candidato dell'archivio"),
           QSize(1100, 760)}}},
        {QStringLiteral("candidates-export"),
         {{QStringLiteral("finestra-esporta-candidati.png"),
           QStringLiteral("L'archivio dei candidati pronto per Microsoft Excel"), QSize(862, 560)}}},
        {QStringLiteral("sessions"),
         {{QStringLiteral("finestra-colloquio.png"), QStringLiteral("La scheda di colloquio, con punteggio e idoneità"),
           QSize(1320, 760)}}},
        {QStringLiteral("session-export"),
         {{QStringLiteral("finestra-esporta-sessione.png"),
           QStringLiteral("I candidati esaminati pronti per Microsoft Excel"), QSize(862, 560)}}},
        {QStringLiteral("rankings"),
         {{QStringLiteral("finestra-graduatorie.png"), QStringLiteral("La scelta della sessione e della graduatoria"),
           QSize(900, 650)},
          {QStringLiteral("finestra-graduatoria.png"), QStringLiteral("La graduatoria alfabetica di una sessione"),
           QSize(1200, 760)}}},
        {QStringLiteral("grid"),
         {{QStringLiteral("finestra-griglia.png"),
           QStringLiteral("La griglia di valutazione con i punteggi dei commissari"), QSize(1100, 720)},
          {QStringLiteral("finestra-graduatoria-finale.png"),
           QStringLiteral("La graduatoria finale ufficiale della sessione"), QSize(1300, 700)},
          {QStringLiteral("finestra-statistiche.png"), QStringLiteral("Le statistiche della sessione, con i grafici"),
           QSize(1000, 660)}}},
        {QStringLiteral("fiscal"),
         {{QStringLiteral("finestra-doppioni.png"), QStringLiteral("Le schede che sembrano della stessa persona"),
           QSize(800, 300)}}},
        {QStringLiteral("import"),
         {{QStringLiteral("finestra-importazione.png"), QStringLiteral("Le colonne del foglio e le righe da importare"),
           QSize(1000, 680)}}},
        {QStringLiteral("backup"),
         {{QStringLiteral("finestra-promemoria-backup.png"), QStringLiteral("Il promemoria del backup all'uscita"),
           QSize(440, 300)}}},
        {QStringLiteral("erasure"),
         {{QStringLiteral("finestra-conservazione.png"), QStringLiteral("I candidati senza attività da più mesi"),
           QSize(900, 600)}}},
        {QStringLiteral("competition"),
         {{QStringLiteral("finestra-concorso.png"),
           QStringLiteral("La graduatoria di merito di un concorso di più prove"), QSize(1100, 720)}}},
        {QStringLiteral("sittings"),
         {{QStringLiteral("finestra-calendario.png"),
           QStringLiteral("Il calendario dei colloqui, con orari e presenze"), QSize(1040, 700)},
          {QStringLiteral("finestra-convocazioni.png"), QStringLiteral("Le lettere di convocazione dei candidati"),
           QSize(900, 680)},
          {QStringLiteral("finestra-verbale.png"), QStringLiteral("Il verbale della seduta"), QSize(820, 680)}}},
        {QStringLiteral("letterhead"),
         {{QStringLiteral("finestra-intestazione.png"), QStringLiteral("L'intestazione dell'ufficio sulle stampe"),
           QSize(620, 440)}}},
    };
    return table;
}

} // namespace

namespace HelpTopics {

QString launcher()
{
    return titleOf(0);
}
QString candidates()
{
    return titleOf(1);
}
QString candidatesExport()
{
    return titleOf(2);
}
QString sessions()
{
    return titleOf(3);
}
QString sessionExport()
{
    return titleOf(4);
}
QString rankings()
{
    return titleOf(5);
}

QString grid()
{
    return QStringLiteral("Griglia di valutazione e graduatoria finale");
}

QString competition()
{
    return QStringLiteral("Concorso di più prove");
}

QString sittings()
{
    return QStringLiteral("Calendario, convocazioni, presenze e verbale della seduta");
}

QString letterhead()
{
    return QStringLiteral("Intestazione delle stampe");
}

QList<Topic> all()
{
    QList<Topic> topics;
    for (const Page& page : pages())
        topics.append({page.title, page.text});
    return topics;
}

QString text(const QString& title)
{
    for (const Topic& topic : all())
        if (topic.title == title)
            return topic.text;
    return QString();
}

QStringList paragraphs(const QString& text)
{
    return text.split(kParagraphBreak);
}

QList<Picture> pictures(const QString& title)
{
    const QList<Page>& all = pages();
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).title == title)
            return pictureTable().value(kPages.value(i));
    return {};
}

QList<Picture> allPictures()
{
    QList<Picture> every;
    for (const QString& name : kPages)
        every += pictureTable().value(name);
    return every;
}

} // namespace HelpTopics
