#pragma once

// The package recorder: the packing of one package as one or more video parts. Each part is
// announced to the upload queue before the camera writes it, cut when it grows too long or too
// large, and handed over with the length and size its MP4 header gives (or the wall clock).

#include "app/ekranlar/paketleme/islem_zinciri.h"
#include "app/ekranlar/paketleme/kuyruk_ogesi.h"
#include "app/ekranlar/paketleme/pk_kayitlar.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class KameraYoneticisi;
class PaketlemeIstemci;
class VideoYukleyici;

qint64 tahminiBayt(qint64 bitHizi, std::chrono::milliseconds gecen);
bool parcaKesilmeli(qint64 bitHizi, std::chrono::milliseconds gecen, const VideoSinirlari &sinirlar);

struct KameraKaydiBaglami {
    std::function<qint64()> firmaId;
    std::function<qint64()> kullaniciId;
    std::function<bool()> filmeAlabilir;
    std::function<VideoSinirlari()> sinirlar;
    std::function<void()> degisti;
};

class KameraKaydi : public QObject {
    Q_OBJECT
public:
    using Saat = std::function<QDateTime()>;

    KameraKaydi(KameraYoneticisi &kamera, VideoYukleyici &yukleyici, PaketlemeIstemci &istemci,
                KameraKaydiBaglami baglam, QObject *ust = nullptr);
    ~KameraKaydi() override;

    void saatAyarla(Saat saat) { saat_ = std::move(saat); }
    // How long a part's end waits for the server's video id.
    void videoBeklemesiAyarla(std::chrono::milliseconds sure) { videoBeklemesi_ = sure; }

    QCoro::Task<> baslat(QString alici, qint64 kayitId, QString siparisNo, qint64 ilkParca);
    QCoro::Task<> durdur();
    QCoro::Task<> surdur();
    // Only the cut timer: the controller has stopped the recording before.
    void kapat();

    qint64 parcaNo() const { return parcaNo_; }
    bool parcaSuruyor() const { return parca_.has_value(); }
    bool paketSuruyor() const { return paket_.has_value(); }
    std::optional<QDateTime> parcaBaslangici() const;
    std::optional<QString> parcaOgesi() const;
    qint64 parcaBitHizi() const { return bitHizi_; }
    bool kesmeZamanlayicisiVar() const { return kesme_.isActive(); }

    // The cut timer's tick: puts a cut on the chain when the running part must end.
    void kesmeDenetimi();

Q_SIGNALS:
    // A part's server video id came, or the wait for it ran out.
    void videoKimligiGeldi();

private:
    struct Paket {
        QString alici;
        qint64 kayitId = 0;
        QString siparisNo;
    };
    struct VideoBekleme;
    struct Parca {
        KuyrukOgesi oge;
        QDateTime baslangic;
        std::shared_ptr<VideoBekleme> video;
    };

    QCoro::Task<> parcaBaslat();
    QCoro::Task<> parcaBitir(bool paketSurer = false);
    QCoro::Task<> yeniParca();
    QCoro::Task<> videoAc(std::shared_ptr<VideoBekleme> bekleme, qint64 kayitId, QString cozunurluk,
                          QString ref, QString kamera);
    void yerineTasi(const QString &yazilan, const QString &hedef) const;
    void bildir();
    QDateTime simdi() const { return saat_(); }

    KameraYoneticisi &kamera_;
    VideoYukleyici &yukleyici_;
    PaketlemeIstemci &istemci_;
    KameraKaydiBaglami baglam_;
    std::optional<Paket> paket_;
    std::optional<Paket> sonPaket_;
    qint64 parcaNo_ = 1;
    std::optional<Parca> parca_;
    qint64 bitHizi_ = 2000000;
    QTimer kesme_;
    Saat saat_;
    std::chrono::milliseconds videoBeklemesi_{8000};
    IslemZinciri zincir_;
};

} // namespace tarvix
