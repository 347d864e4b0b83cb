#pragma once

// A list of codes with their labels in the server's order (option lists, statuses, types), as the
// modules read them: a code given again keeps its first place and takes the later label; a lookup
// tells a missing code from an empty label.

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

inline void kodEtiketiKoy(QList<std::pair<QString, QString>> &liste, const QString &kod,
                          const QString &etiket) {
    for (auto &[k, e] : liste)
        if (k == kod) {
            e = etiket;
            return;
        }
    liste.append({kod, etiket});
}

inline std::optional<QString> kodEtiketi(const QList<std::pair<QString, QString>> &liste,
                                         const QString &kod) {
    for (const auto &[k, e] : liste)
        if (k == kod)
            return e;
    return std::nullopt;
}

} // namespace tarvix
