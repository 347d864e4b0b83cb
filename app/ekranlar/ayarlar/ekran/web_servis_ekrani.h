#pragma once

// "/ayarlar/web-servis-kullanicilari": the API agreement until it is accepted, then the company id
// and the web-service users with their scopes, last use, state and key; a row opens the user window,
// renews the key, opens the webhook endpoints or deletes. A key renewal carries a request id kept
// while its choice is unchanged; an open outcome reads the list back and the row then offers only
// "Tekrar dene" (the same id) or "Kaydedildi say". A user whose secret was never shown (its reply
// was lost) is marked as needing a key renewal.

#include "app/ekranlar/ayarlar/ekran/dis_erisim_ortak.h"
#include "app/ekranlar/ortak/modul_aktarim.h"

#include <QHash>

namespace tarvix {

class DpxDugme;
class DpxTablo;

class WebServisEkrani : public DisSayfa {
    Q_OBJECT
public:
    explicit WebServisEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~WebServisEkrani() override;

    bool sozlesmeTiki() const { return tik_; }
    void sozlesmeTikAyarla(bool tik);
    QCoro::Task<bool> sozlesmeOnayla();
    QCoro::Task<> yeniKullanici();
    QCoro::Task<> duzenle(qint64 id);
    // The renewal question, then the key operation.
    QCoro::Task<> anahtarYenile(qint64 id);
    // The key operation: POST and, when the reply carries a secret, the key window before the
    // reload. kimlik: the request id (empty: none).
    QCoro::Task<bool> anahtarIslemi(QString yol, Json govde, QString kimlik, std::optional<qint64> satir);
    // A renewal with the old key closed at once or kept: under the id its choice holds.
    QCoro::Task<bool> yenile(qint64 id, bool eskiyiKapat);
    QCoro::Task<> durum(qint64 id, bool aktif);
    QCoro::Task<> sil(qint64 id);
    QCoro::Task<> webhooklar(qint64 id);
    // An open renewal counted as stored: its secret was never seen.
    void yenilemeKaydedildiSay(qint64 id);

    // The open renewal of a user: its body and id.
    struct AcikYenileme {
        Json govde;
        QString kimlik;
    };
    const QHash<qint64, AcikYenileme> &acikYenilemeler() const { return acik_; }
    bool anahtarGerekli(const Json &kullanici) const;
    DpxTablo *tablo() const { return tablo_; }
    // The key window's opening, replaceable by tests (which then see the reply).
    using AnahtarGoster = std::function<QCoro::Task<>(QWidget *, QString mesaj, Json data)>;
    void anahtarGosterAyarla(AnahtarGoster g) { goster_ = std::move(g); }

protected:
    QWidget *icerik(const Json &veri) override;

private:
    const Json *kullanici(qint64 id) const;
    QWidget *sozlesmeKarti(const Json &veri);
    QWidget *kullanicilar(const Json &veri);

    DpxDugme *yeni_;
    DpxTablo *tablo_ = nullptr;
    bool tik_ = false;
    QHash<qint64, YazmaKimligi> kimlikler_;
    QHash<qint64, AcikYenileme> acik_;
    QSet<QString> anahtarGerekli_;
    AnahtarGoster goster_;
};

} // namespace tarvix
