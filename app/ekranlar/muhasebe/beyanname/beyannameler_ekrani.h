#pragma once

// The tax declarations ("/muhasebe/beyannameler"): the counters, the band for pending ones
// without an amount, the filters over the loaded reply, the list or the trash in a kit table, and
// each row's actions. Every row is busy on its own while its action or download runs.

#include "app/ekranlar/muhasebe/beyanname/bm_mantik.h"
#include "app/ekranlar/muhasebe/muhasebe_saglayicilar.h"
#include "app/kit/dpx_onay.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QVBoxLayout;
class QLineEdit;

namespace tarvix {

class SatirMesgulleri;

class DpxBaglanti;
class DpxHucre;
class DpxKart;
class DpxTablo;
class Kapsayici;
class RpVeriCercevesi;

class BeyannamelerEkrani : public QWidget {
    Q_OBJECT
public:
    BeyannamelerEkrani(Kapsayici &oturum, bool cop, const QString &durum, QWidget *ust = nullptr);
    ~BeyannamelerEkrani() override;

    bool cop() const { return cop_; }
    void copAyarla(bool cop);
    const MhSuzgec &suzgec() const { return suzgec_; }
    void suzgecAyarla(MhSuzgec s);
    MhBeyannameHaklari haklar() const;
    const MhBeyannameListesi *yanit() const;
    QList<MhBeyanname> gosterilenler() const;
    bool mesgulMu(qint64 id) const;
    DpxTablo *tablo() const;
    RpVeriCercevesi *cerceve() const { return cerceve_; }
    // The actions a row offers now (none while it is busy).
    QList<MhSatirEylemi> eylemler(const MhBeyanname &b) const;

    // Runs a row's request as the row action, after the question when it has a title: the row busy
    // meanwhile, the answer's message in the toast, the lists read again.
    QCoro::Task<> islem(MhBeyanname b, std::function<QCoro::Task<QString>()> istek, QString soruBasligi = {},
                        QString soruDugmesi = {}, DpxOnayAyari soru = {});
    QCoro::Task<> cope(MhBeyanname b);
    QCoro::Task<> odenmedi(MhBeyanname b);
    QCoro::Task<> geriYukle(MhBeyanname b);
    QCoro::Task<> odendi(MhBeyanname b);
    QCoro::Task<> duzenle(MhBeyanname b);
    QCoro::Task<> yukle();
    QCoro::Task<> dosyaAc(MhBeyanname b);

    // Where a document that is not opened is saved (the save dialog; tests set their own).
    std::function<QString(const QString &onerilen)> kayitYeriSor;

private:
    void basligiKur();
    void izle();
    void goster();
    QWidget *govde(const MhBeyannameListesi &l);
    void tabloyuKur();
    void satirlariKur();
    void mesgulAyarla(qint64 id, bool mesgul);
    QList<DpxHucre> satir(const MhBeyanname &b) const;

    Kapsayici &oturum_;
    bool cop_;
    MhSuzgec suzgec_;
    SatirMesgulleri *mesguller_ = nullptr;
    QVBoxLayout *dizi_; // the header's place, at the top of the scrolling page
    QWidget *baslik_ = nullptr;
    RpVeriCercevesi *cerceve_ = nullptr;
    std::shared_ptr<MhBeyannameSaglayici::Izleme> izleme_;
    std::shared_ptr<MhBeyannameSaglayici::Izleme> izlemeler_[2];
    QList<MhBeyanname> gosterilen_;
    // The lower-cased search texts of the answer they were made from.
    QStringList aramaMetinleri_;
    const MhBeyannameListesi *metinlerinListesi_ = nullptr;
    // The body's parts that follow the filter.
    QPointer<QVBoxLayout> kartYeri_;
    QPointer<QWidget> kart_;
    QPointer<QWidget> tablo_;
    QPointer<QWidget> temizle_;
    QPointer<QLineEdit> arama_;
};

} // namespace tarvix
