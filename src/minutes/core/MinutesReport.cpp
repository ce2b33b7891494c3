#include "minutes/core/MinutesReport.h"

#include "base/core/TextRules.h"
#include "output/core/DocumentReport.h"
#include "report/core/Report.h"
#include "sessions/core/GridFile.h"
#include "sittings/core/CalendarFile.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

QString column(const QString& text, int width)
{
    const QString t = TextRules::trimmed(text);
    return t.size() >= width ? t.left(width - 1) + QLatin1Char(' ') : t.leftJustified(width, QLatin1Char(' '));
}

// A time of the printed minutes: "--:--" where none was written.
QString timeText(const QTime& t)
{
    return t.isValid() ? CalendarPlanner::timeText(t) : QStringLiteral("--:--");
}

QString roleTitle(GridMember::Role role)
{
    switch (role) {
    case GridMember::Role::President:
        return QStringLiteral("Il presidente");
    case GridMember::Role::Secretary:
        return QStringLiteral("Il segretario");
    case GridMember::Role::Member:
        break;
    }
    return QStringLiteral("Il componente");
}

// Paragraphs cut to the printed width, a blank line between them.
QStringList paragraphs(const QString& text, int columns, const QString& indent)
{
    QStringList out;
    static const QRegularExpression blank(QStringLiteral("\\n\\s*\\n"));
    const QStringList parts = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(blank);
    for (const QString& part : parts) {
        const QString flat = part.simplified();
        if (flat.isEmpty())
            continue;
        if (!out.isEmpty())
            out << QString();
        for (const QString& piece : DocumentReport::wrapWords(flat, columns - int(indent.size())))
            out << indent + piece;
    }
    return out;
}

QString sideSha(const QString& path)
{
    return QFileInfo::exists(path) ? GridFile::fileSha256(path) : QString();
}

} // namespace

namespace MinutesReport {

MinutesSources read(const QString& sessionPath, const QString& sessionName)
{
    MinutesSources s;
    s.sessionPath = sessionPath;
    s.sessionName = sessionName;
    if (!OfficialRanking::readSession(sessionPath, &s.cards))
        s.problems << QStringLiteral("Il file della sessione non può essere letto: i candidati non sono riportati.");
    QString problem;
    switch (GridFile::read(sessionPath, &s.grid, &problem, false)) {
    case GridFile::Status::Read:
        s.hasGrid = true;
        break;
    case GridFile::Status::Missing:
        break;
    case GridFile::Status::Damaged:
    case GridFile::Status::Failed:
        s.grid = ScoringGrid();
        s.problems << GridFile::damagedMessage(GridFile::pathFor(sessionPath), problem);
        break;
    }
    switch (CalendarFile::read(sessionPath, &s.calendar, &problem)) {
    case CalendarFile::Status::Read:
        s.hasCalendar = true;
        break;
    case CalendarFile::Status::Missing:
        break;
    case CalendarFile::Status::Damaged:
    case CalendarFile::Status::Failed:
        s.calendar = SittingCalendar();
        s.problems << CalendarFile::damagedMessage(CalendarFile::pathFor(sessionPath), problem);
        break;
    }
    return s;
}

SittingMinutes draft(const MinutesSources& sources, int number, const QDate& today)
{
    SittingMinutes m;
    m.number = number;
    m.date = today;
    if (sources.hasCalendar && sources.calendar.date.isValid()) {
        const SittingCalendar& c = sources.calendar;
        m.date = c.date;
        m.place = c.place;
        m.start = c.start;
        QTime last;
        for (const CalendarSlot& slot : c.interviews)
            if (!last.isValid() || slot.start > last)
                last = slot.start;
        if (last.isValid())
            m.end = last.addSecs(qint64(c.minutes) * 60);
        if (m.end.isValid() && m.start.isValid() && m.end <= m.start)
            m.end = QTime();
    }
    for (const GridMember& g : sources.grid.members)
        m.members << MinutesMember {g.name, g.role, true};
    return m;
}

MinutesSeal seal(const QString& sessionPath, const QDateTime& now)
{
    MinutesSeal s;
    s.session = GridFile::fileSha256(sessionPath);
    s.grid = sideSha(GridFile::pathFor(sessionPath));
    s.calendar = sideSha(CalendarFile::pathFor(sessionPath));
    s.when = now;
    return s;
}

QString sealState(const SittingMinutes& minutes, const QString& sessionPath)
{
    if (!minutes.seal.isSet())
        return QStringLiteral("Il verbale non è ancora stato stampato né salvato in PDF.");
    const MinutesSeal now = seal(sessionPath, QDateTime());
    QStringList changed;
    if (now.session != minutes.seal.session)
        changed << QStringLiteral("il file della sessione");
    if (now.grid != minutes.seal.grid)
        changed << QStringLiteral("la griglia di valutazione");
    if (now.calendar != minutes.seal.calendar)
        changed << QStringLiteral("il calendario");
    const QString when = minutes.seal.when.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    if (changed.isEmpty())
        return QStringLiteral("I file della sessione sono come al momento del verbale (%1).").arg(when);
    return QStringLiteral("Attenzione: dopo il verbale del %1 sono cambiati: %2.")
        .arg(when, changed.join(QStringLiteral(", ")));
}

QList<ExaminedLine> examined(const SittingMinutes& minutes, const MinutesSources& sources)
{
    QList<ExaminedLine> out;
    QHash<qint64, OfficialCandidate> byCard;
    for (const OfficialCandidate& c : sources.cards)
        byCard.insert(c.card, c);
    auto fill = [&](ExaminedLine& line, bool absent) {
        const auto it = byCard.constFind(line.card);
        if (it == byCard.constEnd() || absent)
            return;
        line.score = TextRules::trimmed(it->punteggio);
        line.suitable = it->suitable ? QStringLiteral("Sì") : QStringLiteral("No");
    };
    if (sources.hasCalendar && sources.calendar.date.isValid() && sources.calendar.date == minutes.date) {
        QList<CalendarSlot> day = sources.calendar.interviews;
        std::stable_sort(day.begin(), day.end(),
                         [](const CalendarSlot& a, const CalendarSlot& b) { return a.start < b.start; });
        for (const CalendarSlot& slot : day) {
            ExaminedLine line;
            line.card = slot.card;
            line.time = CalendarPlanner::timeText(slot.start);
            line.candidate = slot.candidate;
            line.attendance = CalendarPlanner::attendanceLine(slot);
            line.mark = slot.attendance;
            fill(line, !CalendarPlanner::absenceReason(slot.attendance).isEmpty());
            out << line;
        }
        return out;
    }
    for (const OfficialCandidate& c : sources.cards) {
        ExaminedLine line;
        line.card = c.card;
        line.candidate = TextRules::trimmed(c.candidato);
        line.attendance = c.absence;
        line.mark = c.absence.isEmpty()                                          ? Attendance::Unmarked
            : c.absence == CalendarPlanner::absenceReason(Attendance::Withdrawn) ? Attendance::Withdrawn
                                                                                 : Attendance::Absent;
        fill(line, !c.absence.isEmpty());
        out << line;
    }
    return out;
}

OfficialResult ranking(const MinutesSources& sources, const QDate& today)
{
    return OfficialRanking::build(sources.cards, sources.grid, today);
}

QString title(const SittingMinutes& minutes)
{
    return QStringLiteral("Verbale della seduta n. %1").arg(minutes.number);
}

QStringList bodyLines(const SittingMinutes& m, const MinutesSources& sources, const QDate& today)
{
    const int width = DocumentReport::bodyColumns(QPageLayout::Portrait);
    const QString rule(width, QLatin1Char('-'));
    QStringList out;
    int section = 0;
    auto heading = [&](const QString& text) {
        if (!out.isEmpty())
            out << QString();
        out << QStringLiteral("%1. %2").arg(++section).arg(text) << rule;
    };

    heading(QStringLiteral("COMMISSIONE"));
    out << QStringLiteral("Sono presenti:");
    QStringList absent;
    for (const MinutesMember& p : m.members) {
        if (p.present)
            out << QStringLiteral("  ") + column(p.name, 50) + GridMath::roleText(p.role);
        else
            absent << QStringLiteral("%1 (%2)").arg(TextRules::trimmed(p.name), GridMath::roleText(p.role));
    }
    if (!absent.isEmpty())
        out << paragraphs(QStringLiteral("Sono assenti: %1.").arg(absent.join(QStringLiteral(", "))), width, QString());

    heading(QStringLiteral("DICHIARAZIONI DI INSUSSISTENZA DI INCOMPATIBILITÀ"));
    out << paragraphs(MinutesText::declarationOf(m), width, QString());
    out << QString();
    for (const MinutesMember& p : m.present())
        out << QStringLiteral("  ") + column(QStringLiteral("%1 (%2)").arg(p.name, GridMath::roleText(p.role)), 56) +
                QStringLiteral("firma ______________________________");

    heading(QStringLiteral("CRITERI DI VALUTAZIONE"));
    if (sources.grid.criteria.isEmpty()) {
        out << QStringLiteral("La griglia di valutazione della sessione non ha criteri.");
    } else {
        out << QStringLiteral("  ") + column(QStringLiteral("Criterio"), 60) + QStringLiteral("Punti massimi") +
                QStringLiteral("     Peso");
        for (const GridCriterion& c : sources.grid.criteria)
            out << QStringLiteral("  ") + column(c.name, 60) +
                    GridMath::scoreText(c.maxPoints).rightJustified(13, QLatin1Char(' ')) +
                    GridMath::scoreText(c.weight).rightJustified(9, QLatin1Char(' '));
        QString rule = QStringLiteral(
            "Il punteggio di ogni candidato è la somma, pesata come sopra, delle medie dei punti dati dai "
            "componenti con diritto di voto");
        rule += sources.grid.scale.scaled
            ? QStringLiteral(", riportata su %1 punti.").arg(GridMath::scoreText(sources.grid.scale.maximum))
            : QStringLiteral(".");
        out << QString() << paragraphs(rule, width, QString());
    }

    heading(QStringLiteral("CANDIDATI ESAMINATI"));
    const QList<ExaminedLine> lines = examined(m, sources);
    if (lines.isEmpty()) {
        out << QStringLiteral("Nessun candidato.");
    } else {
        out << column(QStringLiteral("Ora"), 7) + column(QStringLiteral("Scheda"), 8) +
                column(QStringLiteral("Candidato"), 40) + column(QStringLiteral("Presenza"), 24) +
                QStringLiteral(" Punteggio  Idoneo");
        int present = 0, away = 0, withdrawn = 0;
        for (const ExaminedLine& l : lines) {
            out << column(l.time, 7) + column(l.card > 0 ? QString::number(l.card) : QStringLiteral("-"), 8) +
                    column(l.candidate, 40) + column(l.attendance, 24) + l.score.rightJustified(10, QLatin1Char(' ')) +
                    QStringLiteral("  ") + l.suitable;
            present += l.mark == Attendance::Present;
            away += l.mark == Attendance::Absent;
            withdrawn += l.mark == Attendance::Withdrawn;
        }
        out << QStringLiteral("Candidati: %1; presenti: %2; assenti: %3; rinunce: %4.")
                   .arg(lines.size())
                   .arg(present)
                   .arg(away)
                   .arg(withdrawn);
    }

    if (m.closesRanking) {
        heading(QStringLiteral("GRADUATORIA FINALE"));
        out << paragraphs(QStringLiteral("La commissione approva la graduatoria finale che segue."), width, QString());
        const OfficialResult result = ranking(sources, today);
        out << OfficialRanking::publicationLines(result, ScoringGrid::PublishedName::FullName);
        auto block = [&](const QString& title, const QList<RankedLine>& block, bool reason) {
            if (block.isEmpty())
                return;
            out << QString() << title;
            for (const RankedLine& r : block)
                out << QStringLiteral("  ") + column(r.candidate.candidato, 50) +
                        (reason ? r.candidate.absence : TextRules::trimmed(r.candidate.punteggio));
        };
        block(QStringLiteral("Candidati non idonei (non inseriti in graduatoria):"), result.nonSuitable, false);
        block(QStringLiteral("Candidati assenti o rinunciatari (non inseriti in graduatoria):"), result.absent, true);
        out << QStringLiteral("Candidati in graduatoria: %1").arg(result.ranked.size());
    }

    if (!m.notes.trimmed().isEmpty()) {
        heading(QStringLiteral("ANNOTAZIONI"));
        out << paragraphs(m.notes, width, QString());
    }

    out << QString()
        << paragraphs(QStringLiteral("La seduta è chiusa alle ore %1.").arg(timeText(m.end)), width, QString());
    return out;
}

std::unique_ptr<Report> report(const SittingMinutes& m, const MinutesSources& sources, const QDate& today)
{
    DocumentReport::Content c;
    c.reportName = title(m);
    c.orientation = QPageLayout::Portrait;
    c.kept = true;
    c.title = title(m) + QStringLiteral(" - ") + sources.sessionName;
    c.heading << QStringLiteral("Sessione: %1").arg(sources.sessionName)
              << QStringLiteral("Seduta di %1, aperta alle ore %2 e chiusa alle ore %3")
                     .arg(m.date.isValid() ? CalendarPlanner::dateText(m.date) : QStringLiteral("--"),
                          timeText(m.start), timeText(m.end))
              << QStringLiteral("Luogo: %1").arg(TextRules::trimmed(m.place));
    c.body = bodyLines(m, sources, today);
    c.closing << QStringLiteral("Letto, confermato e sottoscritto.") << QString();
    for (const MinutesMember& p : m.present())
        c.closing << QStringLiteral("%1   %2   ____________________________________")
                         .arg(roleTitle(p.role), TextRules::trimmed(p.name))
                  << QString();
    const MinutesSeal& s = m.seal;
    auto sha = [](const QString& value) { return value.isEmpty() ? QStringLiteral("(file assente)") : value; };
    c.closing << QStringLiteral("Impronte SHA-256 dei file al momento del verbale (%1):")
                     .arg(s.when.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")))
              << QStringLiteral("file della sessione: %1").arg(sha(s.session))
              << QStringLiteral("griglia di valutazione: %1").arg(sha(s.grid))
              << QStringLiteral("calendario: %1").arg(sha(s.calendar));
    return DocumentReport::create(c);
}

ArchivalPdf::Info pdfInfo(const SittingMinutes& m, const MinutesSources& sources)
{
    ArchivalPdf::Info info;
    info.title = title(m) + QStringLiteral(" - ") + sources.sessionName;
    info.subject = QStringLiteral("Sessione %1, seduta del %2")
                       .arg(sources.sessionName, m.date.toString(QStringLiteral("dd/MM/yyyy")));
    for (GridMember::Role role : {GridMember::Role::Secretary, GridMember::Role::President}) {
        for (const MinutesMember& p : m.present())
            if (p.role == role && info.author.isEmpty())
                info.author = TextRules::trimmed(p.name);
    }
    if (info.author.isEmpty())
        info.author = QStringLiteral("Commissione esaminatrice");
    info.created = m.seal.when;
    return info;
}

bool writePdf(const QString& path, const SittingMinutes& minutes, const MinutesSources& sources, const QDate& today,
              QString* error)
{
    std::unique_ptr<Report> r = report(minutes, sources, today);
    r->prepare();
    return ArchivalPdf::write(path, *r, pdfInfo(minutes, sources), error);
}

QString fileName(const SittingMinutes& m, const QString& sessionName)
{
    QString name = QStringLiteral("Verbale n. %1 - %2").arg(m.number).arg(sessionName);
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    name.replace(forbidden, QStringLiteral("-"));
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name + QStringLiteral(".pdf");
}

} // namespace MinutesReport
