#pragma once

// The logic of the idefix and Shopier channel screen without a window: the tab kept open, the
// month's order list with its query, the request number that lets only the latest read count,
// the paused search, the badges and the manual fetch.

#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"
#include "app/tarvix_shared/core/json.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class Kapsayici;

// The Turkish month name (1–12) and "Mart 2025".
QString kanalAyAdi(int ay);
QString kanalAyEtiketi(int ay, int yil);
// Pages of a list: toplam over the page size rounded up when both are 1 or more, else 1.
int kanalSayfaSayisi(qint64 toplam, qint64 boyut);
// A status chip's label: "ad", and " (n)" when "adet" is present.
QString kanalCipEtiketi(const Json &grup);
// The tabs of a channel in their order, with their labels.
QList<std::pair<QString, QString>> kanalSekmeleri(const QString &kanal);

class KanalSiparisDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr int kAramaBeklemeMs = 350;
    static inline const QString kBelirsizCekim = QStringLiteral(
        "Bağlantı kesildi ya da sunucu yanıt veremedi; çekim tamamlanmış ya da sürüyor olabilir. "
        "Yeniden çekmeden önce \"Yenile\" ile listeyi kontrol edin.");

    // bugun: the day the current month is taken from (the caller's clock).
    KanalSiparisDenetleyici(Kapsayici &oturum, QString kanal, QDate bugun, QObject *ust = nullptr);
    KanalSiparisDenetleyici(HttpClient &client, QString kanal, QDate bugun, QObject *ust = nullptr);

    const QString &kanal() const { return kanal_; }
    bool idefix() const { return kanal_ == u"idefix"; }
    const QString &sekme() const { return sekme_; }
    const QSet<QString> &acilan() const { return acilan_; }
    int ay() const { return ay_; }
    int yil() const { return yil_; }
    const QString &evAyi() const { return evAyi_; }
    const QString &arama() const { return arama_; }
    const QString &durum() const { return durum_; }
    int sayfa() const { return sayfa_; }
    const std::optional<Json> &veri() const { return veri_; }
    const std::optional<QString> &hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool cekiliyor() const { return cekiliyor_; }
    int iadeSayisi() const { return iadeSayisi_; }
    int soruSayisi() const { return soruSayisi_; }
    // Only "yazabilir" true of the last list lets the user fetch.
    bool yazabilir() const;
    int sayfaSayisi() const;
    // The list read's query in its order.
    AzSorgu sorgu() const;

    // The first reads: the list and, for idefix, the badges.
    void basla();
    QCoro::Task<> yukle();
    QCoro::Task<> rozetleriYukle();
    void sekmeSec(const QString &anahtar);
    // From the home page: the home month into the list, the status, page 1, the orders tab.
    void siparislereGec(const QString &durum = {});
    void ayKaydir(int fark);
    void durumSec(const QString &durum);
    void sayfaGit(int sayfa);
    // Each change restarts the pause; the list is read once typing has paused.
    void aramaYaz(const QString &metin);
    void evAyiAyarla(const QString &ay);
    // The manual fetch; none when one runs already. The list is read again after a success only.
    QCoro::Task<std::optional<KanalYazimSonucu>> cek();

Q_SIGNALS:
    void degisti();

private:
    void yukleBaslat();
    KanalIstemci istemci_;
    QString kanal_;
    QString sekme_;
    QSet<QString> acilan_;
    int ay_, yil_;
    QString evAyi_;
    QString arama_, durum_;
    int sayfa_ = 1;
    std::optional<Json> veri_;
    std::optional<QString> hata_;
    bool yukleniyor_ = true;
    bool cekiliyor_ = false;
    int istekNo_ = 0;
    int iadeSayisi_ = 0, soruSayisi_ = 0;
    QTimer arama_zamanlayici_;
    KanalKimligi cekimKimligi_;
};

} // namespace tarvix
