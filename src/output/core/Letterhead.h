// "Intestazione": the office's name and logo printed at the top of every page
// of the prints that are kept (minutes, official and competition rankings,
// the publication copy, convocations), with "pagina x di y" at the foot.
// Kept in the program folder as "intestazione.json": readable text with its
// format and version, the logo inside it as PNG, written in one safe step.
#pragma once

#include <QImage>
#include <QString>

class Report;

struct Letterhead
{
    static constexpr int Version = 1;

    QString office; // one or more lines
    QImage logo; // null: no logo

    bool isEmpty() const { return office.trimmed().isEmpty() && logo.isNull(); }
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
Status read(Letterhead* letterhead, QString* problem);
bool write(const Letterhead& letterhead, QString* error);
// What the prints use: the stored letterhead, or an empty one when there is
// none or it cannot be read.
Letterhead current();

// A logo chosen by the user; false with an Italian message when the file is
// not a picture.
bool loadLogo(const QString& path, QImage* logo, QString* problem);

} // namespace LetterheadFile

// Puts the office's heading at the top and "pagina x di y" at the foot of
// every page the report prepares, moving its bands clear of both.
void stampPages(Report& report, const Letterhead& letterhead);
