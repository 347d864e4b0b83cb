#pragma once

#include "app/ekranlar/dijital/dj_liste_ekrani.h"
#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/dijital/hesap/dj_sosyal_hesaplar.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QSet>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class DpxHucre;
class DpxTablo;

// "Sosyal Hesaplar": the social accounts connected for the agency's own brand or one client.
// Connecting goes through the system browser (the server's consent link, opened only through
// djBaglantiAdresi) and the list is read again when the user comes back within 20 minutes; a
// newly connected account is named once. Renewing now and switching auto-renewal are per-row
// writes the server may repeat safely: the row is busy until the answer and an open answer
// reads the list again. A removal cancels the account's pending posts, so it asks twice naming
// them and carries one request id per row until it has an outcome: after an open answer the list
// is read again first, and a removal asked again goes under the same id.
class DijitalSosyalHesaplarEkrani : public DjListeEkrani {
    Q_OBJECT
public:
    DijitalSosyalHesaplarEkrani(Kapsayici &oturum, qint64 cariId, QWidget *ust = nullptr);
    ~DijitalSosyalHesaplarEkrani() override;

    qint64 cariId() const { return cariId_; }
    const std::optional<QString> &baglanan() const { return baglanan_; }
    const std::optional<QDateTime> &baglamaZamani() const { return baglamaZamani_; }
    const std::optional<QSet<qint64>> &bilinenHesaplar() const { return bilinenHesaplar_; }
    const QHash<qint64, bool> &otoDegerleri() const { return otoDegerleri_; }
    bool otoSuruyor(qint64 id) const { return otoSurenler_.contains(id); }
    bool yenileniyor(qint64 id) const { return yenilenenler_.contains(id); }
    bool kaldiriliyor(qint64 id) const { return kaldirilanlar_.contains(id); }
    // The request id a removal of the account goes under while its outcome is open.
    QString silmeKimligi(qint64 id) const;
    QList<DjHesap> gorunenHesaplar() const;
    DpxTablo *tablo() const { return tablo_; }

    // The route gave another brand (a negative id is the own brand).
    void markaSec(qint64 id);
    QCoro::Task<> tazele();
    QCoro::Task<> bagla(QString platform);
    QCoro::Task<> simdiYenile(DjHesap hesap);
    QCoro::Task<> otoDegistir(DjHesap hesap, bool aktif);
    QCoro::Task<> kaldir(DjHesap hesap);
    void uygulamaDurumu(Qt::ApplicationState durum);

    // For tests: the clock, the questions (title, text → yes) and the error dialogs (title, text).
    void saatAyarla(std::function<QDateTime()> saat) { saat_ = std::move(saat); }
    void soruAyarla(std::function<QCoro::Task<bool>(QString, QString)> soru) { soru_ = std::move(soru); }
    void hataAyarla(std::function<void(QString, QString)> hata) { hata_ = std::move(hata); }

private:
    void izle();
    void ciz();
    QWidget *ustKart();
    QWidget *hesaplarKarti(const QList<DjHesap> &gorunen, std::exception_ptr hata);
    DpxHucre otoHucresi(const DjHesap &h, bool yonetir);
    DpxHucre eylemHucresi(const DjHesap &h, bool yonetir, bool siler, const DjHesapConfig &ayar);
    void yeniHesabiBildir(const QList<DjHesap> &gorunen);
    void avatarlariGetir(const QList<DjHesap> &gorunen);
    QList<DjSecenek> secenekler() const;
    QCoro::Task<bool> sor(QString baslik, QString onay, QString metin, bool tehlike);
    QCoro::Task<> hataGoster(QString baslik, QString metin);
    QDateTime simdi() const { return saat_(); }

    Kapsayici &oturum_;
    qint64 cariId_ = 0;
    std::optional<QString> baglanan_;
    std::optional<QDateTime> baglamaZamani_;
    QDateTime sonTazeleme_;
    std::optional<QSet<qint64>> bilinenHesaplar_;
    QHash<qint64, bool> otoDegerleri_;
    QSet<qint64> otoSurenler_, yenilenenler_, kaldirilanlar_;
    QHash<QString, QImage> avatarlar_;
    QSet<QString> istenenAvatarlar_;

    DijitalHesaplarSaglayici::Izleme izleme_;
    DijitalMusteriSecenekleri::Izleme musteriler_;
    DijitalYetkiSaglayici::Izleme yetki_;
    std::function<QDateTime()> saat_;
    std::function<QCoro::Task<bool>(QString, QString)> soru_;
    std::function<void(QString, QString)> hata_;
    QWidget *icerik_ = nullptr;
    DpxTablo *tablo_ = nullptr;
};

} // namespace tarvix
