#include "output/core/Letterhead.h"

#include "report/core/Report.h"

namespace LetterheadFile {

Status read(Letterhead* letterhead, QString* problem)
{
    Q_UNUSED(problem);
    *letterhead = Letterhead();
    return Status::Missing;
}

bool write(const Letterhead& letterhead, QString* error)
{
    Q_UNUSED(letterhead);
    if (error)
        *error = QStringLiteral("Non ancora disponibile.");
    return false;
}

Letterhead current()
{
    Letterhead out;
    QString problem;
    read(&out, &problem);
    return out;
}

bool loadLogo(const QString& path, QImage* logo, QString* problem)
{
    QImage image(path);
    if (image.isNull()) {
        if (problem)
            *problem = QStringLiteral("Il file %1 non è un'immagine.").arg(path);
        return false;
    }
    *logo = image;
    return true;
}

} // namespace LetterheadFile

void stampPages(Report& report, const Letterhead& letterhead)
{
    Q_UNUSED(report);
    Q_UNUSED(letterhead);
}
