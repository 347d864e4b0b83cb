#pragma once

#include "app/ekranlar/dijital/dj_kayit_formu.h"
#include "app/ekranlar/dijital/reklam/dj_reklam_formu_durumu.h"

#include <qcoro/qcorotask.h>

#include <functional>

class QPlainTextEdit;
class QHBoxLayout;

namespace tarvix {

class DjTarihKutusu;
class DpxGirdi;

// The ad campaign form's body on the window frame: client, platform, name, goal, state, dates,
// the budget's amounts (each with what will be stored under it), the cost per click computed
// from spend and clicks, the counts, what was collected and notes. The save runs on the record's
// write flow ("reklam:<id>", a new one "reklam:yeni"): pending file, never resent by itself; an
// open outcome keeps the window with its input and offers only "Durumu sorgula", "Kaydedildi
// say" and "Tekrar dene".
class DijitalReklamFormu : public DjKayitFormu {
    Q_OBJECT
public:
    DijitalReklamFormu(Kapsayici &oturum, DjReklamFormuDurumu durum, DjKayitAkisi &akis,
                       QWidget *ust = nullptr);
    ~DijitalReklamFormu() override;

    DjReklamFormuDurumu &durum() { return d_; }
    void oku() override;
    void ciz() override;
    bool kirli() const override;
    // The link's text, empty while it is hidden.
    QString tikBaglantisi() const;
    void tikUygula();

    QCoro::Task<> kaydet();

private:
    // The state with the fields' texts as typed.
    DjReklamFormuDurumu okunan() const;
    void tazele() override;
    void sonucuUygula(const std::optional<DjKayit> &sonuc, const std::optional<DjHata> &hata) override;
    void tikCiz();

    DjReklamFormuDurumu d_;
    DjReklamFormuDurumu ilk_;
    DpxGirdi *ad_ = nullptr;
    QList<std::pair<QString DjReklamFormuDurumu::*, DpxGirdi *>> girdiler_;
    QPlainTextEdit *notlar_ = nullptr;
    DjTarihKutusu *baslangic_ = nullptr;
    DjTarihKutusu *bitis_ = nullptr;
    QHBoxLayout *tikYeri_ = nullptr;
    QWidget *tik_ = nullptr;
    QString tikMetni_;
};

using DjReklamFormuAyari = DjKayitFormuAyari<DijitalReklamFormu>;

// The form in the kit's window over baglam with the leave guard; true after a save.
QCoro::Task<bool> dijitalReklamFormu(QWidget *baglam, Kapsayici &oturum, DjReklamFormuDurumu durum,
                                     DjKayitAkisi *akis, DjReklamFormuAyari ayar = {});

} // namespace tarvix
