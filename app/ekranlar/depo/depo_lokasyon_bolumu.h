#pragma once

#include "app/ekranlar/depo/depo_saglayicilar.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class Kapsayici;

// The locations of one warehouse inside the warehouse form: the list with edit and delete, and
// a form that adds or updates one. Saves and deletions are stored at once.
class DepoLokasyonBolumu : public QWidget {
    Q_OBJECT
public:
    // What the section asks of its window; tests fill them with recordings.
    struct Sorular {
        std::function<void(const QString &baslik, const QString &detay)> hata;
        std::function<void(const QString &mesaj, const QString &alt)> bildirim;
        std::function<QCoro::Task<bool>(QString baslik, QStringList maddeler)> onay;
    };

    DepoLokasyonBolumu(Kapsayici &oturum, qint64 depoId, QWidget *ust = nullptr);
    DepoLokasyonBolumu(Kapsayici &oturum, qint64 depoId, Sorular sorular, QWidget *ust = nullptr);
    ~DepoLokasyonBolumu() override;

    DpxGirdi *koridor() const { return koridor_; }
    DpxGirdi *raf() const { return raf_; }
    DpxGirdi *goz() const { return goz_; }
    DpxGirdi *kod() const { return kod_; }
    DpxGirdi *ad() const { return ad_; }
    DpxDugme *kaydetDugmesi() const { return kaydet_; }
    std::optional<DepoLokasyonu> duzenlenen() const { return duzenlenen_; }
    bool mesgul() const { return mesgul_; }
    const SaglayiciDurumu<QList<DepoLokasyonu>> &liste() const { return liste_.durum(); }

    void duzenle(const DepoLokasyonu &lokasyon);
    void temizle();
    QCoro::Task<> kaydet();
    QCoro::Task<> sil(DepoLokasyonu lokasyon);

    // The delete question's lines: the cards that carry it, then what stays.
    static QStringList silmeMaddeleri(const DepoLokasyonu &lokasyon);

private:
    void yenile();
    void mesgulAyarla(bool mesgul);

    Kapsayici &oturum_;
    qint64 depoId_;
    Sorular sorular_;
    DepoLokasyonlariSaglayici::Izleme liste_;
    std::optional<DepoLokasyonu> duzenlenen_;
    bool mesgul_ = false;
    QLabel *baslik_;
    QWidget *satirlar_;
    QVBoxLayout *satirDuzeni_;
    DpxGirdi *koridor_;
    DpxGirdi *raf_;
    DpxGirdi *goz_;
    DpxGirdi *kod_;
    DpxGirdi *ad_;
    DpxDugme *vazgec_;
    DpxDugme *kaydet_;
};

} // namespace tarvix
