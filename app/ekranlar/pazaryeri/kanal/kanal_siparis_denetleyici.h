#pragma once

// The logic of the idefix and Shopier channel screen without a window: the tab kept open, the
// month's order list with its query (a channel tab, kanal_sekme_denetleyici.h, over
// "/kanal-siparis": only the latest read counts, the search after a pause), the badges and the
// manual fetch.

#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_denetleyici.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QSet>
#include <QString>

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

class KanalSiparisDenetleyici : public KanalSekmeDenetleyici {
    Q_OBJECT
public:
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
    const QString &durum() const { return durum_; }
    int sayfa() const { return sayfa_; }
    // The manual fetch holds the tab's lock.
    bool cekiliyor() const { return mesgul(); }
    int iadeSayisi() const { return iadeSayisi_; }
    int soruSayisi() const { return soruSayisi_; }
    int sayfaSayisi() const;
    // The list read's query in its order.
    AzSorgu sorgu() const override;

    // The first reads: the list and, for idefix, the badges.
    void basla();
    QCoro::Task<> rozetleriYukle();
    void sekmeSec(const QString &anahtar);
    // From the home page: the home month into the list, the status, page 1, the orders tab.
    void siparislereGec(const QString &durum = {});
    void ayKaydir(int fark);
    void durumSec(const QString &durum);
    void sayfaGit(int sayfa);
    void evAyiAyarla(const QString &ay);
    // The manual fetch; none when one runs already. The list is read again after a success only.
    QCoro::Task<std::optional<KanalYazimSonucu>> cek();

protected:
    // Once typing has paused the page becomes 1.
    void aramaBitti() override;

private:
    QString kanal_;
    QString sekme_;
    QSet<QString> acilan_;
    int ay_, yil_;
    QString evAyi_;
    QString durum_;
    int sayfa_ = 1;
    int iadeSayisi_ = 0, soruSayisi_ = 0;
};

} // namespace tarvix
