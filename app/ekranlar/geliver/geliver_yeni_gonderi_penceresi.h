#pragma once

// "Yeni Kargo Gönderisi": the recipient and the parcel become a free draft on Geliver with the
// carriers' offers, an offer is bought through the paid confirmation, and the result shows the
// codes and the label. Leaving with an unbought draft asks whether it stays or is cancelled.

#include "app/ekranlar/geliver/geliver_veri.h"
#include "app/kit/dpx_sayi.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QStackedWidget;
class QVBoxLayout;
class QLabel;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class DpxOnayKutusu;
class DpxSeciciTaban;
class FormBekcisi;
class GeliverIstemci;
class GlBant;
class Kapsayici;
template <class T> class DpxSecici;

// What the form holds, as typed.
struct GlYeniGonderiDegerleri {
    QString alici, telefon, eposta, siparisNo, adres, postaKodu;
    QString agirlik = QStringLiteral("1"), uzunluk = QStringLiteral("10"), genislik = QStringLiteral("10"),
            yukseklik = QStringLiteral("10"), siparisTutari = QStringLiteral("0");
    bool kapidaOdeme = false;
    std::optional<GlSehir> sehir{};
    std::optional<GlIlce> ilce{};
};

// The first missing required field's name ("Alıcı adı", "Telefon", "Adres", "Şehir", "İlçe"), or
// empty.
QString glEksikAlan(const GlYeniGonderiDegerleri &d);
// A parcel's measure by the kit's one reader: three decimals from 0 ("1.500" is fifteen hundred).
DpxSayiKurali glOlcuKurali();
// The first measure or amount the reader refuses, named with the reader's sentence; empty when
// all read (or are empty, which take their defaults).
QString glOlcuHatasi(const GlYeniGonderiDegerleri &d);
// A size or weight as sent: a number of 0 or more in the machine form, else the default.
QString glOlcu(const QString &metin, const QString &varsayilan);
// The order amount in whole lira, halves away from zero; nothing is 0.
qint64 glSiparisTutari(const QString &metin);
// The draft's body, keys in the server's order.
Json glTaslakGovdesi(const GlYeniGonderiDegerleri &d);

// The choice of the question on leaving with a draft.
enum class GlTaslakKarari { kal, taslakKalsin, iptalEt };

class GlYeniGonderiPenceresi : public QWidget {
    Q_OBJECT
public:
    GlYeniGonderiPenceresi(Kapsayici &oturum, GlYetki yetki, QWidget *ust = nullptr);

    int adim() const { return adim_; }
    bool degisti() const { return degisti_; }
    bool mesgul() const { return mesgul_; }
    const std::optional<GlTaslakSonucu> &taslak() const { return taslak_; }
    QString formHatasi() const { return formHatasi_; }
    GlYeniGonderiDegerleri degerler() const;
    DpxGirdi *girdi(const QString &ad) const;

    QCoro::Task<> sehirleriYukle();
    QCoro::Task<> sehirSec(QString kod);
    void ilceSec(qint64 id);
    QCoro::Task<> teklifAl();
    QCoro::Task<> teklifSec(GlTeklif teklif);
    // Asks about an unbought draft; true when the dialog may leave the offers.
    QCoro::Task<bool> taslakKarari();
    QCoro::Task<> geri();
    // The way out (Esc, "Kapat"): asks about a draft on the offers, about typed input on the form.
    QCoro::Task<> kapat();
    // The form's input changed since the dialog opened, on the first step.
    bool kirli() const;

    // The question itself; tests replace it.
    std::function<QCoro::Task<GlTaslakKarari>()> taslakSorusu;

private:
    static QStringList degerImzasi(const GlYeniGonderiDegerleri &d);
    void yenile();
    QWidget *formSayfasi();
    void teklifleriKur();
    void sonucuKur();

    Kapsayici *oturum_;
    GeliverIstemci *istemci_;
    GlYetki yetki_;
    int adim_ = 1;
    bool degisti_ = false;
    bool mesgul_ = false;
    QList<GlSehir> sehirler_;
    bool sehirYukleniyor_ = true;
    QString sehirHatasi_;
    QString sehirKodu_;
    QList<GlIlce> ilceler_;
    bool ilceYukleniyor_ = false;
    qint64 ilceId_ = 0;
    quint64 ilceIstegi_ = 0;
    QString formHatasi_;
    QString teklifNotu_;
    std::optional<GlTaslakSonucu> taslak_;
    std::optional<GlSatinAlmaSonucu> satinAlma_;
    bool kapandi_ = false;
    QStringList acilis_;
    QPointer<FormBekcisi> bekci_;

    QList<QLabel *> adimEtiketleri_;
    QStackedWidget *sayfalar_;
    QMap<QString, DpxGirdi *> girdiler_;
    DpxOnayKutusu *kapida_;
    DpxSecici<QString> *sehirSecici_;
    DpxSecici<qint64> *ilceSecici_;
    QLabel *sehirNotu_;
    DpxDugme *sehirYeniden_;
    GlBant *formBandi_;
    QWidget *teklifler_;
    QVBoxLayout *teklifDuzeni_;
    QWidget *sonuc_;
    QVBoxLayout *sonucDuzeni_;
    DpxDugme *geriDugmesi_;
    DpxDugme *kapatDugmesi_;
    DpxDugme *teklifAlDugmesi_;
};

// Shows the dialog; true when it made a draft or a purchase (the list reloads then).
QCoro::Task<bool> glYeniGonderiPenceresi(QWidget *baglam, Kapsayici &oturum, GlYetki yetki);

} // namespace tarvix
