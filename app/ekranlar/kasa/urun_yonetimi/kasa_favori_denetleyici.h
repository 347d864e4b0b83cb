#pragma once

#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_istemci.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_yonetim_kayitlari.h"
#include "app/ekranlar/ortak/sayfali_liste_daha.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class KasaIstemci;

struct KasaFavoriSorulari {
    std::function<void(QString baslik, QString mesaj)> uyari;
    std::function<void(QString mesaj, QString alt)> bildirim;
};

// The company's favourite products, edited locally and saved as one ordered list. The whole
// product set is read as one list on the paged list's whole-list mode, page after page, up to 40
// pages of 500; the query is the search text, which filters the rows at hand without a read.
class KasaFavoriDenetleyici : public SayfaliListe<QString, QList<KasaYonetimUrun>, SayfaliListeModu::tumu> {
    Q_OBJECT
public:
    static constexpr int kSayfaBoyutu = 500;
    static constexpr int kEnFazlaSayfa = 40;

    KasaFavoriDenetleyici(KasaIstemci &istemci, KasaFavoriSorulari sorular, QObject *ust = nullptr);

    const QList<KasaYonetimUrun> &urunler() const;
    // In the order they will be saved: those loaded first, then those added, in adding order.
    const QList<qint64> &favoriler() const { return favoriler_; }
    // The last load's failure, none while one runs.
    const std::optional<KsHata> &sonHata() const { return hata_; }
    // A read runs, or none has come yet.
    bool okumaBekleniyor() const { return yukleniyor() || (!sonSayfa() && !hata_); }
    bool kaydediliyor() const { return kaydediliyor_; }
    const QString &arama() const { return sorgu(); }
    // The set differs from the one last loaded or saved; order alone is no change. Hides the
    // list's change signal by name only: the views follow guncellendi, which tells every change.
    bool degisti() const;

    // Open for sale, not a favourite, matching the search, in the loaded order.
    QList<KasaYonetimUrun> solSutun() const;
    // The favourites in the loaded order, whatever the search.
    QList<KasaYonetimUrun> sagSutun() const;

    QCoro::Task<> listeyiOku();
    QCoro::Task<> kaydet();
    void aramaAyarla(QString metin);
    void ekle(qint64 id);
    void cikar(qint64 id);

Q_SIGNALS:
    void guncellendi();

protected:
    qsizetype satirSayisi(const QList<KasaYonetimUrun> &l) const override { return l.size(); }
    void ilkSayfaGeldi() override;
    void yuklenemedi(std::exception_ptr hata, bool daha, bool satirVar) override;
    QString aramaMetniOku(const QString &q) const override { return q; }
    // The search filters the rows at hand: no read.
    void aramaUygula(const QString &metin) override { sorguyuKoy(metin); }

private:
    KasaUrunYonetimiIstemci istemci_;
    KasaFavoriSorulari sorular_;
    QList<qint64> favoriler_;
    QList<qint64> kayitli_;
    std::optional<KsHata> hata_;
    bool kaydediliyor_ = false;
};

} // namespace tarvix
