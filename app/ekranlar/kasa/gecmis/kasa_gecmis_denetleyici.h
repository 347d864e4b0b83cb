#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/gecmis/kasa_gecmis_kayitlari.h"
#include "app/ekranlar/kasa/kasa_yazici.h"
#include "app/ekranlar/ortak/sayfali_liste.h"

#include <QDateTime>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class Kapsayici;
class KasaIstemci;

enum class KasaGecmisAraligi { bugun, dun, yedi, otuz };

// What the history needs from around it; the session's container gives the real ones, tests
// their own clock and printer.
struct KasaGecmisBaglami {
    KasaIstemci *istemci = nullptr;
    std::function<qint64()> kullanici;                             // the till session's user id
    std::function<QCoro::Task<KsBaskiSonucu>(KasaFis fis)> yazdir; // this computer's receipt printer
    std::function<QDateTime()> simdi;                              // none: the system clock

    static KasaGecmisBaglami oturumdan(Kapsayici &oturum);
};

// The state and steps of the receipt history, on the paged list's numbered mode: the query (range
// days, search, the user's own, page) with its days read from the clock whenever a query is made,
// the page shown (the last one kept while the next loads, its arithmetic for the pager), the
// chosen receipt with its detail, and its reprint. The first page is read as the list is made;
// only the current query's answer lands; a detail lands only while its receipt is still the
// chosen one.
class KasaGecmisDenetleyici : public SayfaliListe<KasaGecmisSorgusu, KasaGecmisSayfasi> {
    Q_OBJECT
public:
    static constexpr int kAramaBeklemesiMs = 400;

    // A non-empty search text (a route's "q") starts on the last 30 days.
    KasaGecmisDenetleyici(KasaGecmisBaglami baglam, QString ilkArama, QObject *ust = nullptr);

    KasaGecmisAraligi aralik() const { return aralik_; }
    // The search and the page are the query's (the one read last, or on its way); a page is
    // chosen with sayfayaGit.
    const QString &arama() const { return sorgu().arama; }
    bool yalnizBenim() const { return yalnizBenim_; }
    const std::optional<KasaGecmisSayfasi> &yuklenen() const { return sonSayfa(); }
    // The last load's failure, with or without a page shown; none while one runs.
    std::optional<KsHata> sonHata() const;
    // The receipt whose detail is open; the row selected is the base's (secili, by sale id).
    const std::optional<KasaGecmisSatiri> &acikFis() const { return acikFis_; }
    const std::optional<KasaFisDetayi> &detay() const { return detay_; }
    const std::optional<KsHata> &detayHatasi() const { return detayHatasi_; }
    bool detayYukleniyor() const { return detayYukleniyor_; }
    bool yazdiriliyor() const { return yazdiriliyor_; }
    int detaySayaci() const { return detaySayaci_; }

    // Each of these starts over at page 1 and loads, the current range chosen again too.
    void araligiSec(KasaGecmisAraligi aralik);
    void yalnizBenimSec(bool acik);
    // Every change restarts the list's search pause; the load waits for a pause in the typing on
    // a text other than the one read.
    void aramaYazildi(const QString &metin);

    // The current query again, its days read from the clock now.
    void listeyiOku();
    // A receipt chosen: selected, its detail read.
    QCoro::Task<> fisAc(KasaGecmisSatiri satir);
    // Ignored while a print runs or without a detail.
    QCoro::Task<> yazdir();

Q_SIGNALS:
    // The chosen receipt, its detail or the printing changed; detaySayaci() counts these.
    void detayDegisti();
    void bildirim(const QString &baslik, const QString &alt, bool hata);

protected:
    QString aramaMetniOku(const KasaGecmisSorgusu &s) const override { return s.arama.trimmed(); }
    // A search, and a page, go with the days of the moment.
    KasaGecmisSorgusu aramayla(const KasaGecmisSorgusu &s, const QString &metin) const override;
    KasaGecmisSorgusu sayfayla(const KasaGecmisSorgusu &s, int sayfa) const override;
    qsizetype satirSayisi(const KasaGecmisSayfasi &s) const override { return s.satirlar.size(); }
    QList<qint64> kimlikler(const KasaGecmisSayfasi &s) const override;
    DpxSayfaHesabi hesapla(const KasaGecmisSayfasi &s) const override;
    void sayfaGeldi() override;

private:
    void detayDegistir();
    void secimiBirak();
    // The query of a load with this search and page, its days from the clock and the range as
    // they are now.
    KasaGecmisSorgusu sorguKur(const QString &arama, int sayfa) const;
    // That query read: another one is watched, the same one read again.
    void sorguyaGec(const KasaGecmisSorgusu &s);

    KasaGecmisBaglami baglam_;
    KasaGecmisAraligi aralik_;
    bool yalnizBenim_ = false;
    std::optional<KasaGecmisSatiri> acikFis_;
    std::optional<KasaFisDetayi> detay_;
    std::optional<KsHata> detayHatasi_;
    bool detayYukleniyor_ = false;
    int detayNo_ = 0;
    bool yazdiriliyor_ = false;
    int detaySayaci_ = 0;
};

} // namespace tarvix
