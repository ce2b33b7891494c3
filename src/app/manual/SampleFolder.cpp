#include "app/manual/SampleFolder.h"

#include "base/core/DataFiles.h"
#include "base/core/SafeWrite.h"
#include "candidates/core/SchedaCandidato.h"
#include "competition/core/Competition.h"
#include "competition/core/CompetitionFile.h"
#include "output/core/Letterhead.h"
#include "sessions/core/SchedaColloquio.h"
#include "sessions/core/ScoringGrid.h"
#include "sittings/core/CalendarFile.h"
#include "sittings/core/SittingCalendar.h"
#include "tools/core/Birthplaces.h"
#include "tools/core/FiscalCodeCheck.h"
#include "tools/core/FiscalCodeCheckLetter.h"

#include <QDir>

namespace {

const QString kMonthLetters = QStringLiteral("ABCDEHLMPRST");

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString scoreText(double value)
{
    return QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Points out of the criterion's maximum for member m, criterion c, person p:
// steady, different from one person to the next, never the same grid twice.
double points(int p, int m, int c, double maximum)
{
    const int spread = (p * 7 + m * 3 + c * 5) % 5; // 0..4
    const double base = maximum * (0.55 + 0.03 * double((p * 5) % 12)); // 55% .. 88%
    return qMin(maximum, qRound((base + double(spread) * maximum / 40.0) * 2.0) / 2.0);
}

ScoringGrid grid()
{
    ScoringGrid g;
    g.sessionFile = SampleFolder::sessionName() + QStringLiteral(".vai");
    g.criteria = {{QStringLiteral("Competenze tecniche"), 10.0, 2.0},
                  {QStringLiteral("Comunicazione"), 10.0, 1.0},
                  {QStringLiteral("Motivazione"), 5.0, 1.0}};
    g.members = {{QStringLiteral("Ginepri Laura"), GridMember::Role::President},
                 {QStringLiteral("Mirti Carlo"), GridMember::Role::Member},
                 {QStringLiteral("Allori Franca"), GridMember::Role::Member},
                 {QStringLiteral("Ontani Piero"), GridMember::Role::Secretary}};
    g.scale.scaled = true;
    g.scale.maximum = 30.0;
    g.tieBreaks = {ScoringGrid::TieBreak::YoungerFirst};
    const int count = int(SampleFolder::people().size());
    for (int p = 0; p < count; ++p) {
        CardScores scores;
        int m = 0;
        for (const GridMember& member : g.members) {
            if (!member.votes())
                continue;
            int c = 0;
            for (const GridCriterion& criterion : g.criteria)
                scores[member.name][criterion.name] = points(p, m, c++, criterion.maxPoints);
            ++m;
        }
        g.cards.insert(p + 1, scores);
    }
    return g;
}

const QStringList kDetails = {
    QStringLiteral("Esperienza in un ufficio protocollo."),
    QStringLiteral("Conosce bene i fogli di calcolo."),
    QStringLiteral("Ha seguito un corso sugli appalti pubblici."),
    QStringLiteral("Tirocinio presso un ufficio tributi."),
};

QByteArray interviewCard(int i, const SampleFolder::Person& person, const QString& score, bool suitable)
{
    TSchedaColloquio card;
    card.Candidato = SampleFolder::fullName(person);
    card.CodiceFiscale = SampleFolder::fiscalCode(person);
    card.Provenienza = i % 2 ? QStringLiteral("Centro per l'impiego") : QStringLiteral("Candidatura spontanea");
    card.DataColloquio = dateText(SampleFolder::today());
    card.Dettagli = kDetails.at(i % kDetails.size()) + QStringLiteral("\r\nDisponibile da subito.");
    card.Punteggio = score;
    card.Note = i % 3 ? QString() : QStringLiteral("Da richiamare per il secondo colloquio.");
    card.Idoneo = suitable ? QStringLiteral("Sì") : QStringLiteral("No");
    return card.encode();
}

const QStringList kSectors = {QStringLiteral("Amministrazione"), QStringLiteral("Contabilità"),
                              QStringLiteral("Segreteria"), QStringLiteral("Tributi")};
const QStringList kStudies = {QStringLiteral("Laurea in Economia"), QStringLiteral("Diploma di ragioneria"),
                              QStringLiteral("Laurea in Giurisprudenza"),
                              QStringLiteral("Laurea in Scienze politiche")};

QByteArray candidateCard(int i, const SampleFolder::Person& person)
{
    TSchedaCandidato card;
    card.Candidato = SampleFolder::fullName(person);
    card.Sesso = QString(person.sex);
    card.DataNasc = dateText(person.birthDate);
    card.Cittadinanza = QStringLiteral("Italiana");
    card.LuogoNasc = Birthplaces::label(Birthplaces::find(person.placeCode, person.birthDate));
    card.Indirizzo = QStringLiteral("Via dei Castagni %1").arg(3 + i * 4);
    card.Citta = QStringLiteral("Valselva");
    card.Cap = QStringLiteral("99010");
    card.Settore = kSectors.at(i % kSectors.size());
    card.CodFisc = SampleFolder::fiscalCode(person);
    card.Patente = QStringLiteral("B");
    card.Studio = kStudies.at(i % kStudies.size());
    card.Lingue = i % 2 ? QStringLiteral("Inglese (B2), francese (A2)") : QStringLiteral("Inglese (C1)");
    card.Email = QStringLiteral("%1.%2@esempio.it").arg(person.name.toLower(), person.surname.toLower());
    card.Tel = QStringLiteral("0999 10%1").arg(1000 + i * 37);
    card.Cel = QStringLiteral("399 000 %1").arg(1100 + i * 53);
    card.Documento = QStringLiteral("Carta d'identità CA%1").arg(10000 + i * 911);
    card.EnteRil = QStringLiteral("Comune di Valselva");
    card.Esperienze = QStringLiteral("Impiegato/a d'ufficio per %1 anni.").arg(2 + i % 5);
    card.Competenze = QStringLiteral("Fogli di calcolo, protocollo informatico, posta certificata.");
    card.Disponibilita = i % 3 ? QStringLiteral("Tempo pieno") : QStringLiteral("Tempo parziale");
    card.Note = i % 4 ? QString() : QStringLiteral("Ha chiesto di essere avvisato/a per i prossimi bandi.");
    card.Ricontatta = TSchedaCandidato::flag(i % 3 == 0);
    return card.encode();
}

bool write(const QString& path, const QByteArray& bytes, QString* error)
{
    QString why;
    if (SafeWrite::wholeFile(path, bytes, &why))
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why);
    return false;
}

} // namespace

namespace SampleFolder {

QDate today()
{
    return QDate(2026, 3, 16);
}

QList<Person> people()
{
    // Surnames of trees and shrubs, so that no one mistakes them for real
    // candidates; births in big towns, so that every code has its place.
    return {
        {QStringLiteral("Abeti"), QStringLiteral("Carla"), QLatin1Char('F'), QDate(1988, 4, 12),
         QStringLiteral("H501")},
        {QStringLiteral("Boschi"), QStringLiteral("Marco"), QLatin1Char('M'), QDate(1991, 9, 3),
         QStringLiteral("F205")},
        {QStringLiteral("Castagni"), QStringLiteral("Elena"), QLatin1Char('F'), QDate(1985, 1, 27),
         QStringLiteral("A944")},
        {QStringLiteral("Faggi"), QStringLiteral("Davide"), QLatin1Char('M'), QDate(1993, 6, 18),
         QStringLiteral("D612")},
        {QStringLiteral("Frassini"), QStringLiteral("Lucia"), QLatin1Char('F'), QDate(1990, 11, 5),
         QStringLiteral("F839")},
        {QStringLiteral("Larici"), QStringLiteral("Paolo"), QLatin1Char('M'), QDate(1987, 2, 22),
         QStringLiteral("L219")},
        {QStringLiteral("Noci"), QStringLiteral("Giulia"), QLatin1Char('F'), QDate(1995, 7, 30),
         QStringLiteral("D969")},
        {QStringLiteral("Olmi"), QStringLiteral("Stefano"), QLatin1Char('M'), QDate(1984, 12, 9),
         QStringLiteral("L736")},
        {QStringLiteral("Pini"), QStringLiteral("Sara"), QLatin1Char('F'), QDate(1992, 3, 14), QStringLiteral("A662")},
        {QStringLiteral("Querci"), QStringLiteral("Andrea"), QLatin1Char('M'), QDate(1989, 8, 25),
         QStringLiteral("G273")},
        {QStringLiteral("Salici"), QStringLiteral("Marta"), QLatin1Char('F'), QDate(1994, 5, 2),
         QStringLiteral("E506")},
        {QStringLiteral("Tigli"), QStringLiteral("Roberto"), QLatin1Char('M'), QDate(1986, 10, 19),
         QStringLiteral("C351")},
    };
}

QString fullName(const Person& person)
{
    return (person.surname + QLatin1Char(' ') + person.name).toUpper();
}

QString fiscalCode(const Person& person)
{
    const int day = person.birthDate.day() + (person.sex == QLatin1Char('F') ? 40 : 0);
    const QString first15 = FiscalCodeCheck::surnameLetters(person.surname) +
        FiscalCodeCheck::nameLetters(person.name) +
        QStringLiteral("%1").arg(person.birthDate.year() % 100, 2, 10, QLatin1Char('0')) +
        kMonthLetters.at(person.birthDate.month() - 1) + QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')) +
        person.placeCode;
    return first15 + FiscalCodeCheckLetter::carattereDiControllo(first15);
}

QString sessionName()
{
    return QStringLiteral("Istruttore amministrativo");
}

QString writtenTestName()
{
    return QStringLiteral("Concorso 2026 - prova scritta");
}

QString oralTestName()
{
    return QStringLiteral("Concorso 2026 - prova orale");
}

QString competitionName()
{
    return QStringLiteral("Concorso istruttore 2026");
}

bool make(const QString& folder, QString* error)
{
    const QDir dir(folder);
    const QList<Person> all = people();

    QByteArray archive;
    for (int i = 0; i < all.size(); ++i)
        archive += candidateCard(i, all.at(i));
    if (!write(dir.filePath(DataFiles::CandidateArchive), archive, error))
        return false;

    // The interview session: every card scored through the grid.
    const ScoringGrid g = grid();
    const QString session = dir.filePath(sessionName() + QStringLiteral(".vai"));
    QByteArray cards;
    QList<CalendarCandidate> candidates;
    for (int i = 0; i < all.size(); ++i) {
        const GridMath::Total total = GridMath::total(g, g.cards.value(i + 1));
        cards += interviewCard(i, all.at(i), GridMath::totalText(total.total), total.total >= 18.0);
        candidates.append(CalendarCandidate(i + 1, fullName(all.at(i))));
    }
    if (!write(session, cards, error) || !GridFile::write(session, g, error))
        return false;

    SittingCalendar calendar;
    calendar.session = sessionName() + QStringLiteral(".vai");
    calendar.date = today();
    calendar.place = QStringLiteral("Sala consiliare, Piazza Grande 1, Valselva");
    calendar.start = QTime(9, 0);
    calendar.minutes = 30;
    calendar.dayEnd = QTime(17, 0);
    calendar.breaks = {{QTime(13, 0), 60}};
    calendar.order = SittingCalendar::Order::Alphabetical;
    calendar.documents = QStringLiteral("Documento d'identità valido e curriculum firmato.");
    calendar.interviews = CalendarPlanner::place(calendar, CalendarPlanner::ordered(calendar, candidates));
    for (int i = 0; i < calendar.interviews.size(); ++i) {
        CalendarSlot& slot = calendar.interviews[i];
        if (i < 7) {
            slot.attendance = Attendance::Present;
            slot.markedAt = slot.start.addSecs(-5 * 60);
        } else if (i == 7) {
            slot.attendance = Attendance::Absent;
            slot.markedAt = slot.start;
        }
    }
    if (!CalendarFile::write(session, calendar, error))
        return false;

    // Two tests of a competition, out of 30, over the same people.
    QByteArray written;
    QByteArray oral;
    for (int i = 0; i < all.size(); ++i) {
        const double w = 18.0 + double((i * 7) % 12);
        written += interviewCard(i, all.at(i), scoreText(w), w >= 21.0);
        if (w >= 21.0)
            oral += interviewCard(i, all.at(i), scoreText(21.0 + double((i * 5) % 9)), true);
    }
    if (!write(dir.filePath(writtenTestName() + QStringLiteral(".vai")), written, error) ||
        !write(dir.filePath(oralTestName() + QStringLiteral(".vai")), oral, error))
        return false;
    Competition competition;
    competition.name = competitionName();
    CompetitionTest first;
    first.session = writtenTestName() + QStringLiteral(".vai");
    first.role = CompetitionTest::Role::Written;
    first.maximum = 3000;
    first.passMark = 2100;
    CompetitionTest second = first;
    second.session = oralTestName() + QStringLiteral(".vai");
    second.role = CompetitionTest::Role::Oral;
    competition.tests = {first, second};
    competition.posts = 2;
    competition.preferenceTitles = CompetitionRules::defaultPreferenceTitles();
    competition.titlesSource = CompetitionRules::defaultTitlesSource();
    if (!CompetitionFile::write(CompetitionFile::pathFor(folder, competition.name), competition, error))
        return false;

    Letterhead letterhead;
    letterhead.office = QStringLiteral("Comune di Valselva\nUfficio del personale\nPiazza Grande 1 - 99010 Valselva");
    return write(dir.filePath(LetterheadFile::FileName), LetterheadFile::toJson(letterhead), error);
}

} // namespace SampleFolder
