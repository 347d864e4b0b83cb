/*
 * Turns route parameters into a stock-count filter and that filter into request fields, falling
 * back to the open list and no count.
 */
#include "app/ekranlar/depo/sayim_sorgusu.h"

namespace tarvix {

SayimSorgusu SayimSorgusu::rotadan(const RotaParametreleri &sorgu) {
    SayimSorgusu s;
    if (sorguMetni(sorgu, QStringLiteral("liste")) == u"tamamlanan")
        s.liste = QStringLiteral("tamamlanan");
    s.id = sorguSayisi(sorgu, QStringLiteral("id"), 0);
    return s;
}

QList<std::pair<QString, QString>> SayimSorgusu::sorgu() const {
    QList<std::pair<QString, QString>> alanlar{{QStringLiteral("liste"), liste}};
    if (id > 0)
        alanlar.append({QStringLiteral("id"), QString::number(id)});
    return alanlar;
}

// Hashes the same two fields that operator== compares, so equal filters hash alike.
size_t qHash(const SayimSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.liste, s.id);
}

} // namespace tarvix
