/*
 * Holds the cards in one list, oldest first, and numbers each as it is added. The list is capped
 * on insertion, and the split into visible and hidden cards is worked out from its size on each
 * call, so no separate state can drift.
 */
#include "app/bildirim/bildirim_yigini.h"

#include <algorithm>

namespace tarvix {

ZelpaBildirim BildirimYigini::ekle(const ZelpaBildirim &kart) {
    // A card added again under its id leaves its old place and returns at the end with a new
    // number.
    kartlar_.removeIf([&kart](const ZelpaBildirim &k) { return k.id == kart.id; });
    ++sayac_;
    ZelpaBildirim saklanan = kart.copyWith(sayac_);
    kartlar_.append(saklanan);
    while (kartlar_.size() > kSinir) {
        // The oldest card that is not kalici goes first; only when all are kalici does the oldest
        // of them go.
        const auto gecici =
            std::find_if(kartlar_.begin(), kartlar_.end(), [](const ZelpaBildirim &k) { return !k.kalici; });
        kartlar_.erase(gecici != kartlar_.end() ? gecici : kartlar_.begin());
    }
    return saklanan;
}

std::optional<ZelpaBildirim> BildirimYigini::kaldir(const QString &id) {
    for (qsizetype i = 0; i < kartlar_.size(); ++i)
        if (kartlar_.at(i).id == id)
            return kartlar_.takeAt(i);
    return std::nullopt;
}

QList<ZelpaBildirim> BildirimYigini::kaynaktanKaldir(const QString &kaynak) {
    QList<ZelpaBildirim> kalan;
    QList<ZelpaBildirim> giden;
    for (const ZelpaBildirim &k : std::as_const(kartlar_))
        (k.kaynak == kaynak ? giden : kalan).append(k);
    kartlar_ = std::move(kalan);
    return giden;
}

QList<ZelpaBildirim> BildirimYigini::temizle() {
    return std::exchange(kartlar_, {});
}

namespace {

// Up to kGorunenSayisi cards all show; one more and only the newest does, with the other
// kGorunenSayisi hidden.
qsizetype gorunenAdedi(qsizetype adet) {
    return adet <= BildirimYigini::kGorunenSayisi ? adet : 1;
}

} // namespace

QList<ZelpaBildirim> BildirimYigini::gorunenler() const {
    return kartlar_.mid(kartlar_.size() - gorunenAdedi(kartlar_.size()));
}

QList<ZelpaBildirim> BildirimYigini::gizlenenler() const {
    return kartlar_.mid(0, kartlar_.size() - gorunenAdedi(kartlar_.size()));
}

// The number matters as well as the id: a card replaced under the same id no longer matches its
// old number.
bool BildirimYigini::iceriyor(const QString &id, qint64 sira) const {
    return std::any_of(kartlar_.cbegin(), kartlar_.cend(),
                       [&](const ZelpaBildirim &k) { return k.id == id && k.sira == sira; });
}

Json BildirimYigini::durum() const {
    Json kartlar = Json::array();
    for (const ZelpaBildirim &k : gorunenler())
        kartlar.push_back(k.json());
    Json j = Json::object();
    j["kartlar"] = std::move(kartlar);
    j["fazla"] = static_cast<qint64>(kartlar_.size() - gorunenAdedi(kartlar_.size()));
    return j;
}

} // namespace tarvix
