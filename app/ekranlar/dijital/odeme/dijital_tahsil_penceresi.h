#pragma once

#include "app/ekranlar/dijital/dj_kayit_formu.h"
#include "app/ekranlar/dijital/odeme/dj_odeme.h"
#include "app/ekranlar/ortak/form_penceresi.h"

#include <QDate>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;

namespace tarvix {

class DjTarihKutusu;
class DpxFormPenceresi;
class Kapsayici;
struct DjHata;
struct DjKayit;
template <class T, class E> class BelirsizBantBagi;
template <class T, class E> class YazmaAkisi;

// The collection window's body: the amount asked about, the client, item and period, the day
// (never after today) and the note that only the payment record is marked. The collection runs
// on the session's flow "tahsil:<id>": pending file, never resent by itself; an open outcome
// keeps the window with its day and offers only "Durumu sorgula", "Kaydedildi say" and "Tekrar
// dene".
class DijitalTahsilPenceresi : public DjKayitFormu {
    Q_OBJECT
public:
    DijitalTahsilPenceresi(Kapsayici &oturum, DjOdeme odeme, QString kalemAdi, QWidget *ust = nullptr);
    ~DijitalTahsilPenceresi() override;

    const QDate &gun() const { return gun_; }
    void gunAyarla(const QDate &gun);
    void bugunAyarla(std::function<QDate()> bugun) { bugun_ = std::move(bugun); }
    QString hataMetni() const;

    QCoro::Task<> onayla();

private:
    QCoro::Task<> tarihSec();
    void ciz() override;
    void tazele() override;
    void sonucuUygula(const std::optional<DjKayit> &sonuc, const std::optional<DjHata> &hata) override;

    DjOdeme odeme_;
    QString kalemAdi_;
    QDate gun_;
    std::function<QDate()> bugun_;
    DjTarihKutusu *tarih_ = nullptr;
    QLabel *hata_ = nullptr;
};

struct DjTahsilAyari {
    FormPenceresiAyari pencere{};
    std::function<void(DijitalTahsilPenceresi *)> acildi{};
};

// Asks whether the payment was collected and on which day, then marks it collected. True only
// when the server took the collection (or the user counted an open one as stored).
QCoro::Task<bool> dijitalTahsilEt(QWidget *baglam, Kapsayici &oturum, DjOdeme odeme, QString kalemAdi,
                                  DjTahsilAyari ayar = {});

} // namespace tarvix
