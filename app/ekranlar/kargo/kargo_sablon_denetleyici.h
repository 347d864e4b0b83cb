#pragma once

#include "app/ekranlar/kargo/etiket/kargo_etiket_istemci.h"
#include "app/ekranlar/kargo/etiket/kargo_etiket_saglayicilar.h"
#include "app/ekranlar/ortak/satir_eylemi.h"
#include "app/yazdirma/windows_yazici.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class FormBekcisi;
class HttpClient;
class Kapsayici;

// A question the editor asks before it acts (the screen shows it with the kit's confirmation).
struct SablonSorusu {
    QString baslik;
    QString dugme;
    QString metin;
    QList<QString> maddeler{};
    bool tehlike = false;
};

// The name question of a new template.
struct SablonAdSorusu {
    QString baslik;
    QString ipucu;
    QString bosMesaj;
    QString metin;
};

// The save strip's message and its tone.
struct SablonSeritMesaji {
    enum class Ton { hata, uyari, bilgi };
    QString metin;
    Ton ton = Ton::bilgi;
};

// The label template editor without its window: the saved template and the working copy with the
// three typed texts, the dirty check, validation, the save strip, every template write (save, new,
// delete, default, active), the logo's upload and the deletion of an upload no template keeps,
// the preview's data, the test printer and the test label, and the leave guard on the route while
// the form is dirty. Questions, error boxes and toasts go to the screen through the hooks.
class EtiketSablonDenetleyici : public QObject {
    Q_OBJECT
public:
    using Sorucu = std::function<QCoro::Task<bool>(SablonSorusu)>;
    using AdSorucu = std::function<QCoro::Task<std::optional<QString>>(SablonAdSorusu)>;
    using HataGosterici = std::function<void(const QString &baslik, const QString &mesaj)>;
    using Bildirici = std::function<void(const QString &metin, const QString &alt)>;

    // rotaId: the template the route asked for (0 when none or not a number).
    EtiketSablonDenetleyici(Kapsayici &oturum, qint64 rotaId, QObject *ust = nullptr);
    ~EtiketSablonDenetleyici() override;

    void sorucuAyarla(Sorucu s) { sor_ = std::move(s); }
    void adSorucuAyarla(AdSorucu s) { adSor_ = std::move(s); }
    void hataGostericiAyarla(HataGosterici h) { hataGoster_ = std::move(h); }
    void bildiriciAyarla(Bildirici b) { bildir_ = std::move(b); }

    Kapsayici &oturum() const { return oturum_; }
    KargoEtiketYetki yetki() const;
    bool gorebilir() const { return yetki().gorebilir; }
    bool yazabilir() const { return yetki().sablonDuzenleyebilir; }

    // Empty and not loading for a user who may not see the templates (nothing is read then).
    const SaglayiciDurumu<SablonListesi> &liste() const;
    const SaglayiciDurumu<OnizlemeVerisi> &onizleme() const;
    // The metadata of the list, the built-in one while none is loaded.
    SablonMeta meta() const;
    const std::optional<EtiketSablonu> &kayitli() const { return kayitli_; }
    const std::optional<EtiketSablonu> &taslak() const { return taslak_; }
    const QString &adMetni() const { return adMetni_; }
    const QString &enMetni() const { return enMetni_; }
    const QString &boyMetni() const { return boyMetni_; }

    bool kirli() const;
    QList<QString> farklar() const;
    QList<std::pair<QString, QString>> hatalar() const;
    QString hata(const QString &alan) const;
    SablonSeritMesaji seritMesaji() const;
    bool kaydedilebilir() const;
    bool kaydetGerekli() const;

    bool mesgul(const QString &anahtar) const;
    bool mesgulVar() const;
    bool yukleniyor() const { return liste().yukleniyor || mesgulVar(); }

    // The form's edits (ignored for a user who may not write).
    void degistir(const EtiketSablonu &yeni);
    void adYazildi(const QString &metin);
    void olcuYazildi(const QString &enMetni, const QString &boyMetni);
    void hazirOlcu(const HazirOlcu &olcu);
    // The ready size the working copy's valid size matches; none for a custom or invalid size.
    std::optional<HazirOlcu> seciliOlcu() const;

    // The actions; each asks what it must through the hooks and ends quietly when the editor goes.
    QCoro::Task<> kaydet();
    QCoro::Task<> yeniSablon();
    QCoro::Task<> vazgec();
    QCoro::Task<> sablonaGec(EtiketSablonu sablon);
    QCoro::Task<> sil(EtiketSablonu sablon);
    QCoro::Task<> varsayilanYap(EtiketSablonu sablon);
    QCoro::Task<> durumDegistir(EtiketSablonu sablon, bool aktif);
    void tazele();

    // The logo card.
    QCoro::Task<> logoYukle(QString dosyaYolu);
    void logoKaldir();
    const QString &bekleyenLogoYolu() const { return bekleyenLogoYolu_; }
    // The uploaded file's bytes while they belong to the working copy's logo.
    std::optional<QByteArray> logoBaytlari() const;
    // Whether an SVG file can be drawn on a label (it parses and has a size).
    static bool svgCizilebilir(const QByteArray &bayt);

    // The preview card.
    bool hediyeOrnegi() const { return hediyeOrnegi_; }
    void hediyeOrnegiAyarla(bool acik);
    // The label data the preview and the test label draw: the preview data (else the sample) with
    // the firm's name, the working copy's logo and the gift strip as the card chose.
    Json cizimVerisi() const;
    bool ornekVeri() const;
    const QList<YaziciBilgisi> &yazicilar() const { return yazicilar_; }
    const QString &testYazicisi() const { return testYazicisi_; }
    void testYazicisiSec(const QString &ad);
    void yazicilariOku();
    QCoro::Task<> testYazdir();

    // The unsaved-changes question of leaving and switching; true: go on without saving.
    QCoro::Task<bool> degisiklikOnayi(QString metin, QString dugme);
    FormBekcisi *bekci() const { return bekci_; }

Q_SIGNALS:
    void degisti();

private:
    void listeGeldi();
    void yukle(const EtiketSablonu &s);
    void logoCopeAt();
    void cikistaLogoSil();
    void listeDegisti();
    void haber();
    QCoro::Task<> is(QString anahtar, std::function<QCoro::Task<>()> is, QString hataBasligi);
    QCoro::Task<bool> sorSor(SablonSorusu s);
    // A template's write in the strip as the row action: asked, the template marked busy, the work
    // (which reloads and tells its own notice), the failure shown by hataGoster_.
    QCoro::Task<> satirIsi(QString anahtar, SablonSorusu soru, std::function<QCoro::Task<>()> isi,
                           QString hataBasligi);
    QCoro::Task<SatirYaniti> satirGonder(std::function<QCoro::Task<>()> isi);
    // The failure's text; an answer lost reloads the list, which shows what the server holds.
    QString hataMetni(std::exception_ptr hata);
    QCoro::Task<> kaydetIsi(EtiketSablonu g, QList<SablonAlani> alanlar, QString eskiLogo);
    QCoro::Task<> yeniIsi(EtiketSablonu yeni, QList<SablonAlani> alanlar);
    QCoro::Task<> silIsi(EtiketSablonu sablon, QList<SablonAlani> alanlar);
    QCoro::Task<> varsayilanIsi(EtiketSablonu sablon, QList<SablonAlani> alanlar);
    QCoro::Task<> durumIsi(EtiketSablonu sablon, bool aktif, QList<SablonAlani> alanlar);
    QCoro::Task<> logoIsi(QString dosyaYolu, QString ad);
    QCoro::Task<> testIsi(QString yazici, EtiketSablonu sablon, Json veri);

    Kapsayici &oturum_;
    KargoEtiketIstemci &istemci_;
    // Taken at the start: the deletion of an abandoned upload may run while the session goes.
    QPointer<HttpClient> http_;
    SablonListesiSaglayici::Izleme liste_;
    OnizlemeVerisiSaglayici::Izleme onizleme_;
    bool izleniyor_ = false;
    qint64 rotaId_ = 0;
    bool ilkYukleme_ = true;
    std::optional<EtiketSablonu> kayitli_, taslak_;
    QString adMetni_, enMetni_, boyMetni_;
    QString bekleyenLogoYolu_;
    std::optional<QByteArray> logoBaytlari_;
    QString logoBaytYolu_;
    bool hediyeOrnegi_ = false;
    SatirMesgulleri *mesguller_;
    QList<YaziciBilgisi> yazicilar_;
    std::optional<QString> varsayilanYazici_;
    QString testYazicisi_;
    FormBekcisi *bekci_ = nullptr;
    Sorucu sor_;
    AdSorucu adSor_;
    HataGosterici hataGoster_;
    Bildirici bildir_;
};

} // namespace tarvix
