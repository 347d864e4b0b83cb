#pragma once

#include "app/ekranlar/depo/aktarim/aktarim_kayitlari.h"
#include "app/ekranlar/ortak/az_indir_kaydet.h"

#include <QDateTime>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

class QTimer;

namespace tarvix {

class AzIstemci;
class Kapsayici;

// The product import without a window: the job list, one job, the upload of a file into a new job,
// the start and the other job actions, the report, and the reload every few seconds while a job
// is queued or running. Uploads and actions run one at a time; a file given while one runs is
// ignored. A file over 30 MB is refused before it is read.
class IceAktarimDenetleyici : public QObject {
    Q_OBJECT
public:
    struct Sorular {
        std::function<void(const QString &baslik, const QString &mesaj)> hata;
        std::function<void(const QString &mesaj)> bildirim;
        std::function<QCoro::Task<bool>(QString baslik, QString metin, QString onayEtiketi)> onay;
        std::function<void(const QString &rota)> git;
        KayitYeriSorusu kayitYeri = sistemKayitYeriSorusu();
        QWidget *baglam = nullptr;
    };

    static constexpr qint64 kEnFazlaDosya = 30LL * 1024 * 1024;
    static constexpr std::chrono::milliseconds kYoklamaAraligi{5000};

    IceAktarimDenetleyici(Kapsayici &oturum, qint64 isId, Sorular sorular, QObject *ust = nullptr);
    ~IceAktarimDenetleyici() override;

    qint64 isId() const { return isId_; }
    const std::optional<AktarimIsListesi> &liste() const { return liste_; }
    const std::optional<AktarimIsDetayi> &detay() const { return detay_; }
    const QString &hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool mesgul() const { return mesgul_; }
    bool mutlakOnay() const { return mutlakOnay_; }
    bool yeniOnay() const { return yeniOnay_; }
    qint64 depo() const { return depo_; }
    bool yoklamaBekliyor() const;
    // "Uygula" may be pressed.
    bool uygulanabilir() const;

    void mutlakOnayAyarla(bool evet);
    void yeniOnayAyarla(bool evet);
    void depoAyarla(qint64 depo);
    // The wait between a load and the next while the job is queued or running (tests shorten it).
    void yoklamaAraligiAyarla(std::chrono::milliseconds aralik) { aralik_ = aralik; }

    QCoro::Task<> yukle();
    QCoro::Task<> dosyaYukle(QString yol);
    QCoro::Task<> baslat();
    QCoro::Task<> eylem(QString eylem);
    QCoro::Task<> raporIndir();

    // The body "Uygula" sends.
    Json baslatmaGovdesi() const;

Q_SIGNALS:
    void degisti();

private:
    void yoklamayiKur();
    QCoro::Task<> isEylemi(QString yol, Json govde);

    Kapsayici &oturum_;
    AzIstemci &istemci_;
    qint64 isId_;
    Sorular sorular_;
    std::optional<AktarimIsListesi> liste_;
    std::optional<AktarimIsDetayi> detay_;
    QString hata_;
    bool yukleniyor_ = true;
    bool mesgul_ = false;
    bool mutlakOnay_ = false;
    bool yeniOnay_ = false;
    qint64 depo_ = 0;
    std::chrono::milliseconds aralik_ = kYoklamaAraligi;
    QTimer *yoklama_;
    // The upload's operation id, kept while the same file is given again after a lost answer.
    QString yuklemeKimligi_;
    QString yuklenenDosya_;
};

} // namespace tarvix
