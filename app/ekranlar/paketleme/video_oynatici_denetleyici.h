#pragma once

#include "app/ekranlar/paketleme/pk_arsiv.h"
#include "app/ekranlar/paketleme/pk_video_adresi.h"
#include "app/ekranlar/paketleme/video_oynatma.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class PaketlemeIstemci;
class VideoAktarici;

// The archive player's logic for one part of a packing record: the address (reused until it is
// within 10 s of its end), the playback prepared under a generation counter so that an overtaken
// or orphaned preparation drops its result, one automatic renewal at the current position, the
// chosen speed kept across renewals, opening outside (never an address with headers), and the
// failure texts. A headered address plays through a VideoAktarici of its own, which ends with its
// playback.
class PaketVideoOynaticiDenetleyici : public QObject {
    Q_OBJECT
public:
    using Saat = std::function<QDateTime()>;
    using Acici = std::function<bool(const QUrl &)>;

    static inline const QString kYetkiYok = QStringLiteral("Video izleme yetkiniz yok.");
    static inline const QString kYalnizUygulama =
        QStringLiteral("Bu kayıt yalnız uygulama içinde oynatılabilir.");
    static inline const QString kAcilamadi = QStringLiteral("Video dışarıda açılamadı.");

    PaketVideoOynaticiDenetleyici(PaketlemeIstemci &istemci, std::shared_ptr<VideoOynatmaTesisi> tesis,
                                  qint64 kayitId, PaketVideo video, QObject *ust = nullptr);
    ~PaketVideoOynaticiDenetleyici() override;

    void saatKoy(Saat saat) { saat_ = std::move(saat); }
    // Opens an address outside (the system's browser or player); true when it opened.
    void aciciKoy(Acici acici) { acici_ = std::move(acici); }

    // The first preparation (the screen calls it once it listens).
    void baslat();
    // Another part or record prepares anew; a new copy of the same part keeps the playback.
    void parcaVer(qint64 kayitId, PaketVideo video);

    void oynatDuraklat();
    void konumaGit(qint64 ms);
    void hizSec(double hiz);
    void yenidenDene();
    QCoro::Task<> disaridaAc();

    bool yukleniyor() const { return yukleniyor_; }
    const QString &hata() const { return hata_; }
    double hiz() const { return hiz_; }
    VideoOynatma *oynatma() const { return oynatma_.get(); }
    OynatmaDegeri deger() const;
    qint64 kayitId() const { return kayitId_; }
    const PaketVideo &video() const { return video_; }
    // The cached address (tests).
    const std::optional<VideoAdresi> &adres() const { return adres_; }

    // The text of a failure to open the media.
    static QString acilmadiMetni(const QString &uzanti);

Q_SIGNALS:
    void degisti();
    // The playback changed (a new view to show, or none).
    void oynatmaDegisti();

private:
    QCoro::Task<VideoAdresi> adresAl();
    QCoro::Task<> hazirla(qint64 baslangicMs);
    void hazirlaBaslat(qint64 baslangicMs);
    void dinle();

    PaketlemeIstemci &istemci_;
    std::shared_ptr<VideoOynatmaTesisi> tesis_;
    qint64 kayitId_;
    PaketVideo video_;
    Saat saat_;
    Acici acici_;

    std::unique_ptr<VideoAktarici> aktarici_; // declared first: it goes after the playback it serves
    std::unique_ptr<VideoOynatma> oynatma_;
    std::optional<VideoAdresi> adres_;
    QString hata_;
    bool yukleniyor_ = true;
    double hiz_ = 1.0;
    quint64 nesil_ = 0;
    int otoDeneme_ = 0;
};

} // namespace tarvix
