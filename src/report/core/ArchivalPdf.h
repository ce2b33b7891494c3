// A prepared report as a PDF meant to be kept for years: PDF/A-1b (every
// font embedded, no transparency, the identification in the XMP metadata),
// with the title, the author, the subject and the dates in both the
// document information and the metadata, as archives check them.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class Report;

namespace ArchivalPdf {

struct Info
{
    QString title;
    QString author;
    QString subject;
    QDateTime created; // invalid: now
};

// The whole file; empty (with the reason) when the pages cannot be drawn.
QByteArray bytes(const Report& report, const Info& info, QString* error);

// Written in one safe step: an earlier file stays as it was on failure.
bool write(const QString& path, const Report& report, const Info& info, QString* error);

// The PDF date "D:YYYYMMDDHHmmSSZ" and the XMP date of a moment in UTC.
QString pdfDate(const QDateTime& when);
QString xmpDate(const QDateTime& when);

} // namespace ArchivalPdf
