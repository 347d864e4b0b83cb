#pragma once

#include "app/ekranlar/dijital/reklam/dj_reklam_formu_durumu.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QHBoxLayout;

namespace tarvix {

class DjTarihKutusu;
class DpxAlan;
class DpxFormPenceresi;
class DpxGirdi;
class Kapsayici;
struct DjHata;
struct DjKayit;
template <class T, class E> class BelirsizBantBagi;
template <class T, class E> class YazmaAkisi;

// The ad campaign form's body on the window frame: client, platform, name, goal, state, dates,
// the budget's amounts (each with what will be stored under it), the cost per click computed
// from spend and clicks, the counts, what was collected and notes. The save runs on the record's
// write flow ("reklam:<id>", a new one "reklam:yeni"): pending file, never resent by itself; an
// open outcome keeps the window with its input and offers only "Durumu sorgula", "Kaydedildi
// say" and "Tekrar dene".
class DijitalReklamFormu : public QWidget {
    Q_OBJECT
public:
    DijitalReklamFormu(Kapsayici &oturum, DjReklamFormuDurumu durum, YazmaAkisi<DjKayit, DjHata> &akis,
                       QWidget *ust = nullptr);
    ~DijitalReklamFormu() override;

    void pencereAyarla(DpxFormPenceresi *pencere);
    DjReklamFormuDurumu &durum() { return d_; }
    void oku();
    void ciz();
    bool kirli() const;
    bool belirsiz() const;
    // The link's text, empty while it is hidden.
    QString tikBaglantisi() const;
    void tikUygula();

    QCoro::Task<> kaydet();
    QCoro::Task<> durumuSor();
    QCoro::Task<> kaydedildiSay();
    QCoro::Task<> tekrarDene();

private:
    QCoro::Task<> tarihSec(bool bitis);
    void sonucuUygula(const std::optional<DjKayit> &sonuc, const std::optional<DjHata> &hata);
    void tikCiz();

    Kapsayici &oturum_;
    DjReklamFormuDurumu d_;
    DjReklamFormuDurumu ilk_;
    YazmaAkisi<DjKayit, DjHata> *akis_;
    DpxFormPenceresi *pencere_ = nullptr;
    BelirsizBantBagi<DjKayit, DjHata> *bant_ = nullptr;
    DpxGirdi *ad_ = nullptr;
    QList<std::pair<QString DjReklamFormuDurumu::*, DpxGirdi *>> girdiler_;
    QPlainTextEdit *notlar_ = nullptr;
    QList<std::pair<QString, DpxAlan *>> alanlar_;
    DjTarihKutusu *baslangic_ = nullptr;
    DjTarihKutusu *bitis_ = nullptr;
    QHBoxLayout *tikYeri_ = nullptr;
    QWidget *tik_ = nullptr;
    QString tikMetni_;
};

struct DjReklamFormuAyari {
    std::function<QCoro::Task<bool>()> ayrilmaSorusu{};
    std::function<void(DijitalReklamFormu *)> acildi{};
};

// The form in the kit's window over baglam with the leave guard; true after a save.
QCoro::Task<bool> dijitalReklamFormu(QWidget *baglam, Kapsayici &oturum, DjReklamFormuDurumu durum,
                                     YazmaAkisi<DjKayit, DjHata> *akis, DjReklamFormuAyari ayar = {});

} // namespace tarvix
