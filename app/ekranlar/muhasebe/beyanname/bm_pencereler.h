#pragma once

// The declaration screen's two dialogs on the kit's frame (DpxPencere): the form that uploads a
// new declaration with its document or edits one, and the window that marks one paid, booked to
// a till or bank account when the user may and wants. Both keep their request id while their
// content is unchanged, so a save repeated after a lost answer stores one declaration and one
// outflow.

#include "app/ekranlar/muhasebe/beyanname/bm_mantik.h"
#include "app/ekranlar/ortak/modul_aktarim.h"

#include <QHash>

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QComboBox;
class QLabel;

namespace tarvix {

class DpxAlan;
class DpxAnahtar;
class DpxFormDurumu;
class DpxFormPenceresi;
class DpxGirdi;
class DpxPencere;
class FinTarihKutusu;
class Kapsayici;
class MhOdemeYazici;
class RpBant;

// The drop area of a new declaration: a dropped or clicked file goes to sec.
class MhBirakmaAlani : public QWidget {
    Q_OBJECT
public:
    explicit MhBirakmaAlani(QWidget *ust = nullptr);
    std::function<void(const QString &yol, const QString &ad)> secildi;
    std::function<void()> tiklandi;
    void goster(const QString &ad, qint64 boyut, bool hata);
    void kilitle(bool kilitli) { kilitli_ = kilitli; }
    bool suruklenen() const { return suruklenen_; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void dragEnterEvent(QDragEnterEvent *olay) override;
    void dragLeaveEvent(QDragLeaveEvent *olay) override;
    void dropEvent(QDropEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    void yaz();
    QLabel *ust_;
    QLabel *alt_;
    QString ad_;
    qint64 boyut_ = 0;
    bool hata_ = false;
    bool suruklenen_ = false;
    bool kilitli_ = false;
};

class MhBeyannameFormu : public QWidget {
    Q_OBJECT
public:
    // kayit none: a new declaration; bugun gives the default period.
    MhBeyannameFormu(Kapsayici &oturum, std::optional<MhBeyanname> kayit, MhEtiketler turler,
                     const QDate &bugun, QWidget *ust = nullptr);

    // Takes the file after mhDosyaDenetle (_dosyaAyarla).
    void dosyaAyarla(const QString &yol, const QString &ad);
    // Checks, then sends; true when saved (or an edit without changes).
    QCoro::Task<bool> kaydet();
    // The type, month and year choices as the selectors would set them.
    void turSec(std::optional<QString> tur);
    void donemSec(std::optional<int> ay, std::optional<int> yil);
    void baslikYaz(const QString &metin);
    void sonOdemeAyarla(const QDate &gun);
    void tutarYaz(const QString &metin);

    MhFormGirdisi girdi() const;
    QString baslik() const;
    QString alanHatasi(const QString &alan) const;
    QString genelHata() const { return genelHata_; }
    bool kaydediyor() const;
    const QString &dosyaYolu() const { return dosyaYolu_; }
    DpxPencere *pencere() const;
    void pencereAyarla(DpxPencere *p);

private:
    void baslikOner();
    void hatalariGoster();
    void dosyaSec();

    Kapsayici &oturum_;
    std::optional<MhBeyanname> k_;
    MhEtiketler turler_;
    QDate bugun_;
    std::optional<QString> tur_;
    std::optional<int> ay_, yil_;
    std::optional<QDate> sonOdeme_;
    QString dosyaYolu_, dosyaAdi_;
    qint64 dosyaBoyutu_ = 0;
    bool baslikYazildi_ = false;
    // The save's: busy while the declaration goes (the window follows it).
    DpxFormDurumu *durum_ = nullptr;
    MhEtiketler hatalar_;
    QString genelHata_;
    YazmaKimligi kimlik_;
    MhBirakmaAlani *alan_ = nullptr;
    QComboBox *turKutusu_, *ayKutusu_, *yilKutusu_;
    DpxGirdi *baslik_, *tutar_, *aciklama_;
    FinTarihKutusu *sonOdemeKutusu_;
    QHash<QString, DpxAlan *> alanlar_;
    QLabel *dosyaHatasi_ = nullptr;
    RpBant *bant_ = nullptr;
    QWidget *bantYeri_;
    QPointer<QWidget> pencere_;
};

class MhOdendiPenceresi : public QWidget {
    Q_OBJECT
public:
    // hesaplar: those of the list; none with the right: read from the accounts query.
    MhOdendiPenceresi(Kapsayici &oturum, MhBeyanname kayit, bool hesabaIsle,
                      std::optional<QList<MhHesap>> hesaplar, const QDate &bugun, QWidget *ust = nullptr);
    ~MhOdendiPenceresi() override;

    QCoro::Task<bool> kaydet();
    void tutarYaz(const QString &metin);
    void hesabaIsleAyarla(bool acik);
    void hesapSec(qint64 id);
    QString hata() const { return hata_; }
    bool hesapBolumu() const;
    std::optional<qint64> seciliHesap() const { return hesap_; }
    MhOdemeYazici &yazici() { return *yazici_; }
    DpxFormPenceresi *pencere() const;
    // The editor window it sits in: busy while the payment is sent, and asking before what was
    // typed or chosen here goes unsaved.
    void pencereAyarla(DpxFormPenceresi *p);
    // The date, amount, account or document differ from what the window opened with.
    bool kirli() const;

private:
    void hesaplarGeldi(QList<MhHesap> hesaplar, bool yukleniyor);
    void ciz();

    Kapsayici &oturum_;
    MhBeyanname k_;
    bool hak_;
    QList<MhHesap> hesaplar_;
    bool hesaplarYukleniyor_ = false;
    std::optional<qint64> hesap_;
    bool isle_ = false;
    QDate odemeTarihi_;
    const QDate ilkTarih_;
    QString ilkTutar_;
    QString hata_;
    MhOdemeYazici *yazici_;
    // The save's: busy while the payment goes (the window follows it).
    DpxFormDurumu *durum_;
    DpxGirdi *tutar_;
    DpxGirdi *belge_ = nullptr;
    QWidget *hesapYeri_;
    QLabel *hataEtiketi_;
    QPointer<QWidget> pencere_;
    std::shared_ptr<void> izleme_;
};

// Shows the form; true when the declaration was saved.
QCoro::Task<bool> mhBeyannameFormu(QWidget *baglam, Kapsayici &oturum, std::optional<MhBeyanname> kayit = {},
                                   MhEtiketler turler = {});
// Shows the payment window; true when the payment was saved.
QCoro::Task<bool> mhOdendiPenceresi(QWidget *baglam, Kapsayici &oturum, MhBeyanname kayit, bool hesabaIsle,
                                    std::optional<QList<MhHesap>> hesaplar);

} // namespace tarvix
