#pragma once

// The bulk price screen's logic, testable without a window: the page of products with its search
// (320 ms after the last key), filter and paging, the latest load alone counting; the drafts, the
// web set and the known products kept across pages, searches, filters and reloads; the send's
// confirmation text; the send itself on the module's uncertain-write flow (one open bulk send at a
// time, the same set again under the same id after a lost answer); the site's price refresh, once
// by itself per opening when the copy is stale.

#include "app/ekranlar/eticaret/site_siparis_yazma.h"
#include "app/ekranlar/ortak/sayfali_liste_daha.h"
#include "app/tarvix_shared/features/fiyat_yonetimi/toplu_fiyat_models.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

class QTimer;

namespace tarvix {

class Kapsayici;
class TopluFiyatRepository;

inline const QString kTfFiyatHakki = QStringLiteral("channel_prices.push");
inline const QString kTfAyarHakki = QStringLiteral("marketplace.edit");
inline const QString kTfTopluAnahtari = QStringLiteral("fiyat:toplu");

// One product of a send: the product, its new price, whether its web store price goes too.
struct TfGonderimKalemi {
    FiyatUrun urun{};
    double fiyat = 0;
    bool web = false;
};

// What the confirmation of a send asks.
struct TfOnay {
    QString baslik{};
    QString metin{};
    QString onayEtiketi{};
    bool tehlikeli = false; // a channel would lose money
    QStringList ogeler{};   // the loss lines, at most 12 and a line for the rest
};
TfOnay tfOnay(const QList<TfGonderimKalemi> &kalemler, const QList<FiyatSutun> &sutunlar, bool karGizli);

// What a send came to, for the screen to show.
struct TfGonderimSonucu {
    enum class Tur { yok, bildirim, uyari, belirsiz, hata };
    Tur tur = Tur::yok;
    QString baslik{};
    QString metin{};        // a toast's second line, or the failure's text
    QStringList satirlar{}; // the alert's error lines, at most 12
};

// The answer of a bulk send into its report; the products that were stored go into temiz.
TfGonderimSonucu tfRapor(const TopluSonuc &sonuc, const QHash<qint64, FiyatUrun> &bilinen,
                         const QList<FiyatSutun> &sutunlar, QList<qint64> *temiz);

// A channel's fields in the settings dialog as typed: commission and shipping.
struct TfKanalAlanlari {
    QString komisyon{};
    QString kargo{};
};
// A field's opening text: the value with 2 decimals and a decimal comma, empty without one.
QString tfAyarMetni(const std::optional<double> &deger);
// A price as typed, by the kit's one reader: "1.234,50", "2.400" (2400), "12.5" (the point before
// one or two digits the decimal point, as this screen has always read it); none for no text or a
// refused one.
std::optional<double> tfFiyatOku(const std::optional<QString> &metin);
// The new value of a field against the stored one: none when it is empty, no number, or within
// 0.005 of the stored value (a channel without a stored value takes any number, 0 too).
std::optional<double> tfYeniDeger(const QString &metin, const std::optional<double> &eski);

// What a page of the bulk prices is read with: the filter chip, the search applied, the page.
struct TfSorgusu {
    QString filtre{}, arama{};
    int sayfa = 1;
    bool operator==(const TfSorgusu &) const = default;
};

// The bulk price list on the paged list's whole-list mode (each page read with the filter and the
// search, the page kept while the next loads and over a failed one, the list's 320 ms search
// pause), the drafts, the web set and the sends.
class TopluFiyatDenetleyici : public SayfaliListe<TfSorgusu, FiyatListe, SayfaliListeModu::tumu> {
    Q_OBJECT
public:
    static constexpr int kAramaBeklemeMs = 320;
    static inline const QString kGuncelAlinamadi = QStringLiteral("Güncel liste alınamadı: ");

    TopluFiyatDenetleyici(Kapsayici &oturum, QObject *ust = nullptr);

    bool fiyatHakki() const;
    bool ayarHakki() const;

    const std::optional<FiyatListe> &liste() const { return sonSayfa(); }
    // The failure of the last load: shown as the error view before the first page, above the
    // kept page afterwards ("Güncel liste alınamadı: " and its text), gone with the next success.
    std::optional<QString> yukHatasi() const;
    bool gonderiyor() const { return gonderiyor_; }
    bool webTazeleniyor() const { return webTazeleniyor_; }
    const QString &filtre() const { return sorgu().filtre; }
    const QString &uygulananArama() const { return sorgu().arama; }
    int yuklemeNesli() const { return nesil(); }
    const QHash<qint64, FiyatUrun> &bilinenler() const { return bilinen_; }
    const QMap<qint64, QString> &taslaklar() const { return taslaklar_; }
    const QSet<qint64> &webSeti() const { return webSeti_; }
    SsYazmaAkisi *akis() const { return akis_; }

    // The page and the search, filter and paging that ask for one.
    void listeyiOku();
    void aramaYazildi(const QString &metin) { aramaDegisti(metin); }
    // The search's wait is over now (the box's Enter; a test ends it by hand).
    void aramaZamaniDoldu() { aramayiHemenUygula(); }
    void filtreSec(const QString &anahtar);
    void sayfayaGit(int sayfa);

    // Drafts and the web set.
    void taslakYaz(qint64 urun, const QString &metin);
    void temizle();
    void webSec(qint64 urun, bool dahil);
    void sayfadaWeb(bool dahil);
    std::optional<double> gecerliFiyat(qint64 urun) const;
    QList<qint64> gecerliTaslaklar() const;
    bool yalnizSite(const FiyatUrun &u) const;
    bool webDahil(const FiyatUrun &u) const;

    // The products of a send that can go (known, with a valid draft), none when nothing can go or
    // a send runs; and the confirmation it needs.
    QList<TfGonderimKalemi> gonderimKalemleri(const QList<qint64> &urunler) const;
    // Sends them after the confirmation; reloads in every case but a refused one.
    QCoro::Task<TfGonderimSonucu> gonder(QList<qint64> urunler);

    // The site's prices read again; sessiz: by itself after a load, nothing reported.
    QCoro::Task<std::optional<QString>> webTazele(bool zorla, bool sessiz);

    // Saves the changed values of the settings dialog, channel after channel in the columns'
    // order, each waiting for the one before, stopping at the first failure (its text in hata).
    struct AyarSonucu {
        bool kaydedildi = false; // any channel was saved
        std::optional<QString> hata{};
    };
    QCoro::Task<AyarSonucu> kanalAyarlariKaydet(QList<FiyatSutun> sutunlar,
                                                QHash<QString, TfKanalAlanlari> alanlar);

Q_SIGNALS:
    // A load brought a page: the list goes back to its top.
    void sayfaGeldi();

protected:
    QString aramaMetniOku(const TfSorgusu &s) const override { return s.arama; }
    TfSorgusu aramayla(const TfSorgusu &s, const QString &metin) const override {
        return {s.filtre, metin, 1};
    }
    // The page shown stays while the searched one loads.
    void aramaUygula(const QString &metin) override;
    void ilkSayfaGeldi() override;

private:
    // The query's page, the one shown staying until it comes.
    void sorguyuOku(const TfSorgusu &sorgu);

    Kapsayici &oturum_;
    TopluFiyatRepository &repo_;
    QPointer<SsYazmaAkisi> akis_;
    QHash<qint64, FiyatUrun> bilinen_;
    QMap<qint64, QString> taslaklar_;
    QSet<qint64> webSeti_;
    bool gonderiyor_ = false, webTazeleniyor_ = false, otomatikYapildi_ = false;
};

} // namespace tarvix
