#pragma once

#include "app/ekranlar/dijital/dj_musteri_formu_durumu.h"
#include "app/ekranlar/ortak/form_penceresi.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QPlainTextEdit;

namespace tarvix {

class DpxAlan;
class DpxAnahtar;
class DpxDugme;
class DpxFormPenceresi;
class DpxGirdi;
class DpxOnayKutusu;
class Kapsayici;
struct DjHata;
template <class T> class DpxOtomatik;
template <class T> class DpxSecici;
template <class T, class E> class BelirsizBantBagi;
template <class T, class E> class YazmaAkisi;

// The body of the client form: the account (searched, or made on the spot), the service and its
// terms, the duplicate box a 409 brings and the band of a save whose outcome is open. The save
// and the new account each run on the module's write flow (own request id, kept while the input
// is unchanged, pending file, no resend by itself).
class DijitalMusteriFormu : public QWidget {
    Q_OBJECT
public:
    DijitalMusteriFormu(Kapsayici &oturum, DjMusteriFormuDurumu durum, QWidget *ust = nullptr);
    ~DijitalMusteriFormu() override;

    void pencereAyarla(DpxFormPenceresi *pencere);
    const DjMusteriFormuDurumu &durum() const { return d_; }
    DjMusteriFormuDurumu &durum() { return d_; }
    // The values against those the window opened with.
    bool kirli() const;
    // The field values into the state (the texts as typed).
    void oku();

    QCoro::Task<> kaydet();
    QCoro::Task<> cariAc();
    // The open outcome's ways on.
    QCoro::Task<> durumuSor();
    QCoro::Task<> kaydedildiSay();
    QCoro::Task<> tekrarDene();

    bool belirsiz() const;
    std::optional<DjMusteriKayit> mevcut() const { return mevcut_; }
    YazmaAkisi<DjMusteriKayit, DjHata> *kayitAkisi() const { return kayit_; }
    YazmaAkisi<DjCari, DjHata> *cariAkisi() const { return cariAkisi_; }

    // For tests: another question in place of the kit's confirmation before a new account.
    void onaySorusuAyarla(std::function<QCoro::Task<bool>()> soru) { onay_ = std::move(soru); }

Q_SIGNALS:
    // The user asked for the existing profile.
    void mevcutAc(qint64 id);

private:
    // The state with the fields' texts as typed.
    DjMusteriFormuDurumu okunan() const;
    void ciz();
    void cariSecildi(const DjCari &c);
    QCoro::Task<bool> durumuAsmaya(QWidget *dugme);
    void sonucuUygula(const std::optional<DjMusteriKayit> &sonuc, const std::optional<DjHata> &hata);
    QCoro::Task<> personelYukle();
    QCoro::Task<> tarihSec(bool bitis);
    void tarihleriCiz();

    Kapsayici &oturum_;
    DjMusteriFormuDurumu d_;
    DjMusteriFormuDurumu ilk_;
    DpxFormPenceresi *pencere_ = nullptr;
    std::optional<DjMusteriKayit> mevcut_;
    QList<DjSecenek> personel_;
    enum class Personel { yukleniyor, hazir, hata } personelDurumu_ = Personel::yukleniyor;
    std::function<QCoro::Task<bool>()> onay_;

    QWidget *mevcutKutusu_ = nullptr;
    QLabel *mevcutMetni_ = nullptr;
    DpxDugme *mevcutDugmesi_ = nullptr;
    BelirsizBantBagi<DjMusteriKayit, DjHata> *bant_ = nullptr;
    DpxOtomatik<DjCari> *cari_ = nullptr;
    DpxAlan *cariAlani_ = nullptr;
    DpxDugme *yeniCari_ = nullptr;
    QLabel *cariYardim_ = nullptr;
    DpxSecici<QString> *hizmet_ = nullptr;
    DpxSecici<qint64> *sorumlu_ = nullptr;
    DpxAlan *sorumluAlani_ = nullptr;
    DpxDugme *baslangic_ = nullptr;
    DpxDugme *bitis_ = nullptr;
    DpxDugme *bitisTemizle_ = nullptr;
    DpxGirdi *ucret_ = nullptr;
    DpxGirdi *butce_ = nullptr;
    DpxGirdi *icerik_ = nullptr;
    DpxGirdi *story_ = nullptr;
    DpxGirdi *reels_ = nullptr;
    DpxSecici<int> *raporGunu_ = nullptr;
    DpxAnahtar *aktif_ = nullptr;
    QLabel *aktifMetni_ = nullptr;
    DpxOnayKutusu *onayKutusu_ = nullptr;
    QPlainTextEdit *notlar_ = nullptr;

    YazmaAkisi<DjMusteriKayit, DjHata> *kayit_ = nullptr;
    YazmaAkisi<DjCari, DjHata> *cariAkisi_ = nullptr;
};

struct DjMusteriFormuAyari {
    FormPenceresiAyari pencere{};
    // Made with the body before the window opens (tests drive it from here).
    std::function<void(DijitalMusteriFormu *)> acildi{};
};

// The client form in the kit's window over baglam ("Yeni Dijital Müşteri", or "Müşteri
// Profilini Düzenle" for mevcut), its leave guard asking once before typed input is lost. True
// after a save; when the user chose the existing profile of a duplicate, that profile's window is
// shown instead and the answer is true once it closes.
QCoro::Task<bool> dijitalMusteriFormu(QWidget *baglam, Kapsayici &oturum,
                                      std::optional<DjMusteriDetay> mevcut, DjMusteriFormuAyari ayar = {});
// The profile read first, then its form; "Profil açılamadı" when it cannot be read.
QCoro::Task<bool> dijitalMusteriDuzenle(QWidget *baglam, Kapsayici &oturum, qint64 id);

} // namespace tarvix
