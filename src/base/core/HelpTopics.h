// The pages of the help: every help button opens the help window with one of
// these topics, and the manual "Guida.pdf" is made from the same texts.
#pragma once

#include <QList>
#include <QSize>
#include <QString>

namespace HelpTopics {

struct Topic
{
    QString title;
    QString text; // paragraphs separated by an empty line ("\r\n\r\n")
};

// The topic titles, as the help window shows them.
QString launcher(); // "Uno sguardo a Selvora"
QString candidates(); // "App Archivio Candidati"
QString candidatesExport(); // "Esportazione archivio candidati in Microsoft Excel"
QString sessions(); // "Gestione sessioni colloqui di lavoro"
QString sessionExport(); // "Esportazione archivio candidati esaminati in Microsoft Excel"
QString rankings(); // "Visualizzazione graduatorie"
QString grid(); // "Griglia di valutazione e graduatoria finale"
QString competition(); // "Concorso di più prove"
QString sittings(); // "Calendario, convocazioni, presenze e verbale della seduta"
QString letterhead(); // "Intestazione delle stampe"

// Every topic, in the order of the manual.
QList<Topic> all();

// A picture of a window a topic describes. The build makes it from the
// window itself (app/manual/make_pictures), at a fixed size, so that it always
// shows the program as it is; the manual prints it under the topic and the
// help window shows it below the text, as ":/finestre/<file>".
struct Picture
{
    QString file; // "finestra-griglia.png"
    QString caption; // Italian, no final full stop, short enough for one line of the manual
    QSize size; // the window's size, in pixels of the screen (the picture is twice as large)
};

// How many pixels of the picture make one pixel of the window.
constexpr int PictureScale = 2;

// The pictures of the topic with that title, in the order the topic speaks
// of their windows; none for an unknown title.
QList<Picture> pictures(const QString& title);

// Every picture of every topic, in the order of the manual.
QList<Picture> allPictures();

// The text of the topic with that title; empty for an unknown title.
QString text(const QString& title);

// The paragraphs of a topic text.
QStringList paragraphs(const QString& text);

} // namespace HelpTopics
