#pragma once

// What the product window holds while it is open, apart from its widgets: the typed texts, the
// variant, option and recipe rows, the recipe read's state and the picked picture; the ten checks
// of a save and the draft they let through. The window draws from it and writes into it.

#include "app/ekranlar/kafe/kafe_urun_taslagi.h"

#include <QDebug>
#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

enum class KafeUrunSekmesi { genel, secenek, recete, gorsel };
const QList<KafeUrunSekmesi> &kafeUrunSekmeleri();
QString kafeUrunSekmesiAnahtari(KafeUrunSekmesi sekme);
QString kafeUrunSekmesiEtiketi(KafeUrunSekmesi sekme);
QDebug operator<<(QDebug d, KafeUrunSekmesi sekme); // "KafeUrunSekmesi.genel"

// One editable variant or option row.
struct KafeSecenekSatiri {
    QString grup{};
    QString ad{};
    QString fark;            // empty for 0, else its Turkish number text
    QString enFazla = "1";   // options: at most this many of the group
    bool varsayilan = false; // variants only
    bool aktif = true;
    qint64 id = 0;   // 0: added in this window
    qint64 sira = 0; // 0: added in this window
    // Options: the stock link the web panel set, carried through unchanged.
    qint64 stokKartId = 0;
    std::optional<double> stokMiktar{};
    QString stokBirim{};

    static KafeSecenekSatiri varyanttan(const KafeVaryant &v);
    static KafeSecenekSatiri opsiyondan(const KafeOpsiyon &o);
    // The at-most field as a whole number 1 to 20; none otherwise.
    std::optional<int> azami() const;
    KafeVaryant varyantOlarak() const;
    KafeOpsiyon opsiyonOlarak() const;
};

// One editable recipe row; the name is shown only.
struct KafeReceteFormSatiri {
    qint64 stokKartId = 0;
    QString ad{};
    QString miktar{};
    QString birim{};
    QString fire{}; // empty for 0
    bool opsiyonel = false;

    static KafeReceteFormSatiri satirdan(const KafeReceteSatiri &s);
    KafeReceteSatiri satir() const;
};

struct KafeUrunFormu {
    std::optional<KafeUrun> urun;
    QString ad{};
    QString fiyat;
    QString indirimli;
    QString aciklama;
    qint64 kategori = 0;
    double kdv = 10;
    KafeIstasyon istasyon = KafeIstasyon::mutfak;
    KafeStokTipi stokTipi = KafeStokTipi::stoksuz;
    qint64 stokKart = 0;
    QString stokKartAdi;
    QList<KafeReceteFormSatiri> recete;
    bool receteYuklendi = true;
    bool receteOkunuyor = false;
    bool receteDegisti = false;
    std::optional<QString> receteHatasi;
    QList<KafeSecenekSatiri> varyantlar;
    QList<KafeSecenekSatiri> opsiyonlar;
    QList<YuklenecekGorsel> gorseller;

    struct Hata {
        QString mesaj;
        KafeUrunSekmesi sekme;
    };

    // The fields at opening: the product's, or a new product's in the preselected category.
    static KafeUrunFormu ac(const KafeMenu &menu, const std::optional<KafeUrun> &urun, qint64 kategoriId);
    // An existing product whose recipe must be read at opening.
    bool acilistaReceteOku() const;
    // A new product's station follows the chosen category's default; an existing one's stays.
    void kategoriSec(const KafeMenu &menu, qint64 kategoriId);
    // The first failing check of a save, in order; none when it may be saved.
    std::optional<Hata> denetle() const;
    KafeUrunTaslagi taslak() const;
    // The price summary line, or the grey hint while there is no price above 0.
    QString fiyatOzeti() const;
    // The discounted price applies: above 0 and below the price.
    bool indirimUygulanir() const;
};

} // namespace tarvix
