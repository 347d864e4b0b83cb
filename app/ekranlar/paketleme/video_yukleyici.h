#pragma once

#include "app/ekranlar/paketleme/kuyruk_ogesi.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvix {

class PaketlemeHata;
class PaketlemeIstemci;

// The back-off of the n-th passing failure in a row: 5 s doubling to 320 s, then 600 s.
std::chrono::seconds geriCekilme(qint64 n);
// The SHA-256 of a file as 64 lower-case hex digits, streamed on the background pool; empty on
// any failure.
QCoro::Task<QString> dosyaOzeti(QString yol);

// The upload queue of recorded packing videos: every part one item, uploaded one at a time in
// chunks (video-baslat, video-parca, video-bitir), going on from the offset the server confirmed
// after a lost connection, a 5xx, a kill or a restart. Each attempt reopens the server video under
// the item's client reference, so a chunk whose answer was lost is never sent twice, and the local
// file goes only once the close answered "tamam". The items live in "kuyruk.json" of the video
// folder (0700; the file 0600, replaced whole by a serial writer). Only the bound company's items
// are uploaded; a 401 pauses it until the company is bound again, a 426 until tekrarDene.
class VideoYukleyici : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kParcaBoyutu = 1572864;
    static constexpr qint64 kEnKucukParca = 262144;

    using Ozetci = std::function<QCoro::Task<QString>(QString)>;
    using Saat = std::function<QDateTime()>;

    VideoYukleyici(PaketlemeIstemci &istemci, QString klasor, QObject *ust = nullptr);
    ~VideoYukleyici() override;

    void ozetciAyarla(Ozetci ozetci) { ozetci_ = std::move(ozetci); }
    void saatAyarla(Saat saat) { saat_ = std::move(saat); }

    const QList<KuyrukOgesi> &ogeler() const { return ogeler_; }
    const QString &klasor() const { return klasor_; }
    QString kuyrukDosyasi() const;
    KuyrukGorunumu gorunum() const;
    std::optional<qint64> firmaId() const { return firmaId_; }
    const QString &duraklatma() const { return duraklatma_; }
    qint64 yuklenen() const { return yuklenen_; }
    bool calisiyor() const { return calisiyor_; }
    qint64 parcaBoyutu() const { return parcaBoyutu_; }
    // The summary's chunk size, held within 256 KiB … 1.5 MiB.
    void parcaBoyutuAyarla(qint64 bayt);

    // Loads the queue once; later calls return at once.
    QCoro::Task<> yukle();
    void firmaAyarla(std::optional<qint64> firma);
    void tetikle();
    void kapat();

    // The recording's side: a new part's path in the video folder, its item while it records, and
    // its end (with the file's final size) or its cancellation.
    QString yeniDosyaYolu(qint64 firmaId, qint64 kayitId, qint64 sira) const;
    QCoro::Task<KuyrukOgesi> kayitBasladi(QString alici, QString cozunurluk, QString dosya, qint64 firmaId,
                                          QString kamera, qint64 kayitId, qint64 kullaniciId,
                                          QString siparisNo, qint64 sira);
    QCoro::Task<> kayitBitti(QString id, QString cozunurluk, qint64 sureSn, std::optional<qint64> videoId);
    QCoro::Task<> kayitIptal(QString id);

    // The dialog's side.
    QCoro::Task<> tekrarDene(std::optional<QString> id = std::nullopt);
    QCoro::Task<> cikar(QString id);

    // Whether a path may be an item's file: inside the video folder (links resolved), named as
    // yeniDosyaYolu names, and not a link itself.
    bool dosyaGecerli(const QString &yol) const;

Q_SIGNALS:
    // The items, the active one, the pause or the count changed.
    void degisti();
    // A run of the loop ended.
    void donguBitti();

private:
    QCoro::Task<> dongu();
    QCoro::Task<> isle(KuyrukOgesi o);
    QCoro::Task<> yukleVeKapat(KuyrukOgesi o, qint64 boyut);
    void hataIsle(const KuyrukOgesi &o, const PaketlemeHata &hata);
    void gecici(const KuyrukOgesi &o, const QString &metin, std::optional<std::chrono::seconds> bekle = {});
    void yeniBolum(const KuyrukOgesi &o, const QString &metin);
    void kalici(const KuyrukOgesi &o, const QString &metin);
    std::optional<KuyrukOgesi> siradaki() const;
    std::optional<KuyrukOgesi> bul(const QString &id) const;
    void uyandiriciKur();
    // Replaces the item of that id (nothing when it left the list), saves without waiting and
    // publishes.
    void yaz(const KuyrukOgesi &o);
    QCoro::Task<> kaydet();
    // Saves, publishes and looks for the next upload: after a change that may let one start.
    QCoro::Task<> kaydetVeIlerle();
    void kaydetBeklemeden();
    void dosyaSil(const QString &yol) const;
    void bildir();
    QDateTime simdi() const { return saat_(); }
    bool devamEdebilir(const KuyrukOgesi &o) const;

    PaketlemeIstemci &istemci_;
    QString klasor_;
    QList<KuyrukOgesi> ogeler_;
    std::optional<qint64> firmaId_;
    std::optional<QString> aktifId_;
    QString duraklatma_;
    qint64 yuklenen_ = 0;
    qint64 parcaBoyutu_ = kParcaBoyutu;
    bool yuklendi_ = false;
    bool calisiyor_ = false;
    bool yeniden_ = false;
    bool kapali_ = false;
    QTimer uyandirici_;
    QThreadPool yazici_; // one thread: the queue file's writes land in the order they were made
    Ozetci ozetci_;
    Saat saat_;
};

} // namespace tarvix
