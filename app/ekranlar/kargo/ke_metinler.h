#pragma once

// The label screens' texts that take no widget: ages, times, counts, the history's status pill
// and the channel map. Pure, so tests read them without a window.

#include "app/kit/dpx_pill.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

struct BaskiAyarlari;

// "az önce", "<s> sn önce", "<dk> dk önce", "<sa> sa önce", else keSaat; "—" for none. A time
// in the future reads "az önce".
QString keGorece(const std::optional<QDateTime> &zaman, const QDateTime &simdi);
// "07.03.2025 09:05"
QString keSaat(const QDateTime &zaman);
// The shown count, or "<toplam> (ilk <gosterilen> gösteriliyor)" when fewer are shown.
QString keSayiMetni(qint64 toplam, qint64 gosterilen);

enum class KeTon { gri, mavi, yesil, amber, kirmizi };
DpxPill::Veri kePill(const QString &metin, KeTon ton);
// The automatic history's status: "Basıldı", "Basılıyor", "Yarım kaldı", "Hata", "Atlandı", or
// the text itself in grey ("—" when empty).
DpxPill::Veri keDurumPili(const QString &durum, bool kiraAktif);

// The channels of the firm's settings ("tum_kanallar"), or the six fixed ones when the settings
// are not there or name none.
QList<std::pair<QString, QString>> keKanallar(const BaskiAyarlari *ayarlar);

} // namespace tarvix
