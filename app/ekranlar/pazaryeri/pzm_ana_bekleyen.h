#pragma once

// The home tab's pending work: the channel's open orders in two lists ("Yeni / Hazırlanan
// Siparişler" and "Kargoda Olanlar", each with its carrier strip), one selection shared by both,
// the bulk bar (İşleme Al for the selected new orders, labels for the selection), the rows' own
// actions and the jumps to the orders tab. Over the operations summary the hub caches per channel.

#include "app/ekranlar/pazaryeri/pzm_detay.h"
#include "app/ekranlar/pazaryeri/pzm_izinler.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"
#include "app/ekranlar/pazaryeri/pzm_siparis_sorgusu.h"
#include "app/kit/ikon.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class Kapsayici;
class IkonEtiketi;
class KargoFiltreSeridi;
class PzmSiparisListesiWeb;

inline const QString kPzmEntegrasyonKapali =
    QStringLiteral("Entegrasyon kapalı; ayarlar web panelinde (Entegrasyon ayarları).");

// The orders-tab query of a month of the home summaries: the whole month as a custom range.
PzmSiparisSorgusu pzmAySorgusu(int yil, int ay, const QString &durum = {}, const QString &fatura = {});
// "Siparişlerde aç →" of a list: the pending orders, or those handed to the carrier.
PzmSiparisSorgusu pzmBekleyenSorgusu(bool kargoda);

// The bulk bar's reasons, empty when the button is enabled.
QString pzmBekleyenIslemeAlNedeni(const PzmKanal &kanal, bool siparisDuzenle, qsizetype aday);
QString pzmBekleyenEtiketNedeni(const PzmKanal &kanal, bool siparisDuzenle);
// The count pill: "<total> adet", with "(ilk <limit>)" when fewer rows came than the total.
QString pzmBekleyenSayiMetni(qint64 toplam, qint64 sinir, qsizetype gelen);
// The list's body height for its shown rows: 1 to 5 rows of 142 px, plus 54.
int pzmBekleyenYukseklik(qsizetype gosterilen);

// One pending list (a card): header with the carrier strip, the count pill and the link to the
// orders tab; the rows on the web order list, or the empty state. Keeps its carrier choice.
class PzmBekleyenListe : public QWidget {
    Q_OBJECT
public:
    struct Girdiler {
        PzmKanal kanal{};
        PzmIzinler izinler{};
        QList<PzmSiparisSatiri> satirlar{};
        qint64 toplam = 0, sinir = 50;
        QSet<QString> secim{};
        QString kapaliNeden{}; // empty while the integration is active
    };
    struct Geri {
        std::function<void(const QString &)> degistir{}, ac{};
        std::function<void(const QList<QString> &, bool)> sec{};
        std::function<void()> listeyiAc{};
        std::function<void(const QString &, const PzmSiparisSatiri &)> eylem{};
    };

    // vurgu: the channel's primary colour (the icon, the chosen carrier).
    PzmBekleyenListe(QString kimlik, QString baslik, QString altBaslik, Ikon ikon, QColor vurgu, Geri geri,
                     QWidget *ust = nullptr);
    void ayarla(Girdiler g);

    const std::optional<QString> &kargo() const { return kargo_; }
    void kargoSec(std::optional<QString> kargo);
    // The rows after the carrier filter.
    const QList<PzmSiparisSatiri> &gosterilen() const { return gosterilen_; }
    QString sayiMetni() const;
    QString bosMetni() const { return bosMetni_; }
    PzmSiparisListesiWeb *liste() const { return web_; }
    // The first row with the number among all rows, unfiltered.
    void eylem(const QString &anahtar, const QString &no);

private:
    void ciz();

    QString baslik_;
    Geri geri_;
    Girdiler g_;
    std::optional<QString> kargo_;
    QList<PzmSiparisSatiri> gosterilen_;
    QString bosMetni_;
    int duzenlenebilir_ = -1; // the web list is made anew when this changes (its row actions)
    IkonEtiketi *simge_;
    KargoFiltreSeridi *serit_;
    QLabel *sayi_;
    QStackedWidget *govde_;
    QWidget *bosYeri_;
    PzmSiparisListesiWeb *web_ = nullptr;
};

// The flows the pending work starts; the real ones by default.
struct PzmBekleyenAraclari {
    std::function<QCoro::Task<std::optional<PzmIslemeAlSonucu>>(QList<QString> nolar, qint64 azami)>
        islemeAl{};
    std::function<QCoro::Task<>(QList<QString> nolar)> etiketBas{};
};

class PzmBekleyenIsler : public QWidget {
    Q_OBJECT
public:
    using SiparislereGit = std::function<void(const PzmSiparisSorgusu &sorgu, const QString &siparis)>;

    PzmBekleyenIsler(Kapsayici &oturum, PzmKanal kanal, PzmIzinler izinler, SiparislereGit git,
                     PzmBekleyenAraclari araclar = {}, QWidget *ust = nullptr);
    ~PzmBekleyenIsler() override;

    // The operations read was refused or its route is missing before anything arrived: the whole
    // tab is this section's full-size card.
    bool tamKart() const { return tamKart_; }
    const QSet<QString> &secim() const { return secim_; }
    // The listed selected rows: the new list's, then the in-cargo list's.
    QList<PzmSiparisSatiri> seciliSatirlar() const;
    // The rights in force: the summary's block when it had one, else the hub's.
    PzmIzinler izinler() const;

    void degistir(const QString &no);
    void sec(const QList<QString> &nolar, bool secili);
    void temizle();
    QCoro::Task<> topluIslemeAl();
    QCoro::Task<> topluEtiket();
    QCoro::Task<> satirEylemi(QString anahtar, PzmSiparisSatiri satir);

    PzmBekleyenListe *yeniListe() const { return yeni_; }
    PzmBekleyenListe *kargodaListe() const { return kargoda_; }
    DpxDugme *islemeAlDugmesi() const { return isle_; }
    DpxDugme *etiketDugmesi() const { return etiket_; }
    QLabel *seciliEtiketi() const { return seciliSayi_; }

Q_SIGNALS:
    void tamKartDegisti(bool tam);

private:
    void ciz();
    void cubuguCiz();

    struct Ic;
    std::unique_ptr<Ic> ic_;
    Kapsayici &oturum_;
    PzmKanal kanal_;
    PzmIzinler izinler_;
    SiparislereGit git_;
    PzmBekleyenAraclari a_;
    QSet<QString> secim_;
    bool tamKart_ = false;
    QVBoxLayout *kok_;
    QWidget *durumYeri_;
    QWidget *icerik_;
    QWidget *cubukYeri_;
    QWidget *cubuk_;
    QLabel *seciliSayi_;
    DpxDugme *isle_, *etiket_;
    PzmBekleyenListe *yeni_, *kargoda_;
};

} // namespace tarvix
