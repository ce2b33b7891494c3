// "Intestazione": the office's name and logo printed at the top of every page
// of the prints that are kept (the official and competition rankings, their
// publication copies, the convocations), with "pagina x di y" at the foot.
// Kept in the program folder as "intestazione.json": readable text with its
// format and version, the logo inside it as PNG, written in one safe step.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

class Report;

struct Letterhead
{
    static constexpr int Version = 1;
    // The longest side a stored logo keeps, in pixels: plenty for 15 mm on
    // paper, and the file stays small.
    static constexpr int LogoSide = 600;

    QString office; // one or more lines
    QImage logo; // null: no logo

    bool isEmpty() const { return office.trimmed().isEmpty() && logo.isNull(); }
    // The office's lines as they print: blanks trimmed at both ends of each,
    // empty lines at the start and at the end left out.
    QStringList officeLines() const;
};

namespace LetterheadFile {

inline const QString FileName = QStringLiteral("intestazione.json");

enum class Status
{
    Missing,
    Read,
    Damaged,
    Failed
};

// The file in the program folder.
QString path();

// The text of the file; the logo is made smaller first when it is larger
// than LogoSide.
QByteArray toJson(const Letterhead& letterhead);
// False with the reason in Italian (not naming the file).
bool fromJson(const QByteArray& bytes, Letterhead* letterhead, QString* problem);

// Damaged and Failed come with an Italian problem text that names the file;
// reading never changes the file.
Status read(Letterhead* letterhead, QString* problem);
// In one safe step: on failure the file is as it was and error says why.
bool write(const Letterhead& letterhead, QString* error);
// Moves a damaged file out of the way ("intestazione.json.danneggiato"),
// so that storing a new letterhead loses nothing; the new name, or empty
// when it could not be moved.
QString setAside();
// What the prints use: the stored letterhead, or an empty one when there is
// none or it cannot be read.
Letterhead current();

// A logo chosen by the user, made smaller when larger than LogoSide; false
// with an Italian message when the file is not a picture.
bool loadLogo(const QString& path, QImage* logo, QString* problem);
// The picture as stored: its longest side at most LogoSide pixels.
QImage fittedLogo(const QImage& logo);

} // namespace LetterheadFile

// Puts the office's heading at the top and "pagina x di y" at the foot of
// every page the report prepares, moving its bands clear of both. Called on
// the template, before prepare(); calling it again replaces what it put.
// The heading: the logo on the left, HeadingHeightMm high in proportion,
// the office's lines beside it (the first in bold), a rule below.
void stampPages(Report& report, const Letterhead& letterhead);

namespace LetterheadPrint {
constexpr double HeadingHeightMm = 15.0;
// The office's lines that fit in the heading; more are left out.
constexpr int MostLines = 6;
// The objects stampPages puts on the page.
inline const QString Logo = QStringLiteral("imgLogoUfficio");
inline const QString Office = QStringLiteral("txtUfficio"); // the first line
inline const QString OfficeMore = QStringLiteral("txtUfficioRighe"); // the others
inline const QString Rule = QStringLiteral("linUfficio");
inline const QString PageNumber = QStringLiteral("txtNumeroPagina");
} // namespace LetterheadPrint
