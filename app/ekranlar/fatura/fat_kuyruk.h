/*
 * Plain value records for the invoice queue and the approval box, built from JSON by static json()
 * functions and compared member by member. FatKuyrukOzet is the centre of the queue side: a
 * FatKuyrukSayfa carries a list of them with the counters, and a FatKuyrukDetay wraps one with its
 * lines and history. The small methods inside derive display decisions from the stored fields, so
 * the screens need not repeat the state checks.
 */
#pragma once

// The e-invoice queue's and the approval box's records, which the invoice client reads for the
// issuing screens.

#include "app/ekranlar/fatura/fat_detay.h"

namespace tarvix {

// The filter key trimmed and lower-cased when it is one of "acik", "bekliyor", "kontrol", "hata",
// "kesildi", "iptal", "tumu"; anything else gives "acik".
QString fatKuyrukSuzgec(const QString &deger);
// The queue state's label ("bekliyor" → "Bekliyor" …; empty → "—"; any other: the key).
QString fatKuyrukDurumAdi(const QString &durum);

struct FatKuyrukSayac {
    // acik is stored as its own number here, not summed from the other four.
    qint64 bekliyor = 0, isleniyor = 0, kontrol = 0, hata = 0, acik = 0;
    static FatKuyrukSayac json(const Json &v);
    bool operator==(const FatKuyrukSayac &) const = default;
};

struct FatKuyrukEylemler {
    // All flags start false, so a default-made value offers no action at all.
    bool iptal = false, dene = false, gonder = false, taslak = false;
    static FatKuyrukEylemler json(const Json &v);
    // The allowed keys in the fixed order "dene", "gonder", "taslak", "iptal".
    QStringList liste() const;
    bool operator==(const FatKuyrukEylemler &) const = default;
};

struct FatKuyrukOzet {
    qint64 id = 0;
    QString kaynak{}, belgeTipi{}, durum{}, durumAdi{};
    bool gonderilmisOlabilir = false;
    QString aliciVkn{}, aliciUnvan{}, faturaTarihi{}, paraBirimi{};
    double tutar = 0;
    qint64 denemeSayisi = 0;
    QString sonrakiDeneme{}, sonDeneme{}, sonHata{}, faturaNo{}, olusturma{};
    // Unset means there is no invoice to open yet; the drawer then leaves out its open button.
    std::optional<qint64> eFaturaId{};
    FatKuyrukEylemler eylemler{};

    static FatKuyrukOzet json(const Json &v);
    bool suruyor() const { return durum == u"bekliyor" || durum == u"isleniyor"; }
    // The warning ends once the item is "kesildi" or "iptal", even if gonderilmisOlabilir is still
    // set.
    bool tyeUyarisi() const { return gonderilmisOlabilir && durum != u"kesildi" && durum != u"iptal"; }
    bool operator==(const FatKuyrukOzet &) const = default;
};

struct FatKuyrukKalem {
    QString ad{}, birim{};
    double miktar = 0, birimFiyat = 0, kdvOrani = 0, iskonto = 0, toplam = 0;
    static FatKuyrukKalem json(const Json &v);
    bool operator==(const FatKuyrukKalem &) const = default;
};

struct FatKuyrukOlay {
    QString zaman{}, olay{}, mesaj{};
    static FatKuyrukOlay json(const Json &v);
    QString etiket() const;
    QString ton() const;
    bool operator==(const FatKuyrukOlay &) const = default;
};

struct FatKuyrukSayfa {
    QList<FatKuyrukOzet> kayitlar{};
    qint64 toplam = 0, sayfa = 1, limit = 50;
    FatKuyrukSayac sayac{};
    static FatKuyrukSayfa json(const Json &v);
    bool suruyor() const;
    // Rounds up: 101 items at 50 a page give (101 + 49) / 50 = 3, while 100 give 2. An empty list
    // still counts as one page. limit is the divisor, so it has to be above zero.
    qint64 sayfaSayisi() const { return toplam > 0 ? (toplam + limit - 1) / limit : 1; }
    bool operator==(const FatKuyrukSayfa &) const = default;
};

struct FatKuyrukDetay {
    FatKuyrukOzet ozet{};
    QString kullanici{}, senaryo{}, faturaTipi{}, notu{}, webSiparisNo{}, teklifNo{}, iptalNedeni{};
    double matrah = 0, kdv = 0;
    QList<FatKuyrukKalem> kalemler{};
    QList<FatKuyrukOlay> gecmis{};
    static FatKuyrukDetay json(const Json &v);
    bool operator==(const FatKuyrukDetay &) const = default;
};

struct FatOnayGorevi {
    qint64 faturaId = 0;
    QString faturaNo{}, tarih{}, paraBirimi{}, durum{}, durumEtiket{};
    FatKisi gonderen{};
    double tutar = 0;
    FatGibYanit gibYanit{};
    bool islemYapabilir = false, atanmis = false;
    QList<FatGecmisSatiri> gecmis{};
    static FatOnayGorevi json(const Json &v);
    bool aktif() const;
    bool operator==(const FatOnayGorevi &) const = default;
};

struct FatOnaylarim {
    QList<FatOnayGorevi> gorevler{};
    bool sahip = false, onayYetkisi = false;
    static FatOnaylarim json(const Json &v);
    bool operator==(const FatOnaylarim &) const = default;
};

} // namespace tarvix
