#include "statistics/core/MemberDeviations.h"

#include "statistics/core/StatisticsText.h"

#include <algorithm>
#include <cmath>

MemberDeviations MemberDeviations::of(const ScoringGrid& grid, const QList<qint64>& cards, double threshold, int limit)
{
    MemberDeviations out;
    out.threshold = threshold;
    const QList<GridMember> voters = grid.votingMembers();
    for (const GridCriterion& criterion : grid.criteria) {
        // Each card's committee mean on the criterion, once.
        QMap<qint64, double> cardMean;
        for (qint64 card : cards) {
            const auto scores = grid.cards.constFind(card);
            double m = 0.0;
            if (scores != grid.cards.cend() && GridMath::mean(grid, *scores, criterion, &m))
                cardMean.insert(card, m);
        }
        CriterionMean all;
        all.criterion = criterion.name;
        all.maxPoints = criterion.maxPoints;
        all.cards = int(cardMean.size());
        for (double m : std::as_const(cardMean))
            all.mean += m;
        if (all.cards > 0)
            all.mean /= all.cards;
        out.criteria.append(all);

        for (const GridMember& member : voters) {
            MemberCriterionMean mean;
            mean.member = member.name;
            mean.criterion = criterion.name;
            mean.maxPoints = criterion.maxPoints;
            double own = 0.0;
            double committee = 0.0;
            for (auto it = cardMean.cbegin(); it != cardMean.cend(); ++it) {
                const CardScores& scores = grid.cards.value(it.key());
                const auto byMember = scores.constFind(member.name);
                if (byMember == scores.cend())
                    continue;
                const auto points = byMember->constFind(criterion.name);
                if (points == byMember->cend())
                    continue;
                own += *points;
                committee += it.value();
                ++mean.cards;
            }
            if (mean.cards > 0) {
                mean.memberMean = own / mean.cards;
                mean.committeeMean = committee / mean.cards;
            }
            out.means.append(mean);
        }
    }

    QList<MemberCriterionMean> candidates;
    for (const MemberCriterionMean& m : std::as_const(out.means)) {
        // A member alone on a card is the committee there: no difference.
        if (m.cards > 0 && std::fabs(m.difference()) >= threshold * m.maxPoints - 1e-9 &&
            std::fabs(m.difference()) > 1e-9)
            candidates.append(m);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const MemberCriterionMean& a, const MemberCriterionMean& b) {
                         return std::fabs(a.difference()) > std::fabs(b.difference());
                     });
    out.notable = candidates.mid(0, limit);
    for (const MemberCriterionMean& m : std::as_const(out.notable))
        out.sentences << sentence(m);
    bool anyMean = false;
    for (const MemberCriterionMean& m : std::as_const(out.means))
        anyMean = anyMean || m.cards > 0;
    if (out.notable.isEmpty() && anyMean)
        out.sentences << noneSentence(threshold);
    return out;
}

QString MemberDeviations::sentence(const MemberCriterionMean& mean)
{
    return QStringLiteral("%1 assegna in media %2 %3 della commissione su «%4».")
        .arg(mean.member.trimmed(), StatisticsText::points(mean.difference()),
             mean.difference() > 0 ? QStringLiteral("in più") : QStringLiteral("in meno"), mean.criterion.trimmed());
}

QString MemberDeviations::noneSentence(double threshold)
{
    return QStringLiteral("Nessun membro si discosta dalla media della commissione di almeno il %1 del punteggio "
                          "massimo su alcun criterio.")
        .arg(StatisticsText::brief(threshold * 100.0, 1) + QLatin1Char('%'));
}
