#pragma once

// The logic of the idefix products tab without a window, a channel tab (kanal_sekme_denetleyici.h)
// over "/kanal-idefix/urunler": the page's query (search after a pause, filter, page size and
// page), and the writes, one at a time under the busy flag. Stock and price writes (sale on and off, a price,
// the stock-sending switch) go on the module's uncertain-write flow with its pending file, so an
// open one is resent only unchanged under its id and a changed one waits until it is settled.

#include "app/ekranlar/pazaryeri/kanal/idefix_urun_veri.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_denetleyici.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;

class IdefixUrunDenetleyici : public KanalSekmeDenetleyici {
    Q_OBJECT
public:
    static inline const QString kBelirsizMetin = QStringLiteral(
        "Bağlantı kesildi ya da sunucu yanıt veremedi; işlemin idefix'e ulaşıp ulaşmadığı bilinmiyor. Tekrar "
        "denemeden önce listeyi yenileyip durumu kontrol edin.");
    static inline const QString kTamamlandi = QStringLiteral("İşlem tamamlandı.");

    // bekleyen: the pending file; unset, the signed-in user's file of the module.
    explicit IdefixUrunDenetleyici(Kapsayici &oturum, QObject *ust = nullptr,
                                   std::shared_ptr<BekleyenYazmalar> bekleyen = {});

    const QString &filtre() const { return filtre_; }
    int adet() const { return adet_; }
    int sayfa() const { return sayfa_; }
    bool stokGonder() const;
    QList<IdfUrunSatiri> satirlar() const;
    AzSorgu sorgu() const override;

    // The chosen chip, the selected one included, reads page 1 again.
    void filtreSec(const QString &anahtar);
    // 20, 50, 100 or 200; anything else is 50.
    void adetSec(int adet);
    void sayfaGit(int sayfa);

    // One write: none when another runs. After a success the page is read again before it
    // ends; a failure reads nothing and is never resent by itself.
    QCoro::Task<std::optional<KanalYazimSonucu>> yaz(IdfYazim yazim);

    // The stock and price writes left open (acikYazimlar, this run or an earlier one, from the
    // pending file): the user settles each one only by resending the same body under its id or
    // by saying it took effect after reading the list again.
    QCoro::Task<std::optional<KanalYazimSonucu>> ayniyiGonder(QString anahtar);

    // A submission of a new product (the key "gonder:" + card) on the same flow with its pending
    // file, without this tab's busy flag or reload: the submission windows keep their own. An
    // open one goes again only unchanged under its id; a changed one waits.
    QCoro::Task<KanalYazimSonucu> gonderimYaz(IdfYazim yazim);

protected:
    // Once typing has paused the page becomes 1.
    void aramaBitti() override;

private:
    QCoro::Task<KanalYazimSonucu> isi(const IdfYazim &y);

    QString filtre_;
    int adet_ = 50;
    int sayfa_ = 1;
};

} // namespace tarvix
