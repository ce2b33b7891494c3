// The letterhead's side file and its drawing on the pages of a report.
#include "output/core/Letterhead.h"

#include "base/core/JsonSideFile.h"
#include "base/core/ProgramFolder.h"
#include "base/core/SafeWrite.h"
#include "base/core/WholeFile.h"
#include "report/core/Report.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

const QString kFormat = QStringLiteral("selvora-intestazione");

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QByteArray();
    return bytes;
}

QStringList splitLines(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    return text.split(breaks);
}

} // namespace

QStringList Letterhead::officeLines() const
{
    QStringList lines;
    for (const QString& line : splitLines(office))
        lines << line.trimmed();
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

namespace LetterheadFile {

QString path()
{
    return ProgramFolder::file(FileName);
}

QImage fittedLogo(const QImage& logo)
{
    if (logo.isNull() || qMax(logo.width(), logo.height()) <= Letterhead::LogoSide)
        return logo;
    return logo.scaled(Letterhead::LogoSide, Letterhead::LogoSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QByteArray toJson(const Letterhead& letterhead)
{
    QJsonArray office;
    // The lines as typed, so that the window shows them again the same.
    if (!letterhead.office.isEmpty())
        for (const QString& line : splitLines(letterhead.office))
            office.append(line);
    const QImage logo = fittedLogo(letterhead.logo);
    const QJsonObject root {
        {QStringLiteral("format"), kFormat},
        {QStringLiteral("version"), Letterhead::Version},
        {QStringLiteral("office"), office},
        {QStringLiteral("logo"), logo.isNull() ? QString() : QString::fromLatin1(pngBytes(logo).toBase64())}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool fromJson(const QByteArray& bytes, Letterhead* letterhead, QString* problem)
{
    *letterhead = Letterhead();
    auto fail = [&](const QString& why) {
        *letterhead = Letterhead();
        if (problem)
            *problem = why;
        return false;
    };
    QJsonObject root;
    QString why;
    if (!JsonSideFile::open(bytes, kFormat, Letterhead::Version, QStringLiteral("di intestazione"), &root, &why))
        return fail(why);
    Letterhead out;
    const QJsonValue office = root.value(QStringLiteral("office"));
    if (!office.isUndefined() && !office.isNull()) {
        if (!office.isArray())
            return fail(QStringLiteral("le righe dell'ufficio non sono un elenco di righe di testo."));
        QStringList lines;
        for (const QJsonValue& line : office.toArray()) {
            if (!line.isString())
                return fail(QStringLiteral("una riga dell'ufficio non è un testo."));
            lines << line.toString();
        }
        out.office = lines.join(QLatin1Char('\n'));
    }
    const QJsonValue logo = root.value(QStringLiteral("logo"));
    if (!logo.isUndefined() && !logo.isNull()) {
        if (!logo.isString())
            return fail(QStringLiteral("il logo non è un'immagine PNG."));
        const QString text = logo.toString();
        if (!text.isEmpty()) {
            const auto decoded =
                QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
            QImage image;
            if (!decoded || !decoded.decoded.startsWith(signature) || !image.loadFromData(decoded.decoded, "PNG"))
                return fail(QStringLiteral("il logo non è un'immagine PNG leggibile."));
            out.logo = image;
        }
    }
    *letterhead = out;
    return true;
}

Status read(Letterhead* letterhead, QString* problem)
{
    *letterhead = Letterhead();
    const QString file = path();
    QByteArray bytes;
    QString why;
    switch (WholeFile::read(file, &bytes, &why)) {
    case WholeFile::Status::Missing:
        return Status::Missing;
    case WholeFile::Status::Failed:
        if (problem)
            *problem = QStringLiteral("Attenzione: il file dell'intestazione \"%1\" non può essere letto: %2")
                           .arg(QDir::toNativeSeparators(file), why);
        return Status::Failed;
    case WholeFile::Status::Read:
        break;
    }
    if (!fromJson(bytes, letterhead, &why)) {
        if (problem)
            *problem = QStringLiteral("Attenzione: il file dell'intestazione \"%1\" non può essere usato: %2\r\n\r\n"
                                      "Il file non è stato modificato.")
                           .arg(QDir::toNativeSeparators(file), why);
        return Status::Damaged;
    }
    return Status::Read;
}

bool write(const Letterhead& letterhead, QString* error)
{
    return SafeWrite::wholeFile(path(), toJson(letterhead), error);
}

QString setAside()
{
    const QString file = path();
    QString target = file + QStringLiteral(".danneggiato");
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = file + QStringLiteral(".danneggiato%1").arg(n);
    return QFile::rename(file, target) ? target : QString();
}

Letterhead current()
{
    Letterhead out;
    QString problem;
    if (read(&out, &problem) != Status::Read)
        return Letterhead();
    return out;
}

bool loadLogo(const QString& path, QImage* logo, QString* problem)
{
    QImageReader reader(path);
    // Whatever the name says: the content decides.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        if (problem)
            *problem = QStringLiteral("Il file \"%1\" non è un'immagine che il programma sa leggere "
                                      "(si possono usare PNG, JPEG, BMP o GIF). Il logo non è cambiato.")
                           .arg(QDir::toNativeSeparators(path));
        return false;
    }
    *logo = fittedLogo(image);
    return true;
}

} // namespace LetterheadFile

namespace {

// The object of that name already on the page, or a new one.
MemoView* memoOnPage(Report& report, const QString& name)
{
    return report.findObject(name) ? report.memo(name) : report.addMemo(name, QRectF());
}

} // namespace

void stampPages(Report& report, const Letterhead& letterhead)
{
    using ReportUnits::mm;
    namespace P = LetterheadPrint;

    const double width = report.printableRect().width();
    const double height = report.printableRect().height();
    constexpr double firstPitch = 17.0; // Verdana 10 pt bold
    constexpr double morePitch = 15.0; // Verdana 9 pt

    // The logo on the left, as high as the heading, in proportion; never
    // wider than a third of the page.
    PictureView* logo = report.findObject(P::Logo) ? report.picture(P::Logo) : report.addPicture(P::Logo, QRectF());
    const double logoHeight = mm(P::HeadingHeightMm);
    double logoWidth = 0.0;
    if (!letterhead.logo.isNull()) {
        const QImage& image = letterhead.logo;
        logoWidth = qMin(width / 3, logoHeight * image.width() / qMax(1, image.height()));
    }
    logo->setPicture(letterhead.logo);
    logo->scaling = PictureView::Scaling::KeepAspect;
    logo->centre = false;
    logo->setGeometry(QRectF(0.0, 0.0, logoWidth, logoHeight));
    logo->setVisible(!letterhead.logo.isNull());

    // The office's lines beside it, each wrapped to the room left.
    const double textLeft = logoWidth > 0 ? logoWidth + mm(4.0) : 0.0;
    MemoView* first = memoOnPage(report, P::Office);
    MemoView* more = memoOnPage(report, P::OfficeMore);
    first->setFont(QStringLiteral("Verdana"), 10.0, true);
    more->setFont(QStringLiteral("Verdana"), 9.0);
    for (MemoView* memo : {first, more}) {
        memo->setGeometry(QRectF(textLeft, 0.0, width - textLeft, 0.0));
        memo->gapX = 0.0;
        memo->gapY = 0.0;
        memo->textColour = Qt::black;
        memo->allowExpressions = false;
    }
    first->linePitch = firstPitch;
    more->linePitch = morePitch;
    QStringList firstLines;
    QStringList moreLines;
    const QStringList lines = letterhead.officeLines();
    if (!lines.isEmpty())
        firstLines = first->wrapped(lines.first()).mid(0, P::MostLines);
    for (int i = 1; i < lines.size(); ++i)
        moreLines << (lines.at(i).isEmpty() ? QStringList(QString()) : more->wrapped(lines.at(i)));
    moreLines = moreLines.mid(0, qMax(0, P::MostLines - int(firstLines.size())));
    first->setLines(firstLines);
    more->setLines(moreLines);
    const double textHeight = firstLines.size() * firstPitch + moreLines.size() * morePitch;
    const double heading = qMax(logo->isVisible() ? logoHeight : 0.0, textHeight);
    // Beside a logo taller than the text, the text stands in the middle.
    const double textTop = (heading - textHeight) / 2;
    first->setGeometry(QRectF(textLeft, textTop, width - textLeft, firstLines.size() * firstPitch));
    more->setGeometry(
        QRectF(textLeft, textTop + firstLines.size() * firstPitch, width - textLeft, moreLines.size() * morePitch));
    first->setVisible(!firstLines.isEmpty());
    more->setVisible(!moreLines.isEmpty());

    // A rule under the heading.
    ReportObject* found = report.findObject(P::Rule);
    LineView* rule = found && found->kind() == ReportObject::Kind::Line ? static_cast<LineView*>(found)
                                                                        : report.addLine(P::Rule, QRectF());
    rule->setGeometry(QRectF(0.0, heading + mm(2.0), width, 0.0));
    rule->colour = QColor(0x70, 0x80, 0x90);
    rule->width = 1.0;
    rule->setVisible(heading > 0);

    // "pagina x di y" at the foot.
    MemoView* page = memoOnPage(report, P::PageNumber);
    const double footHeight = mm(5.0);
    page->setGeometry(QRectF(0.0, height - footHeight, width, footHeight));
    page->setFont(QStringLiteral("Verdana"), 8.0);
    page->hAlign = MemoView::HAlign::Center;
    page->vAlign = MemoView::VAlign::Bottom;
    page->gapY = 0.0;
    page->allowExpressions = true;
    page->setText(QStringLiteral("pagina [PAGE#] di [TOTALPAGES#]"));

    report.setBandInsets(heading > 0 ? heading + mm(5.0) : 0.0, footHeight + mm(2.0));
}
