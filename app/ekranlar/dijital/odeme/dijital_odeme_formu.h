#pragma once

#include "app/ekranlar/dijital/dj_kayit_formu.h"
#include "app/ekranlar/dijital/odeme/dj_odeme_formu_durumu.h"
#include "app/ekranlar/ortak/form_penceresi.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;

namespace tarvix {

class DjTarihKutusu;
class DpxAlan;
class DpxAnahtar;
class DpxFormPenceresi;
class DpxGirdi;
class Kapsayici;
struct DjHata;
struct DjKayit;
template <class T> class DpxSecici;
template <class T, class E> class BelirsizBantBagi;
template <class T, class E> class YazmaAkisi;

// The payment form's body: client, item, amount (with what will be stored under it), period,
// due date, status, the collection day while collected, the invoiced mark and the notes. The
// save runs on the session's flow of that payment ("odeme:<id>", "odeme:yeni"): request id kept
// while the input is unchanged, pending file, never resent by itself; an open outcome keeps the
// window with its input and offers only "Durumu sorgula", "Kaydedildi say" and "Tekrar dene".
class DijitalOdemeFormu : public DjKayitFormu {
    Q_OBJECT
public:
    DijitalOdemeFormu(Kapsayici &oturum, DjOdemeFormuDurumu durum, QWidget *ust = nullptr);
    ~DijitalOdemeFormu() override;

    const DjOdemeFormuDurumu &durum() const { return d_; }
    DjOdemeFormuDurumu &durum() { return d_; }
    // The fields' texts into the state, and the state back into the fields.
    void oku() override;
    void ciz() override;
    bool kirli() const override;
    // The day the form counts from; the current day unless a test fixes it.
    void bugunAyarla(std::function<QDate()> bugun) { bugun_ = std::move(bugun); }

    QCoro::Task<> kaydet();

private:
    QCoro::Task<> tarihSec(bool tahsil);
    void sonucuUygula(const std::optional<DjKayit> &sonuc, const std::optional<DjHata> &hata) override;
    void tazele() override;
    QString aciklama() const;

    DjOdemeFormuDurumu d_;
    DjOdemeFormuDurumu ilk_;
    std::function<QDate()> bugun_;
    DpxSecici<qint64> *musteri_ = nullptr;
    DpxAlan *musteriAlani_ = nullptr;
    DpxSecici<QString> *kalem_ = nullptr;
    DpxGirdi *tutar_ = nullptr;
    DpxAlan *tutarAlani_ = nullptr;
    DpxSecici<int> *donem_ = nullptr;
    DpxSecici<int> *yil_ = nullptr;
    QWidget *yilAlani_ = nullptr;
    DjTarihKutusu *vade_ = nullptr;
    DpxSecici<QString> *durumSecici_ = nullptr;
    DpxAlan *tahsilatAlani_ = nullptr;
    DjTarihKutusu *tahsilat_ = nullptr;
    DpxAnahtar *fatura_ = nullptr;
    QPlainTextEdit *notlar_ = nullptr;
};

struct DjOdemeFormuAyari {
    FormPenceresiAyari pencere{};
    // Made with the body before the window opens (tests drive it from here).
    std::function<void(DijitalOdemeFormu *)> acildi{};
};

// The payment form in the kit's window over baglam ("Yeni Ödeme Kaydı", or "Ödeme Kaydını
// Düzenle" for mevcut) with the leave guard asking once before typed input is lost. True after
// a save. The dictionaries and the client choices are the shown list's.
QCoro::Task<bool> dijitalOdemePenceresi(QWidget *baglam, Kapsayici &oturum, DjSozluk durumlar,
                                        DjSozluk kalemler, QList<DjCariSecenek> musteriler, qint64 cariId = 0,
                                        std::optional<DjOdeme> mevcut = std::nullopt,
                                        DjOdemeFormuAyari ayar = {});

} // namespace tarvix
