#pragma once

// The send centre's state and flows without a window: the pre-send check, the recipients, the
// gate's inputs, the default texts, sending by e-mail or WhatsApp, the WhatsApp confirmation,
// sending again after a duplicate or from the history, share links, cancelling a link and
// archiving the PDF, with the zero-price and no-link questions. A write whose outcome is
// uncertain keeps its request id: the same body sent again goes under the same id, so the server
// answers what it did the first time instead of mailing the customer twice; the history is
// reloaded and nothing is repeated by itself.

#include "app/ekranlar/teklif/gonder/tkl_gonderim.h"
#include "app/ekranlar/teklif/tkl_belge.h"
#include "app/kit/dpx_onay.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

class QWidget;

namespace tarvix {

class Kapsayici;
class TeklifHata;
struct TeklifDetay;

// The opener of outside addresses (WhatsApp's click-to-chat page); tests put their own. The
// default hands the address to siteyiAc, which opens only a whole https address.
class TeklifDisBaglanti {
public:
    using Acici = std::function<bool(const QUrl &)>;
    TeklifDisBaglanti();
    explicit TeklifDisBaglanti(Kapsayici &) : TeklifDisBaglanti() {}
    Acici ac;
};
TeklifDisBaglanti &teklifDisBaglantiProvider(Kapsayici &kapsayici);

// The questions and toasts of the flows, recorded by tests.
struct TklGonderimSorulari {
    std::function<QCoro::Task<bool>(QWidget *baglam, QString baslik, QString onayEtiketi, DpxOnayAyari ayar)>
        onay{};
    std::function<void(QWidget *baglam, QString mesaj, QString alt)> bildirim{};
    std::function<void(QWidget *baglam, QString metin, QString bildirim)> kopyala{};
    std::function<void(QWidget *baglam, QString baslik, QString detay)> hata{};

    static TklGonderimSorulari varsayilan();
};

class TeklifGonderimAkisi : public QObject {
    Q_OBJECT
public:
    enum Kanal { Eposta = 0, Whatsapp = 1, Baglanti = 2 };

    // WhatsApp's two click-to-chat hosts: the short-link host and the API host.
    static inline const QStringList kWaHostlari{QStringLiteral("wa.me"), QStringLiteral("api.whatsapp.com")};

    TeklifGonderimAkisi(Kapsayici &oturum, qint64 belgeId,
                        TklGonderimSorulari sorular = TklGonderimSorulari::varsayilan(),
                        QObject *ust = nullptr);

    qint64 belgeId() const { return belgeId_; }
    void baglamKoy(QWidget *baglam) { baglam_ = baglam; }

    // The form.
    int kanal = Eposta;
    QStringList alicilar;
    QString aliciGirdisi, konu, mesaj, telefon, waMesaj;
    bool linkEkle = true, aksiyon = true, indirme = true;
    int gun = 30;

    // What the flows leave.
    const std::optional<TeklifKontrol> &kontrol() const { return kontrol_; }
    std::exception_ptr kontrolHatasi() const { return kontrolHatasi_; }
    bool kontrolSuruyor() const { return kontrolSuruyor_; }
    bool mesgul() const { return mesgul_; }
    bool arsivleniyor() const { return arsivleniyor_; }
    bool iptalEdiliyor(qint64 linkId) const { return iptalEdilen_.contains(linkId); }
    const QString &bildirimMetni() const { return bildirim_; }
    bool bildirimHata() const { return bildirimHata_; }
    const std::optional<TeklifGonderSonucu> &mukerrer() const { return mukerrer_; }
    const std::optional<TeklifGonderSonucu> &waBekleyen() const { return waBekleyen_; }
    qint64 tekrarNo() const { return tekrarNo_; }
    const QString &sonLink() const { return sonLink_; }
    bool baglantiYok() const { return baglantiYok_; }
    bool doldu() const { return doldu_; }

    void kanalSec(int yeni);
    // Moves the valid addresses of the input into the list; false when the input keeps text.
    void aliciEkle();
    void aliciSil(const QString &adres);
    // Fills subject, texts, telephone and the customer's address once, when both are loaded.
    void varsayilanlariDoldur(const TeklifDetay *detay, const TeklifGonderimVerisi *veri);
    TeklifGonderimKapisi kapi(const TeklifIzinleri &izinler, const QString &durumKod) const;
    // The banner of the last duplicate: (text, warning) or none.
    std::optional<std::pair<QString, bool>> mukerrerMetni(const TeklifGonderimVerisi *veri) const;

    Json govde(const std::optional<QStringList> &alicilar, const QString &kanalMetni, bool sifirFiyatOnay,
               std::optional<qint64> tekrar) const;

    QCoro::Task<> kontrolEt();
    // The main button: a link on the link channel, else a send.
    QCoro::Task<> anaDugme();
    struct GonderAyari {
        std::optional<QStringList> alicilar{};
        bool sifirFiyatOnay = false;
        std::optional<qint64> tekrar{};
    };
    QCoro::Task<> gonder(GonderAyari ayar);
    QCoro::Task<> linkOlustur(bool sifirFiyatOnay = false);
    bool waAc(const QString &adres);
    QCoro::Task<> waOnayla(std::optional<qint64> gonderimId = std::nullopt);
    QCoro::Task<> yenidenGonder(QList<TeklifGonderimKaydi> gecmis);
    QCoro::Task<> kayittanYenidenGonder(TeklifGonderimKaydi kayit, QList<TeklifGonderimKaydi> gecmis);
    // Asks first; a failure shows the error box, the lists are reloaded either way.
    QCoro::Task<> linkIptal(qint64 linkId);
    // The toast with the archived file's name, or the error box.
    QCoro::Task<> arsivle();
    QCoro::Task<bool> sifirFiyatOnayi(TeklifHata hata);
    QCoro::Task<bool> baglantisizOnayi(TeklifHata hata, QString kanalMetni);
    QCoro::Task<> sonrasi();
    void hataGoster(std::exception_ptr hata);

Q_SIGNALS:
    void degisti();

private:
    // A failed send or link: its text shown, a closed link service remembered, and everything
    // read again when the outcome may have changed the document (uncertain, invalid, conflict).
    QCoro::Task<> basarisiz(TeklifHata hata);
    // The end of a send or a link: sonrasi after a success, basarisiz after a failure, then the
    // flow is free again.
    QCoro::Task<> yazmaBitti(std::optional<TeklifHata> hata);
    // A write's request id: the one of the same body still uncertain, else a new one.
    struct Bekleyen {
        std::string govde;
        QString kimlik;
    };
    static QString kimlikIcin(std::optional<Bekleyen> &yer, const Json &govde);
    static void sonuclandi(std::optional<Bekleyen> &yer, const std::exception_ptr &hata);
    void bildir(QString metin, bool hata);
    void mesgulAyarla(bool m);

    Kapsayici &oturum_;
    qint64 belgeId_;
    TklGonderimSorulari sorular_;
    QPointer<QWidget> baglam_;
    bool doldu_ = false;
    std::optional<TeklifKontrol> kontrol_;
    std::exception_ptr kontrolHatasi_;
    bool kontrolSuruyor_ = false;
    int kontrolSira_ = 0;
    bool mesgul_ = false;
    bool arsivleniyor_ = false;
    QSet<qint64> iptalEdilen_;
    QString bildirim_;
    bool bildirimHata_ = false;
    std::optional<TeklifGonderSonucu> mukerrer_;
    QStringList mukerrerAlicilar_;
    QString mukerrerKanal_;
    std::optional<TeklifGonderSonucu> waBekleyen_;
    qint64 tekrarNo_ = 0;
    QString sonLink_;
    bool baglantiYok_ = false;
    std::optional<Bekleyen> gonderKimligi_, linkKimligi_, arsivKimligi_;
};

} // namespace tarvix
