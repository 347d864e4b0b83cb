#pragma once

// The order-check station's records: the nine decisions with their badge, title, palette and
// sound, the order's state, lines and earlier packing as the server reports them, and the result
// of one scan. Immutable once built; every reader is lenient.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace tarvix {

// Four sounds in rising severity; the order decides which of two is the stronger.
enum class SkSes { ok = 0, bilgi = 1, uyari = 2, hata = 3 };

namespace sk_ses {
// "ok"/"tamam", "bilgi"/"info", "uyari"/"warning", "hata"/"error" (trimmed, lower-cased); else none.
std::optional<SkSes> oku(const QString &metin);
// The more severe of the two, a on a tie.
SkSes enAz(SkSes a, SkSes b);
} // namespace sk_ses

// One of five constant palettes of ARGB colours; ust is also the colour of the screen flash.
struct SkRenk {
    QString kod;
    int derece = 0;
    quint32 ust = 0;
    quint32 alt = 0;
    quint32 yazi = 0;
    quint32 ikincil = 0;
    quint32 zemin = 0;

    static const SkRenk &kirmizi();
    static const SkRenk &amber();
    static const SkRenk &gri();
    static const SkRenk &mavi();
    static const SkRenk &yesil();
    // By code, trimmed and lower-cased; none for any other text.
    static std::optional<SkRenk> oku(const QString &metin);
    // The server's palette only when its rank is higher than the decision's.
    static const SkRenk &enAz(const SkRenk &karar, const SkRenk &sunucu);

    bool operator==(const SkRenk &o) const { return kod == o.kod; }
};

// The nine decisions, in this order; the name is the stored code.
enum class SkKarar { iptal, iade, sorunlu, bilinmiyor, kargoda, gecerli, bulunamadi, coklu, hata };

namespace sk_karar {
QString ad(SkKarar k);
// The stored code back; none for an unknown code.
std::optional<SkKarar> addan(const QString &ad);
QString rozet(SkKarar k);
QString baslik(SkKarar k);
const SkRenk &renk(SkKarar k);
SkSes ses(SkKarar k);
// A scan that needs a look: every decision but iptal, iade, gecerli and kargoda.
bool kontrol(SkKarar k);
// The server's own decision text (trimmed, lower-cased); it can never ask for bulunamadi, coklu
// or hata.
std::optional<SkKarar> oku(const QString &metin);
} // namespace sk_karar

// The order's state from "durum".
struct SkDurum {
    QString ortak = QStringLiteral("unknown");
    QString etiket{};
    QString uyari{};
    bool iptal = false;
    bool iade = false;

    // A value that is no object gives the empty state.
    static SkDurum json(const Json &v);
};

// The decision the state alone gives; then with the server's "karar" text, which can never
// overrule a cancellation, overrule a return only by a cancellation, nor pass an unclear state.
SkKarar skOrtakKarari(const SkDurum &durum);
SkKarar skKararCoz(const SkDurum &durum, const QString &sunucuKarari);

// An earlier packing of the order ("onceki").
struct SkOnceki {
    QString durum;
    QString bitis;

    bool tamamlandi() const { return durum == QLatin1String("tamamlandi"); }
    // None unless the value is an object.
    static std::optional<SkOnceki> json(const Json &v);
};

struct SkKalem {
    QString baslik;
    QString barkod;
    QString sku;
    QString gorsel;
    QString ek;
    qint64 adet = 1; // at least 1

    static SkKalem json(const Json &m);
};

// The answer to one scan.
struct SkSonuc {
    static inline const QString kKapatildi = QStringLiteral("Yanıt alınamadan kapatıldı.");

    SkKarar karar = SkKarar::hata;
    QString barkod;
    QString baslik;
    QString rozet;
    SkRenk renk = SkRenk::amber();
    SkSes ses = SkSes::uyari;
    QString not_;
    bool paketlenmisIptal = false;
    QString pazaryeri;
    QString pazaryeriAdi;
    QString siparisNo;
    QString alici;
    QString kargoTakip;
    QString siparisTarih;
    bool hediyePaketi = false;
    SkDurum durum{};
    QList<SkKalem> kalemler;
    bool rafaDondu = false;
    QString paketBitis;
    QString mesaj;
    Json ham = Json::object();

    // A found order, from the answer's data object.
    static SkSonuc json(const QString &barkod, const Json &veri);
    // No order, or several (coklu).
    static SkSonuc bulunamadi(const QString &barkod, const QString &mesaj, bool coklu);
    static SkSonuc hata(const QString &barkod, const QString &mesaj);
    // A stored result rebuilt and judged again.
    static SkSonuc gecmisten(const QString &barkod, const Json &ham, const QString &mesaj);

    // Marketplace code "|" order number; "" without an order number.
    QString siparisAnahtari() const;
    // The non-empty of marketplace name, "#" + number, tracking and state label, by "  ·  ".
    QString meta() const;
};

// What the signed-in user may do here: use the station ("orders.view"), mark orders back on the
// shelf ("orders.edit").
struct SkYetki {
    bool goruntule = false;
    bool duzenle = false;
    bool operator==(const SkYetki &) const = default;
};

struct SkRafaDonduSonucu {
    bool tekrar = false; // the order had already been marked
    static SkRafaDonduSonucu json(const Json &veri);
};

} // namespace tarvix
