// The lines of the official ranking for its table.
#include "rankings/ui/OfficialRankingModel.h"

#include <QColor>

namespace {

enum Column
{
    colPosizione,
    colCandidato,
    colCodiceFiscale,
    colPunteggio,
    colNote,
    columns
};

} // namespace

OfficialRankingModel::OfficialRankingModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void OfficialRankingModel::setResult(const OfficialResult* result, const QFont& font)
{
    beginResetModel();
    m_result = result;
    m_bold = font;
    m_bold.setBold(true);
    m_rows.clear();
    if (result) {
        m_rows.reserve(result->ranked.size() + result->nonSuitable.size() + result->absent.size() + 2);
        for (const RankedLine& l : result->ranked)
            m_rows.append({&l, nullptr});
        auto block = [this](const char* title, const QList<RankedLine>& lines) {
            if (lines.isEmpty())
                return;
            m_rows.append({nullptr, title});
            for (const RankedLine& l : lines)
                m_rows.append({&l, nullptr});
        };
        block("CANDIDATI NON IDONEI (non inseriti in graduatoria)", result->nonSuitable);
        block("CANDIDATI ASSENTI O RINUNCIATARI (non inseriti in graduatoria)", result->absent);
    }
    endResetModel();
}

QList<int> OfficialRankingModel::headingRows() const
{
    QList<int> rows;
    for (int r = 0; r < m_rows.size(); ++r) {
        if (!m_rows.at(r).line)
            rows.append(r);
    }
    return rows;
}

qint64 OfficialRankingModel::cardAt(int row) const
{
    if (row < 0 || row >= m_rows.size() || !m_rows.at(row).line)
        return 0;
    return m_rows.at(row).line->candidate.card;
}

int OfficialRankingModel::rowOf(qint64 card) const
{
    for (int r = 0; r < m_rows.size(); ++r) {
        if (m_rows.at(r).line && m_rows.at(r).line->candidate.card == card)
            return r;
    }
    return -1;
}

int OfficialRankingModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int OfficialRankingModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns;
}

QVariant OfficialRankingModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Row& row = m_rows.at(index.row());
    if (!row.line) {
        if (index.column() != colPosizione)
            return QVariant();
        if (role == Qt::DisplayRole)
            return QString::fromUtf8(row.heading);
        if (role == Qt::FontRole)
            return m_bold;
        return QVariant();
    }
    const RankedLine& l = *row.line;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case colPosizione:
            if (l.position == 0)
                return QStringLiteral("-");
            return QString::number(l.position) + (l.exAequo ? QStringLiteral(" ex aequo") : QString());
        case colCandidato:
            return l.candidate.candidato.trimmed();
        case colCodiceFiscale:
            return l.candidate.codiceFiscale.trimmed();
        case colPunteggio:
            return l.candidate.punteggio.trimmed();
        case colNote:
            return l.tieNote;
        }
        return QVariant();
    case Qt::TextAlignmentRole:
        return int(index.column() == colPunteggio ? Qt::AlignRight | Qt::AlignVCenter
                                                  : Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (index.column() == colNote && l.flagged)
            return QColor(0xB0, 0x30, 0x00);
        return QVariant();
    case Qt::UserRole:
        return index.column() == colPosizione ? QVariant(l.candidate.card) : QVariant();
    }
    return QVariant();
}

QVariant OfficialRankingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case colPosizione:
        return QStringLiteral("Pos.");
    case colCandidato:
        return QStringLiteral("Candidato");
    case colCodiceFiscale:
        return QStringLiteral("Codice fiscale");
    case colPunteggio:
        return QStringLiteral("Punteggio");
    case colNote:
        return QStringLiteral("Note");
    }
    return QVariant();
}
