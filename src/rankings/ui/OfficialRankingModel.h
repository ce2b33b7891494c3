// The lines of the official ranking as its table shows them: the ranked
// candidates, then the block of the non-suitable ones and the block of the
// absent ones, each under a heading line. The table asks only for the lines
// it shows, so a ranking of ten thousand candidates fills at once.
#pragma once

#include "rankings/core/OfficialRanking.h"

#include <QAbstractTableModel>
#include <QFont>

class OfficialRankingModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit OfficialRankingModel(QObject* parent = nullptr);

    // Shows result (kept by the caller, alive as long as it is shown).
    void setResult(const OfficialResult* result, const QFont& font);
    // The heading lines, which span the whole row.
    QList<int> headingRows() const;
    // The card of a line, 0 for a heading line.
    qint64 cardAt(int row) const;
    // The line of a card, -1 when it is not shown.
    int rowOf(qint64 card) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        const RankedLine* line = nullptr; // null on a heading line
        const char* heading = nullptr;
    };
    const OfficialResult* m_result = nullptr;
    QVector<Row> m_rows;
    QFont m_bold;
};
