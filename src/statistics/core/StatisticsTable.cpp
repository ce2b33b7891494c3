#include "statistics/core/StatisticsTable.h"

#include "base/core/Formats.h"
#include "statistics/core/CompetitionStatistics.h"
#include "statistics/core/SessionStatistics.h"
#include "statistics/core/StatisticsText.h"

#include <QFileInfo>

namespace {

StatisticsLine heading(const QString& caption)
{
    return {caption, QString(), true};
}

StatisticsLine line(const QString& caption, const QString& value)
{
    return {caption, value, false};
}

StatisticsLine count(const QString& caption, qint64 n)
{
    return line(caption, QString::number(n));
}

} // namespace

namespace StatisticsTable {

QList<StatisticsLine> summary(const ScoreSummary& s)
{
    QList<StatisticsLine> out;
    out << count(QStringLiteral("Punteggi contati"), s.count);
    if (s.count == 0)
        return out;
    using StatisticsText::decimal;
    out << line(QStringLiteral("Media"), decimal(s.mean)) << line(QStringLiteral("Mediana"), decimal(s.median))
        << line(QStringLiteral("Punteggio minimo"), decimal(s.minimum))
        << line(QStringLiteral("Punteggio massimo"), decimal(s.maximum))
        << line(QStringLiteral("Deviazione standard (scarto quadratico medio, sulla popolazione)"),
                decimal(s.standardDeviation));
    return out;
}

QList<StatisticsLine> histogram(const Histogram& h)
{
    QList<StatisticsLine> out;
    const QString problem = h.classes.problem();
    if (!problem.isEmpty()) {
        out << line(QStringLiteral("Classi"), problem);
    } else {
        out << line(QStringLiteral("Classi"),
                    QStringLiteral("%1 classi di ampiezza %2 da %3")
                        .arg(h.classes.count)
                        .arg(StatisticsText::brief(h.classes.width), StatisticsText::brief(h.classes.start)));
        for (int i = 0; i < h.counts.size(); ++i)
            out << count(QStringLiteral("Punteggi %1").arg(h.label(i)), h.counts.at(i));
        if (h.below > 0)
            out << count(
                QStringLiteral("Punteggi sotto %1 (fuori dalle classi)").arg(StatisticsText::brief(h.classes.start)),
                h.below);
        if (h.above > 0)
            out << count(QStringLiteral("Punteggi sopra %1 (fuori dalle classi)")
                             .arg(StatisticsText::brief(h.classes.edge(h.classes.count))),
                         h.above);
    }
    if (h.passMark) {
        const int total = h.atOrAbovePassMark + h.belowPassMark;
        out << line(QStringLiteral("Soglia di idoneità"), StatisticsText::decimal(*h.passMark))
            << line(QStringLiteral("Punteggi pari o superiori alla soglia"),
                    QStringLiteral("%1 (%2)")
                        .arg(h.atOrAbovePassMark)
                        .arg(StatisticsText::percent(h.atOrAbovePassMark, total)))
            << count(QStringLiteral("Punteggi sotto la soglia"), h.belowPassMark);
    } else {
        out << line(QStringLiteral("Soglia di idoneità"), QStringLiteral("nessuna"));
    }
    return out;
}

QList<StatisticsLine> session(const SessionStatistics& st)
{
    QList<StatisticsLine> out;
    out << heading(QStringLiteral("Sessione «%1»").arg(QFileInfo(st.sessionPath).fileName()));
    for (const QString& note : st.notes)
        out << line(QStringLiteral("Avviso"), note);
    out << count(QStringLiteral("Schede"), st.cards) << count(QStringLiteral("Idonei"), st.suitable)
        << count(QStringLiteral("Non idonei"), st.notSuitable)
        << count(QStringLiteral("Assenti o rinunciatari"), st.absent)
        << count(QStringLiteral("Senza punteggio"), st.withoutScore);
    if (st.unreadableScore > 0)
        out << count(QStringLiteral("Punteggio non leggibile"), st.unreadableScore);

    out << heading(QStringLiteral("Punteggi"));
    out << summary(st.summary);

    out << heading(QStringLiteral("Distribuzione dei punteggi"));
    out << histogram(st.histogram);
    if (st.histogram.passMark && st.defaultPassMark && *st.histogram.passMark == *st.defaultPassMark &&
        !st.passMarkSource.isEmpty())
        out << line(QStringLiteral("Soglia presa da"), st.passMarkSource);

    if (st.gridRead) {
        out << heading(QStringLiteral("Medie per criterio e membro della commissione"));
        for (const CriterionMean& c : st.members.criteria) {
            out << line(QStringLiteral("«%1», media della commissione").arg(c.criterion),
                        c.cards > 0 ? QStringLiteral("%1 su %2 (%3 schede)")
                                          .arg(StatisticsText::decimal(c.mean), StatisticsText::brief(c.maxPoints))
                                          .arg(c.cards)
                                    : QStringLiteral("nessun punteggio"));
            for (const MemberCriterionMean& m : st.members.means) {
                if (m.criterion != c.criterion)
                    continue;
                const QString caption = QStringLiteral("«%1», %2").arg(c.criterion, m.member);
                if (m.cards == 0) {
                    out << line(caption, QStringLiteral("nessun punteggio"));
                    continue;
                }
                QString diff = StatisticsText::decimal(m.difference());
                if (m.difference() > 0 && diff != StatisticsText::decimal(0))
                    diff.prepend(QLatin1Char('+'));
                out << line(
                    caption,
                    QStringLiteral("%1, commissione %2, differenza %3 (%4 schede)")
                        .arg(StatisticsText::decimal(m.memberMean), StatisticsText::decimal(m.committeeMean), diff)
                        .arg(m.cards));
            }
        }
        for (const QString& sentence : st.members.sentences)
            out << line(QStringLiteral("Commissione"), sentence);
    }

    out << heading(QStringLiteral("Colloqui per giorno"));
    for (const InterviewDay& d : st.days)
        out << count(Formats::shortDate(d.date), d.interviews);
    if (st.withoutDate > 0 || st.days.isEmpty())
        out << count(QStringLiteral("Senza data del colloquio"), st.withoutDate);
    return out;
}

QList<StatisticsLine> competition(const CompetitionStatistics& st)
{
    QList<StatisticsLine> out;
    out << heading(QStringLiteral("Concorso «%1»").arg(st.name));
    for (const QString& note : st.notes)
        out << line(QStringLiteral("Avviso"), note);
    if (st.ranked) {
        out << count(QStringLiteral("Candidati"), st.people) << count(QStringLiteral("Ammessi"), st.admitted)
            << count(QStringLiteral("Non ammessi"), st.notAdmitted)
            << count(QStringLiteral("Assenti a una prova (fuori dai punteggi finali)"), st.missingTest);
        if (st.doubtful > 0)
            out << count(QStringLiteral("Schede da verificare"), st.doubtful);
        out << heading(QStringLiteral("Punteggi finali"));
        out << summary(st.summary);
        out << heading(QStringLiteral("Distribuzione dei punteggi finali"));
        out << histogram(st.histogram);
    }
    for (const TestStatistics& t : st.tests) {
        out << heading(t.label);
        if (!t.read) {
            out << line(QStringLiteral("Avviso"), QStringLiteral("La sessione non si trova."));
            continue;
        }
        out << count(QStringLiteral("Schede"), t.cards) << count(QStringLiteral("Assenti o rinunciatari"), t.absent)
            << count(QStringLiteral("Senza punteggio"), t.withoutScore);
        if (t.unreadableScore > 0)
            out << count(QStringLiteral("Punteggio non leggibile"), t.unreadableScore);
        out << summary(t.summary);
        out << histogram(t.histogram);
    }
    return out;
}

QStringList text(const QList<StatisticsLine>& lines)
{
    QStringList out;
    for (const StatisticsLine& l : lines)
        out << (l.heading ? l.caption : l.caption + QStringLiteral(": ") + l.value);
    return out;
}

} // namespace StatisticsTable
