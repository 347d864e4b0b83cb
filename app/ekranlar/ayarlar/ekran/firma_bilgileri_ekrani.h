#pragma once

#include "app/ekranlar/ayarlar/veri/ay_kayitlari.h"
#include "app/ekranlar/ayarlar/veri/ay_saglayicilar.h"
#include "app/ekranlar/ortak/modul_aktarim.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace tarvix {

class AyarlarIskelet;
class DpxAlan;
class DpxDugme;
class DpxFormCercevesi;
class FirmaLogoKarti;
class FormBekcisi;
class Kapsayici;

// The company's information ("/ayarlar/firma-bilgileri"): for the owner and holders of the user
// management right, the 21 fields and the logo on the form frame, saved as one multipart update.
// Edits are never overwritten by a refresh; a change of the name or the tax number asks first
// (invoices carry them); leaving with unsaved edits asks once. The save's request id is kept for
// a retry of the same data after an uncertain outcome (no answer, a gateway error), new after any
// edit, an applied view, a success or a clear refusal. Read-only when the server says the user
// may not edit.
class FirmaBilgileriEkrani : public QWidget {
    Q_OBJECT
public:
    static inline const QString kYetkisiz = QStringLiteral(
        "Firma Bilgileri yalnız firma sahibine ve kullanıcı yönetimi yetkisi olanlara açıktır.");

    // Asks the name/tax question: the lines of the change; true to go on (tests hand their own).
    using Onay = std::function<QCoro::Task<bool>(QWidget *baglam, QStringList satirlar)>;

    explicit FirmaBilgileriEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~FirmaBilgileriEkrani() override;

    void onayAyarla(Onay onay) { onay_ = std::move(onay); }

    // What tests and the frame reach.
    bool yetkili() const { return yetkili_; }
    DpxFormCercevesi *cerceve() const;
    FormBekcisi *bekci() const { return bekci_; }
    FirmaLogoKarti *logo() const { return logo_; }
    QWidget *girdi(const QString &anahtar) const;
    QString deger(const QString &anahtar) const;
    void degerYaz(const QString &anahtar, const QString &metin); // as if the user typed it
    void ulkeSec(const QString &kod);
    QString ulke() const { return ulke_; }
    bool kirli() const { return kirli_; }
    bool kaydediliyor() const;
    const std::optional<QString> &hata() const { return hata_; }
    const QString &hataAlani() const { return hataAlani_; }
    const QString &istekKimligi() const { return kimlik_.kimlik(); }
    // The id the last save went under.
    const QString &sonGonderilenKimlik() const { return sonKimlik_; }

    // The save button and Ctrl+S; Vazgeç.
    void kaydet();
    void vazgec();
    void yenile();

private:
    void izleyiciDegisti();
    void formuKur();
    QWidget *kartlariKur();
    void uygula(const AyFirmaGorunumu &g);
    // Applies a view that follows a save, keeping what the user changed since the save was sent.
    void kaydinGorunumunuUygula(const AyFirmaGorunumu &g);
    void girdiDegisti(const QString &anahtar);
    void logoDegisti();
    void kirliHesapla();
    void notlariCiz();
    void eylemleriCiz();
    void hataGoster(const QString &alan, const QString &mesaj);
    void hatayiTemizle();
    QHash<QString, QString> degerler() const;
    QCoro::Task<> kaydetAkisi();

    Kapsayici &oturum_;
    QVBoxLayout *kok_;
    bool yetkili_ = false;
    AyFirmaSaglayici::Izleme izleme_;
    std::optional<AyFirmaGorunumu> gorunum_;
    std::exception_ptr yenilemeHatasi_;

    QPointer<AyarlarIskelet> iskelet_;
    QPointer<DpxFormCercevesi> cerceve_;
    FormBekcisi *bekci_ = nullptr;
    QPointer<DpxDugme> yenileDugmesi_;
    FirmaLogoKarti *logo_ = nullptr;
    QHash<QString, QWidget *> girdiler_;
    QHash<QString, DpxAlan *> alanlar_;
    QHash<QString, QString> sonGorulen_;
    QHash<QString, QString> ilk_;
    QString ulke_ = QStringLiteral("TR");
    QWidget *ulkeYeri_ = nullptr;
    bool duzenleyebilir_ = false;
    bool kirli_ = false;
    bool uygulaniyor_ = false;
    bool onayAcik_ = false;
    bool sonrakiniUygula_ = false;
    QHash<QString, QString> gonderilen_;
    YazmaKimligi kimlik_;
    QString sonKimlik_;
    std::optional<QString> hata_;
    QString hataAlani_;
    Onay onay_;
};

} // namespace tarvix
