#pragma once

// The logic of the idefix products tab without a window: the page's query (search after a pause,
// filter, page size and page), the numbered reads of which only the latest counts, and the
// writes, one at a time under the busy flag. Stock and price writes (sale on and off, a price,
// the stock-sending switch) go on the module's uncertain-write flow with its pending file, so an
// open one is resent only unchanged under its id and a changed one waits until it is settled.

#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_veri.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;
class YazmaAkisiTemeli;

class IdefixUrunDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr int kAramaBeklemeMs = 350;
    static inline const QString kBelirsizMetin = QStringLiteral(
        "Bağlantı kesildi ya da sunucu yanıt veremedi; işlemin idefix'e ulaşıp ulaşmadığı bilinmiyor. Tekrar "
        "denemeden önce listeyi yenileyip durumu kontrol edin.");
    static inline const QString kTamamlandi = QStringLiteral("İşlem tamamlandı.");

    // bekleyen: the pending file; unset, the signed-in user's file of the module.
    explicit IdefixUrunDenetleyici(Kapsayici &oturum, QObject *ust = nullptr,
                                   std::shared_ptr<BekleyenYazmalar> bekleyen = {});
    ~IdefixUrunDenetleyici() override;

    const QString &arama() const { return arama_; }
    const QString &filtre() const { return filtre_; }
    int adet() const { return adet_; }
    int sayfa() const { return sayfa_; }
    const std::optional<Json> &veri() const { return veri_; }
    const std::optional<QString> &hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool mesgul() const { return mesgul_; }
    // Only "yazabilir" true of the last page lets the user write.
    bool yazabilir() const;
    bool stokGonder() const;
    QList<IdfUrunSatiri> satirlar() const;
    AzSorgu sorgu() const;

    QCoro::Task<> yukle();
    // Each change restarts the pause; the page becomes 1 once typing has paused.
    void aramaYaz(const QString &metin);
    // The chosen chip, the selected one included, reads page 1 again.
    void filtreSec(const QString &anahtar);
    // 20, 50, 100 or 200; anything else is 50.
    void adetSec(int adet);
    void sayfaGit(int sayfa);

    // One write: none when another runs. After a success the page is read again before it
    // ends; a failure reads nothing and is never resent by itself.
    QCoro::Task<std::optional<KanalYazimSonucu>> yaz(IdfYazim yazim);

    // The stock and price writes left open (this run or an earlier one, from the pending file):
    // the key of the thing, its path and body. The user settles each one only by resending the
    // same body under its id or by saying it took effect after reading the list again.
    struct AcikYazim {
        QString anahtar, yol;
        Json govde;
    };
    QList<AcikYazim> acikYazimlar() const;
    QCoro::Task<std::optional<KanalYazimSonucu>> ayniyiGonder(QString anahtar);
    QCoro::Task<> islendiSay(QString anahtar);
    // The body of the thing's open write; none when its outcome is known.
    std::optional<Json> acikGovde(const QString &anahtar) const;

    // A submission of a new product (the key "gonder:" + card) on the same flow with its pending
    // file, without this tab's busy flag or reload: the submission windows keep their own. An
    // open one goes again only unchanged under its id; a changed one waits.
    QCoro::Task<KanalYazimSonucu> gonderimYaz(IdfYazim yazim);

Q_SIGNALS:
    void degisti();

private:
    QCoro::Task<KanalYazimSonucu> duzYaz(const IdfYazim &y);
    QCoro::Task<KanalYazimSonucu> akistaYaz(const IdfYazim &y);
    QCoro::Task<std::optional<KanalYazimSonucu>> sonuclandir(QCoro::Task<KanalYazimSonucu> is);
    YazmaAkisiTemeli *akisAl(const QString &anahtar, const QString &yol,
                             std::optional<std::chrono::milliseconds> alim = std::nullopt);
    void yukleBaslat();

    Kapsayici &oturum_;
    KanalIstemci istemci_;
    std::shared_ptr<BekleyenYazmalar> bekleyen_;
    QString arama_, filtre_;
    int adet_ = 50;
    int sayfa_ = 1;
    std::optional<Json> veri_;
    std::optional<QString> hata_;
    bool yukleniyor_ = true;
    bool mesgul_ = false;
    int istekNo_ = 0;
    QTimer aramaZamanlayici_;
    // One id per write of the same input; a settled outcome renews it.
    QHash<QString, KanalKimligi> kimlikler_;
    // One flow per stock or price thing, taking up what the pending file left open.
    QHash<QString, YazmaAkisiTemeli *> akislar_;
    QHash<QString, QString> akisYollari_;
};

} // namespace tarvix
