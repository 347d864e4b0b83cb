#pragma once

#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_istemci.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_yonetim_kayitlari.h"

#include <QList>
#include <QObject>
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
// product set is read once, page after page, up to 40 pages of 500.
class KasaFavoriDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr int kSayfaBoyutu = 500;
    static constexpr int kEnFazlaSayfa = 40;

    KasaFavoriDenetleyici(KasaIstemci &istemci, KasaFavoriSorulari sorular, QObject *ust = nullptr);

    const QList<KasaYonetimUrun> &urunler() const { return urunler_; }
    // In the order they will be saved: those loaded first, then those added, in adding order.
    const QList<qint64> &favoriler() const { return favoriler_; }
    const std::optional<KsHata> &hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool kaydediliyor() const { return kaydediliyor_; }
    const QString &arama() const { return arama_; }
    // The set differs from the one last loaded or saved; order alone is no change.
    bool degisti() const;

    // Open for sale, not a favourite, matching the search, in the loaded order.
    QList<KasaYonetimUrun> solSutun() const;
    // The favourites in the loaded order, whatever the search.
    QList<KasaYonetimUrun> sagSutun() const;

    QCoro::Task<> yukle();
    QCoro::Task<> kaydet();
    void aramaAyarla(QString metin);
    void ekle(qint64 id);
    void cikar(qint64 id);

Q_SIGNALS:
    void guncellendi();

private:
    KasaUrunYonetimiIstemci istemci_;
    KasaFavoriSorulari sorular_;
    QList<KasaYonetimUrun> urunler_;
    QList<qint64> favoriler_;
    QList<qint64> kayitli_;
    std::optional<KsHata> hata_;
    bool yukleniyor_ = true;
    bool kaydediliyor_ = false;
    QString arama_;
    quint64 sira_ = 0;
};

} // namespace tarvix
