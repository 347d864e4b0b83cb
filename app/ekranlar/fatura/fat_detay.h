/*
 * Holds an invoice, its nested blocks and the module options as plain values, with no widgets or
 * network calls. FatDetay::json and FatSecenekler::json take a whole reply, and the larger nested
 * blocks have readers of their own. A reader named oku returns an optional, so the block itself
 * can be missing, while json returns a value whose members start from the defaults written here.
 * The screen and its cards use these members to decide which parts appear. Equality is member by
 * member, so a new member joins the comparison by itself and its type must be comparable.
 */
#pragma once

// The whole of one invoice (GET "/faturalar/<id>") and the module options (GET
// "/faturalar/secenekler"), read by the same lenient rules as the list records.

#include "app/ekranlar/fatura/fat_veri.h"

#include <QStringList>

namespace tarvix {

struct FatKdvSatiri {
    double oran = 0, matrah = 0, kdv = 0;
    bool operator==(const FatKdvSatiri &) const = default;
};

struct FatTutarlar {
    QString paraBirimi{};
    double matrah = 0, kdv = 0, toplam = 0, odenecek = 0;
    // Missing and zero come out the same on the amounts card: neither gets a discount row.
    std::optional<double> iskontoToplam{};
    // When empty, the tax total's row is labelled "KDV" instead of "KDV toplam".
    QList<FatKdvSatiri> kdvDokumu{};
    bool operator==(const FatTutarlar &) const = default;
};

struct FatKalem {
    qint64 sira = 0, stokKartId = 0;
    QString ad{}, birim{};
    double miktar = 0, birimFiyat = 0, iskontoOrani = 0, iskontoTutari = 0, kdvOrani = 0, kdvTutari = 0,
           satirNet = 0;
    static FatKalem json(const Json &v);
    bool operator==(const FatKalem &) const = default;
};

struct FatStokKarti {
    qint64 id = 0;
    QString ad{}, kod{}, barkod{};
    double tutar = 0, kdvOrani = 0, miktar = 0;
    static FatStokKarti json(const Json &v);
    bool operator==(const FatStokKarti &) const = default;
};

struct FatTeknik {
    QString uuid, zarf, saglayici, saglayiciEtiket, kaynak, gibDurumKodu, gibDurumAciklama, yanit, olusturma,
        guncelleme;
    bool operator==(const FatTeknik &) const = default;
};

struct FatBelgeler {
    bool pdf = false, xml = false, ubl = false, html = false, csv = false;
    // anahtar is part of the PDF panel's key, so a changed value makes the screen build a new
    // panel.
    QString pdfKaynak{}, anahtar{};
    static FatBelgeler json(const Json &v);
    bool pdfDiskte() const { return pdf && pdfKaynak == u"disk"; }
    QStringList bicimler() const;
    bool operator==(const FatBelgeler &) const = default;
};

struct FatCariBagli {
    qint64 id = 0;
    QString ad{}, tip{};
    // When false, the account's name still shows, but a sentence replaces the button to its page.
    bool erisim = true;
    bool operator==(const FatCariBagli &) const = default;
};

struct FatCariBlogu {
    std::optional<FatCariBagli> bagli{};
    std::optional<FatAd> eslesen{};
    bool yonetebilir = true;
    static FatCariBlogu json(const Json &v);
    bool operator==(const FatCariBlogu &) const = default;
};

struct FatIptalBilgisi {
    // When false, the cancel button stays in the strip without an action, with neden as its
    // tooltip.
    bool uygun = false;
    QString neden{}, webYolu{};
    std::optional<qint64> kalanGun{};
    static std::optional<FatIptalBilgisi> oku(const Json &v);
    bool operator==(const FatIptalBilgisi &) const = default;
};

struct FatAkis {
    QString durum{}, etiket{}, redNedeni{};
    std::optional<FatAd> atanan{};
    bool sanal = false;
    static std::optional<FatAkis> oku(const Json &v);
    bool aktif() const;
    bool operator==(const FatAkis &) const = default;
};

struct FatGibYanit {
    bool gerekli = false, suresiDoldu = false;
    QString sonTarih{};
    std::optional<qint64> kalanGun{};
    static FatGibYanit json(const Json &v);
    bool operator==(const FatGibYanit &) const = default;
};

struct FatGecmisSatiri {
    QString zaman, aktorAd, eylem, onceki, sonraki, notu, sonrakiEtiket;
    static FatGecmisSatiri json(const Json &v);
    bool operator==(const FatGecmisSatiri &) const = default;
};

struct FatOnayBlogu {
    std::optional<FatAkis> akis{};
    QList<FatGecmisSatiri> gecmis{};
    FatGibYanit gibYanit{};
    QString eylemNeden{}, eylemWebYolu{};
    static std::optional<FatOnayBlogu> oku(const Json &v);
    bool operator==(const FatOnayBlogu &) const = default;
};

struct FatDetay {
    qint64 id = 0;
    QString yon, faturaNo, tarih, senaryo, tip, karsiTaraf, karsiVkn, durumAciklamasi, notlar;
    // Gates much of the screen: when false there are no document actions, PDF panel, stock card or
    // account card, the note cannot be edited, and a band explains the gap.
    bool yeniBicim = false;
    FatDurumu durum{};
    bool gecersiz = false;
    // Consulted when gecersiz is set: "red" words the notice as rejected, anything else or nothing
    // as cancelled.
    std::optional<QString> gecersizNeden{};
    FatKisi gonderen{}, alici{};
    FatTutarlar tutarlar{};
    QList<FatKalem> kalemler{};
    QList<FatStokKarti> stokKartlari{};
    std::optional<FatOnayBlogu> onay{};
    std::optional<FatIptalBilgisi> iptal{};
    FatCariBlogu cari{};
    FatBelgeler belgeler{};
    FatTeknik teknik{};
    QString otomatikPazaryeri{};
    FatIzinler izinler{};
    std::optional<QString> stokTipi{};

    static FatDetay json(const Json &veri);
    bool operator==(const FatDetay &) const = default;
};

struct FatLimitler {
    // notu starts at 5000, the same limit the screen uses while the options are not read yet, so
    // change both together.
    qint64 zip = 200, topluSil = 500, notu = 5000;
    static FatLimitler json(const Json &v);
    bool operator==(const FatLimitler &) const = default;
};

struct FatEntegrasyon {
    bool var = false, kontorDestegi = false;
    static FatEntegrasyon json(const Json &v);
    bool operator==(const FatEntegrasyon &) const = default;
};

struct FatSecenekler {
    qint64 surum = 0;
    QList<FatKodEtiket> durumlar, senaryolar, tipler, kaynaklar, stokTipleri;
    QStringList onayDurumlari;
    FatLimitler limitler{};
    FatEntegrasyon entegrasyon{};
    bool otomatikSutun = false;
    QList<std::pair<QString, QString>> web{};
    FatIzinler izinler{};

    static FatSecenekler json(const Json &veri);
    // The stored path when it begins with "/", else yedek.
    QString webYolu(const QString &anahtar, const QString &yedek) const;
    bool operator==(const FatSecenekler &) const = default;
};

// The lines of a note that record a cancellation ("[İptal]" at their start, after blanks).
QStringList fatIptalSatirlari(const QString &metin);

} // namespace tarvix
