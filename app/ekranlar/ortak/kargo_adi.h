#pragma once

#include <QString>

namespace tarvix {

// The name that stands for an order without a carrier.
inline const QString kKargoBelirtilmemis = QStringLiteral("Belirtilmemiş");

// One canonical name per shipping carrier, whatever form the marketplace or the store wrote it
// in: "Trendyol Express" and "TEX" give "TEX", "YURTİÇİ KARGO" gives "Yurtiçi". An unknown carrier
// keeps its own name without the words kargo, cargo, lojistik, marketplace and A.Ş.; an empty
// name, "-" and "—" give "Belirtilmemiş". Never empty.
QString kargoAdi(const QString &ham);

} // namespace tarvix
