#pragma once

#include "app/ekranlar/ayarlar/ekran/kullanici_formu.h"
#include "app/kit/dpx_form_penceresi.h"

#include <QHash>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QStackedWidget;

namespace tarvix {

class AyCokSatirGirdi;
class AyHataKutusu;
struct AyKayitSonucu;
class AySerit;
class AyTarihAlani;
class AyarHata;
class DpxAlan;
class DpxDugme;
class DpxGirdi;
class DpxSekmeSeridi;
class DpxSeciciTaban;
class Kapsayici;
template <class T, class E> class YazmaAkisi;

// What the user form hands back: the server's message and the line under it.
struct AyKullaniciFormuSonucu {
    QString mesaj;
    QString alt;
};

// "Yeni Kullanıcı" / "Kullanıcıyı Düzenle · <name>": the account, the employee data (the protected
// personal data locked and never sent for a viewer who may not see it) and the group with its
// per-right exceptions, on three tabs. A refused save naming a field selects and marks its tab.
// A new user goes on the uncertain-write flow with the module's pending file (its password kept
// out of it): the request id stays while the input is unchanged, an open outcome is read back from
// the user list by its e-mail, and only "Tekrar dene" or "Kaydedildi say" is offered until it is
// settled. Closing with typed input asks first; nothing closes it while a save runs.
class KullaniciFormuPenceresi : public DpxFormPenceresi {
    Q_OBJECT
public:
    KullaniciFormuPenceresi(Kapsayici &oturum, KullaniciFormuPenceresiState durum, QWidget *ust = nullptr);
    ~KullaniciFormuPenceresi() override;

    const KullaniciFormuPenceresiState &durum() const { return d_; }
    AyKullaniciMetinleri metinler() const;
    QCoro::Task<> kaydet();
    QCoro::Task<> kaydedildiSay();
    void sekmeSec(int sekme);
    // An error as the save shows it: its tab selected and marked, the message under its field and
    // in the error box.
    void hataGoster(const QString &mesaj, const QString &alan);
    bool belirsiz() const;
    const std::optional<AyKullaniciFormuSonucu> &sonuc() const { return sonuc_; }
    YazmaAkisi<AyKayitSonucu, AyarHata> *akis() const { return akis_; }
    DpxGirdi *girdi(const QString &anahtar) const { return girdiler_.value(anahtar); }
    AyHataKutusu *hataKutusu() const { return hataKutusu_; }
    DpxSekmeSeridi *sekmeSeridi() const { return seridi_; }
    QWidget *sayfa(int i) const;
    // The exception choice of a right (tests): "inherit", "grant" or "block".
    void ozelSec(qint64 yetki, const QString &deger);
    QString ozetMetni() const;

    static QCoro::Task<std::optional<AyKullaniciFormuSonucu>> ac(QWidget *baglam, Kapsayici &oturum,
                                                                 KullaniciFormuPenceresiState durum);

private:
    struct YetkiSatiri;
    KullaniciFormuPenceresi(Kapsayici &oturum, KullaniciFormuPenceresiState durum, QWidget *ust,
                            QWidget *govde);
    QWidget *hesapSayfasi();
    QWidget *calisanSayfasi();
    QWidget *grupSayfasi();
    DpxAlan *alan(const QString &anahtar, const QString &etiket, bool zorunlu, QWidget *girdi,
                  const QString &not_ = {});
    DpxGirdi *metinGirdisi(const QString &anahtar, const QString &metin, const QString &ipucu = {},
                           bool sayisal = false, bool mono = false);
    void pozisyonlariKur();
    void yetkileriGuncelle();
    void sekmeleriCiz();
    void belirsizCiz();
    void bitirBasariyla(const AyKayitSonucu &s);

    Kapsayici &oturum_;
    KullaniciFormuPenceresiState d_;
    AyKullaniciMetinleri ilk_;
    QHash<QString, DpxGirdi *> girdiler_;
    AyCokSatirGirdi *adres_ = nullptr;
    AyCokSatirGirdi *notlar_ = nullptr;
    DpxGirdi *sifre_ = nullptr;
    DpxSeciciTaban *pozisyonSecici_ = nullptr;
    DpxAlan *pozisyonAlani_ = nullptr;
    DpxAlan *grupAlani_ = nullptr;
    QLabel *ozet_ = nullptr;
    QList<YetkiSatiri *> satirlar_;
    QList<std::pair<QLabel *, QList<qint64>>> blokSayilari_;
    DpxSekmeSeridi *seridi_ = nullptr;
    QStackedWidget *sayfalar_ = nullptr;
    AyHataKutusu *hataKutusu_ = nullptr;
    QWidget *belirsizBandi_ = nullptr;
    QLabel *belirsizMetni_ = nullptr;
    YazmaAkisi<AyKayitSonucu, AyarHata> *akis_ = nullptr;
    // A create taken up from the pending file: its password was never stored, so it is asked again.
    bool sifreYenidenGerekli_ = false;
    std::optional<AyKullaniciFormuSonucu> sonuc_;
};

} // namespace tarvix
