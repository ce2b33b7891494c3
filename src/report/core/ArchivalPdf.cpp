#include "report/core/ArchivalPdf.h"

#include "base/core/SafeWrite.h"
#include "report/core/Report.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>

namespace ArchivalPdf {

namespace {

QString xmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// A text string of the document information: UTF-16 with its byte order
// mark, in hexadecimal, so any letter and any bracket is safe.
QByteArray pdfText(const QString& text)
{
    QByteArray out("<FEFF");
    for (const QChar c : text)
        out += QByteArray::number(c.unicode() | 0x10000, 16).mid(1).toUpper();
    return out + '>';
}

QByteArray xmp(const Info& info, const QDateTime& when)
{
    const QString date = xmpDate(when);
    QString x;
    x += QStringLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                        " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                        "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
                        "   <dc:format>application/pdf</dc:format>\n");
    x += QStringLiteral("   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n")
             .arg(xmlEscaped(info.title));
    if (!info.author.isEmpty())
        x += QStringLiteral("   <dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>\n")
                 .arg(xmlEscaped(info.author));
    if (!info.subject.isEmpty())
        x += QStringLiteral("   <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt>"
                            "</dc:description>\n")
                 .arg(xmlEscaped(info.subject));
    x += QStringLiteral("  </rdf:Description>\n"
                        "  <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
                        "   <xmp:CreatorTool>Selvora</xmp:CreatorTool>\n"
                        "   <xmp:CreateDate>%1</xmp:CreateDate>\n"
                        "   <xmp:ModifyDate>%1</xmp:ModifyDate>\n"
                        "  </rdf:Description>\n"
                        "  <rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
                        "   <pdf:Producer>Selvora</pdf:Producer>\n"
                        "  </rdf:Description>\n"
                        "  <rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
                        "   <pdfaid:part>1</pdfaid:part>\n"
                        "   <pdfaid:conformance>B</pdfaid:conformance>\n"
                        "  </rdf:Description>\n"
                        " </rdf:RDF>\n"
                        "</x:xmpmeta>\n"
                        "<?xpacket end='w'?>")
             .arg(date);
    return x.toUtf8();
}

// Qt's writer puts only a title, its own producer and a creation date in the
// document information. The information the metadata holds is appended as an
// update of that object, the way PDF files are amended: the pages are left
// byte for byte as drawn.
bool amendInformation(QByteArray* pdf, const Info& info, const QDateTime& when, QString* error)
{
    static const QRegularExpression trailerRe(
        QStringLiteral("trailer\\s*<<(.*)>>\\s*startxref\\s*(\\d+)\\s*%%EOF\\s*$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString tail = QString::fromLatin1(pdf->right(1024));
    const QRegularExpressionMatch trailer = trailerRe.match(tail);
    static const QRegularExpression infoRe(QStringLiteral("/Info\\s+(\\d+)\\s+0\\s+R"));
    static const QRegularExpression sizeRe(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression rootRe(QStringLiteral("/Root\\s+(\\d+)\\s+0\\s+R"));
    static const QRegularExpression idRe(QStringLiteral("/ID\\s*\\[[^\\]]*\\]"));
    const QString dictionary = trailer.captured(1);
    const QRegularExpressionMatch infoRef = infoRe.match(dictionary);
    const QRegularExpressionMatch size = sizeRe.match(dictionary);
    const QRegularExpressionMatch root = rootRe.match(dictionary);
    const QRegularExpressionMatch id = idRe.match(dictionary);
    if (!trailer.hasMatch() || !infoRef.hasMatch() || !size.hasMatch() || !root.hasMatch() || !id.hasMatch()) {
        if (error)
            *error = QStringLiteral("il PDF preparato non ha la forma attesa");
        return false;
    }
    if (!pdf->endsWith('\n'))
        pdf->append('\n');
    const QString date = pdfDate(when);
    const qint64 objectAt = pdf->size();
    QByteArray object = infoRef.captured(1).toLatin1() + " 0 obj\n<<\n";
    object += "/Title " + pdfText(info.title) + "\n";
    if (!info.author.isEmpty())
        object += "/Author " + pdfText(info.author) + "\n";
    if (!info.subject.isEmpty())
        object += "/Subject " + pdfText(info.subject) + "\n";
    object += "/Creator " + pdfText(QStringLiteral("Selvora")) + "\n";
    object += "/Producer " + pdfText(QStringLiteral("Selvora")) + "\n";
    object += "/CreationDate (" + date.toLatin1() + ")\n";
    object += "/ModDate (" + date.toLatin1() + ")\n";
    object += ">>\nendobj\n";
    pdf->append(object);
    const qint64 xrefAt = pdf->size();
    QByteArray xref = "xref\n0 1\n0000000000 65535 f \n" + infoRef.captured(1).toLatin1() + " 1\n";
    xref += QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n";
    xref += "trailer\n<<\n/Size " + size.captured(1).toLatin1() + "\n/Info " + infoRef.captured(1).toLatin1() +
        " 0 R\n/Root " + root.captured(1).toLatin1() + " 0 R\n" + id.captured(0).toLatin1() + "\n/Prev " +
        trailer.captured(2).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    pdf->append(xref);
    return true;
}

} // namespace

QString pdfDate(const QDateTime& when)
{
    return QStringLiteral("D:") + when.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")) + QLatin1Char('Z');
}

QString xmpDate(const QDateTime& when)
{
    return when.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

QByteArray bytes(const Report& report, const Info& info, QString* error)
{
    QDateTime when = info.created.isValid() ? info.created : QDateTime::currentDateTimeUtc();
    // PDF dates have whole seconds: the metadata and the information agree.
    when = QDateTime::fromSecsSinceEpoch(when.toSecsSinceEpoch(), Qt::UTC);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    bool ok = true;
    {
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setCreator(QStringLiteral("Selvora"));
        writer.setTitle(info.title);
        writer.setDocumentXmpMetadata(xmp(info, when));
        ok = report.drawPdf(&writer);
    }
    if (!ok || out.isEmpty()) {
        if (error)
            *error = QStringLiteral("le pagine non hanno potuto essere disegnate");
        return QByteArray();
    }
    if (!amendInformation(&out, info, when, error))
        return QByteArray();
    return out;
}

bool write(const QString& path, const Report& report, const Info& info, QString* error)
{
    const QByteArray pdf = bytes(report, info, error);
    if (pdf.isEmpty())
        return false;
    return SafeWrite::wholeFile(path, pdf, error);
}

} // namespace ArchivalPdf
