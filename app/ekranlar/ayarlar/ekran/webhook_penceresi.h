#pragma once

// "Webhook uç noktaları": the endpoints the server delivers one web-service user's events to.
// Each can be paused or resumed, sent a test delivery or deleted with its history; endpoints are
// set up elsewhere. Each write's row is busy while it runs, so a second click sends nothing; a
// failed load shows its error with "Yeniden dene", and the next load that succeeds shows the list
// again.

#include "app/ekranlar/ayarlar/ekran/dis_erisim_ortak.h"
#include "app/kit/dpx_pencere.h"

#include <QList>
#include <QSet>

namespace tarvix {

class Kapsayici;

class WebhookPenceresi : public DpxPencere {
    Q_OBJECT
public:
    WebhookPenceresi(Kapsayici &oturum, qint64 kullaniciId, QWidget *ust = nullptr);
    ~WebhookPenceresi() override;

    const std::optional<QList<Json>> &uclar() const { return uclar_; }
    const std::optional<QString> &hata() const { return hata_; }
    bool mesgulMu(qint64 uc) const { return mesgul_.contains(uc); }

    QCoro::Task<> yukle();
    // Pause or resume, test, delete (after the question): false when nothing was sent.
    QCoro::Task<bool> durumDegistir(qint64 uc);
    QCoro::Task<bool> dene(qint64 uc);
    QCoro::Task<bool> sil(qint64 uc);
    void onayAyarla(DisOnay onay) { onay_ = std::move(onay); }

    static QCoro::Task<> ac(QWidget *baglam, Kapsayici &oturum, qint64 kullaniciId);

Q_SIGNALS:
    void degisti();

private:
    WebhookPenceresi(Kapsayici &oturum, qint64 kullaniciId, QWidget *ust, QWidget *govde);
    void ciz();
    QCoro::Task<bool> calistir(qint64 uc, QString yol, Json govde);
    const Json *uc(qint64 id) const;

    Kapsayici &oturum_;
    qint64 kullaniciId_;
    QWidget *icerik_;
    std::optional<QList<Json>> uclar_;
    std::optional<QString> hata_;
    QSet<qint64> mesgul_;
    DisOnay onay_;
};

} // namespace tarvix
