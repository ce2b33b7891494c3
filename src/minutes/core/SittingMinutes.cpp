#include "minutes/core/SittingMinutes.h"

#include "sittings/core/SittingCalendar.h"

QStringList SittingMinutes::problems() const
{
    QStringList out;
    if (!date.isValid())
        out << QStringLiteral("Scrivere la data della seduta nella forma gg/mm/aaaa.");
    if (!start.isValid())
        out << QStringLiteral("Scrivere l'ora di apertura della seduta nella forma hh:mm (per esempio 09:00).");
    if (!end.isValid())
        out << QStringLiteral("Scrivere l'ora di chiusura della seduta nella forma hh:mm (per esempio 13:00).");
    else if (start.isValid() && end <= start)
        out << QStringLiteral("L'ora di chiusura (%1) non è dopo l'ora di apertura (%2).")
                   .arg(CalendarPlanner::timeText(end), CalendarPlanner::timeText(start));
    if (place.trimmed().isEmpty())
        out << QStringLiteral("Scrivere il luogo della seduta.");
    if (present().isEmpty())
        out << QStringLiteral("Indicare almeno un componente della commissione presente alla seduta.");
    for (const MinutesMember& m : members)
        if (m.name.trimmed().isEmpty()) {
            out << QStringLiteral("Ogni componente della commissione deve avere il nome.");
            break;
        }
    return out;
}

QList<MinutesMember> SittingMinutes::present() const
{
    QList<MinutesMember> out;
    for (const MinutesMember& m : members)
        if (m.present)
            out << m;
    return out;
}

int MinutesBook::nextNumber() const
{
    int highest = 0;
    for (const SittingMinutes& s : sittings)
        highest = std::max(highest, s.number);
    return highest + 1;
}

namespace MinutesText {

QString defaultDeclaration()
{
    return QStringLiteral(
        "Ciascun componente della commissione, presa visione dell'elenco dei candidati, dichiara che non "
        "sussistono situazioni di incompatibilità tra sé e i candidati né tra sé e gli altri componenti, ai "
        "sensi degli articoli 51 e 52 del codice di procedura civile, e di non avere rapporti di parentela o "
        "di affinità entro il quarto grado con alcuno dei candidati.");
}

QString declarationOf(const SittingMinutes& minutes)
{
    return minutes.declaration.trimmed().isEmpty() ? defaultDeclaration() : minutes.declaration;
}

} // namespace MinutesText
